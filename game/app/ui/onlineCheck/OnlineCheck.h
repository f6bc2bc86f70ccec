#pragma once

// The online human check (its countdowns and the slider puzzle); this header is all the rest of the client
// may use of it.

namespace onlineCheck {

// A battle reply came: the play countdown starts again.
void startTimerOnLine();

}  // namespace onlineCheck
