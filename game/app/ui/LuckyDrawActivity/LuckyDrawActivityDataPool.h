// stand-in: small timed events
#pragma once

// Stand-in for the lucky draw's list request (the small timed events feature will own it), used by top
// button 14: with the open flag set, the next list reply opens `UI_LuckyDrawActivityMain`.
class LuckyDrawActivityDataPool {
  public:
    static LuckyDrawActivityDataPool& get();

    // Requests the lucky-draw list (`CS_LuckyDrawDataList`).
    void sendGetLuckyDrawDataListEvent() const;
    void setOpen(bool open) { isOpen = open; }

    bool isOpen = false;

    void reset() { isOpen = false; }

  private:
    LuckyDrawActivityDataPool() = default;
};
