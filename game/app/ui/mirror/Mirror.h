#pragma once

// Hero and wing conversion (its choice, preview, confirmation and success windows): this header is what the
// rest of the client may use of it; nothing outside uses it today.
