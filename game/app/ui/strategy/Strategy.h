#pragma once

// The strategy guide (its chapter list and entries): this header is what the rest of
// the client may use of it; nothing outside uses it today.
