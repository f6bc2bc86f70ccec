#pragma once

// The online human check: the play countdown (1800 s after the last battle reply) that asks the game server
// whether a check is due, and the answer countdown (60 s) of the slider puzzle `OnLineCheckUI`. The server
// picks who is asked; the client counts, judges the slide and reports the outcome.

class OnLineCheckData {
  public:
    static constexpr int kPlaySeconds = 1800;
    static constexpr int kAnswerSeconds = 60;

    static OnLineCheckData& get();

    // Stops a running play countdown and starts it again at 1800.
    void startTimerOnLine();
    // Stops a running answer countdown and starts it again at 60.
    void startTimer();

    // Seconds left of each countdown, and whether its timer is armed.
    int playLeft() const { return playLeft_; }
    int answerLeft() const { return answerLeft_; }
    bool counting() const;
    bool answering() const;

    // No countdown runs (another account, a clean client for the next test).
    void reset();

  private:
    OnLineCheckData() = default;
    void playTick();
    void answerTick();

    int playLeft_ = 0;
    int answerLeft_ = 0;
    int playTimer_ = 0;
    int answerTimer_ = 0;
};

// `CS_OnlineCheckRequest`, awaiting `SC_OnlineCheckRequestRet` (the waiting layer shows until it comes).
void sendOnlineCheckRequest();
// `CS_OnlineCheckAnswer` with the outcome, no reply awaited; a pass also starts counting again.
void sendOnlineCheckAnswer(bool passed);
