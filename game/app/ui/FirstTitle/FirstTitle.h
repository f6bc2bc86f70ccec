#pragma once

// The first-charge title event (its window and messages): this header is what the rest of
// the client may use of it; nothing outside uses it today.
