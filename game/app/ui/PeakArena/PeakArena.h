#pragma once

// The peak arena (its windows, state and messages); this header is all the rest of the client may use of it.

namespace peakArena {

// The mode hub's red point.
bool checkRedpoint();

}  // namespace peakArena
