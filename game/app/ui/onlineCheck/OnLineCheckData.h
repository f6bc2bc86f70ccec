// stand-in: social
#pragma once

// Stand-in for the online human-check countdown (the social features will own `OnLineCheckData`): what the
// battle reply restarts.

class OnLineCheckData {
  public:
    static OnLineCheckData& get();

    // Restarts the countdown to the next human check.
    void startTimerOnLine() { ++restarts; }
    int restarts = 0;

    void reset() { *this = OnLineCheckData(); }

  private:
    OnLineCheckData() = default;
};
