#pragma once

// The sea trials (their stage map, chapters, shop and messages): this header is what the rest of
// the client may use of it; nothing outside uses it today.
