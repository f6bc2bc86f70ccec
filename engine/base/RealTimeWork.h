#pragma once

#include <functional>

namespace engine {

// Work that goes on outside the frame thread while frames run, such as an HTTP transfer that a server
// thread answers. `Director::pollUntil` sleeps between its frames only while a source says it has such work
// pending: the sockets it polls itself are read within the frame, and a millisecond per frame for them was
// a third of a road test's time.
void addRealTimeWork(std::function<bool()> pending);
bool realTimeWorkPending();

}  // namespace engine
