#pragma once

// A mystery game's two countdowns and their one timer. Both are copied from the game's info reply and lowered
// once a second; the play countdown goes on below 0 after the end, so it then tells the seconds since the
// end. The timer lives 43200 s and is armed again at every ENTER_MAIN; between the main scene's exit and the
// next entry the countdowns stand still.

#include <cstdint>
#include <functional>

class MysteryClock {
  public:
    struct Tick {
        bool running = false;     // either countdown was above 0
        bool playEnded = false;   // the play countdown reached 0
        bool settled = false;     // the play countdown reached -120
        bool claimEnded = false;  // the claim countdown reached 0
    };

    void set(std::int64_t play, std::int64_t claim) {
        play_ = play;
        claim_ = claim;
    }
    std::int64_t play() const { return play_; }
    std::int64_t claim() const { return claim_; }
    Tick tick();

    // Stops a running timer and arms a fresh one calling `perSecond`.
    void arm(std::function<void()> perSecond);
    void stop();
    bool armed() const;

  private:
    std::int64_t play_ = 0;
    std::int64_t claim_ = 0;
    int timer_ = 0;
};
