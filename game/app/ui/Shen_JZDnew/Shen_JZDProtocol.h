// stand-in: challenge dungeons
#pragma once

// Stand-in for the layered forbidden-land tower's data request (the challenge dungeons feature will own it),
// used by the feature jump 14, and the records its result windows read.

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <optional>
#include <string>

// The tower's bonus outcomes of a reward entry (`baoji`); anything else, 0 and 1 included, is no bonus.
namespace g_SjzdBaoJi {
inline constexpr std::uint8_t BaoJi = 2;
inline constexpr std::uint8_t DaBaoJi = 3;
inline constexpr std::uint8_t XinYun = 4;
}  // namespace g_SjzdBaoJi

// The tower's red state for the mode hub: false while function 14 is closed; otherwise true when the tower
// shop has goods buyable now or a tower attempt is waiting. Posts quick entry `SJZD` (its click opens the
// tower shop) for the shop case only and withdraws it otherwise.
class Shen_JZDProtocol {
  public:
    static Shen_JZDProtocol& get();
    bool checkShowRedPoint();

    bool attemptWaiting = false;

    // The last battle-end reply; nothing before the first.
    const std::optional<pkt::SC_Sjzd_BattleEnd>& getBattleInfo() const { return battleInfo; }
    std::optional<pkt::SC_Sjzd_BattleEnd> battleInfo;

    // The win condition of the level chosen last ("sjzdwintype"): title and sub-title; both empty without
    // a chosen level or its row.
    struct WinTypeStr {
        std::string title;
        std::string subtitle;
    };
    WinTypeStr getWinTypeStr() const;
    std::optional<std::int64_t> chosenLevel;

    void reset() { *this = Shen_JZDProtocol(); }

  private:
    Shen_JZDProtocol() = default;
};

// Requests the tower's layers (`CS_Sjzd_GetAllLayerInfo`, awaiting the reply, which opens the tower window).
void Msg_getAllInfo();
