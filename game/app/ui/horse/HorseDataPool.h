// stand-in: small timed events
#pragma once

// Stand-in for the horse race's data pool (the small timed events feature will own it): the open flag that
// decides top button 34 of the main city screen, and the race chat request.

#include <cstdint>

class HorseDataPool {
  public:
    static HorseDataPool& get();

    // Sends UPDATE_MAIN_TOPBTN (34, open flag above 0).
    void showHorse() const;
    // Requests the race chat log (`CS_OpenHorseUI`).
    void sendOpenHorseChat() const;

    std::int64_t openFlag = 0;

    void reset() { openFlag = 0; }

  private:
    HorseDataPool() = default;
};
