#pragma once

#include "app/global/EventIds.h"
#include "app/global/HookBag.h"

// The mode hub (the modes' start window, the rankings and the star tower's state); this header is all the
// rest of the client may use of it.

#include "app/global/EventPayload.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/common/Rankings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The star tower's record (`sjzd` of the player state): the whole `SC_OpenSjzd` message as it last came,
// patched by the battle-win, run-end and offer messages, plus the fields the client adds. `todaystar` and
// `freetime` sit on PlayerData's own `sjzd` record, which the numeric-attribute message patches; the open
// and battle-win messages write `todaystar` there too, so each field has one home.
struct SjzdRecord {
    std::uint32_t currlevel = 0;
    std::uint32_t totalstar = 0;
    std::uint32_t todaylevel = 0;
    std::uint32_t leftstar = 0;
    std::vector<pkt::SjzdAttr> attrlist;
    std::uint8_t freetimes = 0;
    std::uint8_t unfreetimes = 0;
    std::uint8_t done = 0;
    std::vector<std::uint8_t> starnum;
    std::uint8_t fanbei = 0;
    pkt::SjzdSecret secret;
    std::uint32_t resetmoney = 0;
    std::uint8_t property = 0;
    std::vector<pkt::SjzdJxtz> jxtz;
    std::uint16_t MaxStarLevel = 0;

    // Added by the client: the stars of the current group (sum of `starnum`), the rewards of the last floor
    // won, and 1 while the offer window is due.
    std::uint32_t curlevelStar = 0;
    std::vector<pkt::FightEndEnc> enclist;
    std::uint8_t showsecret = 0;

    static SjzdRecord fromOpen(const pkt::SC_OpenSjzd& msg);
};

std::uint32_t sumStars(const std::vector<std::uint8_t>& starnum);

// One floor of the sweep log: the floor's rewards and what the server picked for it.
struct SjzdSweepFloor {
    std::vector<pkt::FightEndEnc> rewards;
    std::uint32_t startotal = 0;
    std::string randattrname;
    std::uint32_t randattrvar = 0;
    std::uint8_t randpos = 0;
};
using SjzdSweepLog = std::map<std::uint32_t, SjzdSweepFloor>;

// The star tower's fields of the player state. The star tower windows set the sweep flags and empty the
// sweep log; the message module keeps the rest. Cleared with the player state when the main scene is left.
class SjzdState {
  public:
    static SjzdState& get();

    std::optional<SjzdRecord> sjzd;
    // The last bonus offer (`SC_ChooseProp`).
    std::optional<pkt::SC_ChooseProp> sjzdprop;
    // A one-key three-star run, a three-star sweep under way.
    bool yijian = false;
    bool threeStar = false;
    // Floor number -> that floor's log entry; absent until the first floor of a sweep.
    std::optional<SjzdSweepLog> yijianresult;
    // A floor battle of this tower is under way (from its request to BATTLE_OVER), and the rewards of its
    // floor result once that came. The battle type is shared with the layered tower: the result window
    // tells the two towers apart by this.
    bool floorBattle = false;
    std::optional<std::vector<pkt::FightEndEnc>> floorWin;

    void reset() { *this = SjzdState(); }

  private:
    SjzdState() = default;
};

// The mode hub's notices: ranking replies handed on, and the star tower's state.

namespace evt {
using SjzdBattleReply = std::variant<pkt::SC_SjzdSendBattWin, pkt::CS_SjzdEnd>;
}  // namespace evt

HG_EVT(SJZD_HIDE_MONSTER, 30458);
HG_EVENT(SJZD_HIDE_MONSTER, (bool, visible));
// A copy of the sweep log as it stood.
HG_EVT(SJZD_SanXing, 30465);
HG_EVENT(SJZD_SanXing, (SjzdSweepLog, log));
// A floor's battle result: won with stars, or the run's end.
HG_EVT(SJZD_BATTLERET, 30448);
HG_EVENT(SJZD_BATTLERET, (evt::SjzdBattleReply, reply));
// The challenge position first won.
HG_EVT(JXTZ_CHALLENG_FIRSTWIN, 30210);
HG_EVENT(JXTZ_CHALLENG_FIRSTWIN, (int, position));
// The challenges left today.
HG_EVT(JXTZ_COUNT_CHANGE, 30211);
HG_EVENT(JXTZ_COUNT_CHANGE, (std::int64_t, left));

// The red point of the mode hub's start-bar tab (red-point key `UI_WanFaUI`), lit while one of six modes has
// something waiting and its function is open. Modules whose state feeds it call it after each change; its
// checks post and withdraw their quick entries as they run.
void WanFaRedPontProcess();

namespace wanfa {

// What the mode hub asks of the modes built above it, one hook per operation. Each starts as a logged no-op
// (or a neutral answer) and is replaced by the owning feature when it loads.
struct Ports : hookbag::PortSet {
    // The forbidden lands: the own lands' window (`seeJinDiByUID`) and red point.
    HG_PORT(openOwnLands, void());
    HG_PORT(landsRedPoint, bool());
    // The demon invasion: its list request (`CSMonsterUpRequestList`), its red point, a merit reward waiting
    // (`haveGxAward`), and its special period (nothing outside one).
    HG_PORT(openDemonInvasion, void());
    HG_PORT(demonInvasionRedPoint, bool());
    HG_PORT(demonMeritAward, bool());
    HG_PORT(demonSpecialTime, std::optional<int>());
    // The world boss: activated, and its window.
    HG_PORT(worldBossActivated, bool());
    HG_PORT(openWorldBoss, void());
    // The old tower's extreme challenge, whose replies come here: the open reply, a first win at a position,
    // the reward of a position's every win (`winget2`; empty without a row), one attempt used, the attempts
    // bought today.
    HG_PORT(sjzdOpened, void(const pkt::SC_OpenSjzd&));
    HG_PORT(jxtzFirstWin, void(std::uint32_t position));
    HG_PORT(jxtzReward, std::vector<std::int64_t>(std::int64_t position));
    HG_PORT(jxtzChallenged, void());
    HG_PORT(jxtzBought, void(std::uint32_t bought));
    // The team dungeon: its red point, and its main record asked for unless it has come.
    HG_PORT(groupDupRedPoint, bool());
    HG_PORT(askGroupDupMain, void());
};

Ports& ports();

}  // namespace wanfa

// The star tower's requests.
// The next step of a three-star sweep; the floor results come as battle-win messages, nothing is awaited.
void SendThreeStar();
// An extreme challenge at the position; the coming battle is played and closed as one.
void SendCS_Sjzd_Jxtz(std::uint16_t atkpos);
void SendCS_Sjzd_JxtzBuyTimes();
