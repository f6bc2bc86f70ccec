#pragma once

// The time-limited discount (top button 8 and its window); this header is all the rest of the client may use
// of it.

namespace timeDiscount {

// The server's state record came: the window has something to show.
bool hasInfo();

}  // namespace timeDiscount
