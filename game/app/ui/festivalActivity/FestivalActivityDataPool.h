// stand-in: seven-day and festival events
#pragma once

// Stand-in for the festival events' list request (the seven-day and festival events feature will own it),
// used by top button 10: with the open flag set, the next list reply opens `UI_FestivalActivityMain`.
class FestivalActivityDataPool {
  public:
    static FestivalActivityDataPool& get();

    // Requests the festival list (`CS_FestivalDataList`).
    void sendGetFestivalDataListEvent() const;
    void setOpen(bool open) { isOpen = open; }

    bool isOpen = false;

    void reset() { isOpen = false; }

  private:
    FestivalActivityDataPool() = default;
};
