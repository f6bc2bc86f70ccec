#pragma once

// The returning-player reward (its window, pool and messages): this header is what the rest of
// the client may use of it; nothing outside uses it today.
