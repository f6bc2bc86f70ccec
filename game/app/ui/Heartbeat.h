#pragma once

// An object the scene ticks (`registHearbeat` of the scene): windows and data pools such as the chapter pool.
class HeartbeatTarget {
  public:
    virtual ~HeartbeatTarget() = default;
    // Seconds gathered since the last tick.
    virtual void heartbeat(double seconds) = 0;
};
