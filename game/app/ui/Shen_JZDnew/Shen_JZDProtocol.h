// stand-in: challenge dungeons
#pragma once

// Stand-in for the layered forbidden-land tower's data request (the challenge dungeons feature will own it),
// used by the feature jump 14.

// The tower's red state for the mode hub: false while function 14 is closed; otherwise true when the tower
// shop has goods buyable now or a tower attempt is waiting. Posts quick entry `SJZD` (its click opens the
// tower shop) for the shop case only and withdraws it otherwise.
class Shen_JZDProtocol {
  public:
    static Shen_JZDProtocol& get();
    bool checkShowRedPoint();

    bool attemptWaiting = false;
    void reset() { *this = Shen_JZDProtocol(); }

  private:
    Shen_JZDProtocol() = default;
};

// Requests the tower's layers (`CS_Sjzd_GetAllLayerInfo`, awaiting the reply, which opens the tower window).
void Msg_getAllInfo();
