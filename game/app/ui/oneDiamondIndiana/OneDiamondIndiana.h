#pragma once

// The one-diamond treasure draw (its window and record); this header is all the rest of the client may use
// of it, and nothing outside uses it yet.
