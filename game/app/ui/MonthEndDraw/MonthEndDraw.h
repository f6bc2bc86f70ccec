#pragma once

// The month-end draw (the draw grid, box and ten-draw reward windows); this header is all the rest of the
// client may use of it, and nothing outside uses it yet.
