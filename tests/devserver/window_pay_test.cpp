// A win pays what its window announced: for the tower's difficulties, its box stages and sweeps, a daily
// dungeon difficulty, a training land's conquest and the team dungeon's challenges, the rewards the client's
// window reads from its tables before the fight are what the role's holdings gain after it (less the price it
// showed), and what a result window lists.

#include "devserver/DevServer.h"
#include "devserver/DevServerDayEvents.h"
#include "devserver/DevServerShareCharge.h"
#include "devserver/DevServerTeamDup.h"
#include "devserver/DevServerTower.h"
#include "devserver/WireClient.h"

#include "app/public/ChapterPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LevelPackagePacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/SjzdTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/ChapterTables.h"
#include "app/ui/GroupDup/GroupDupTables.h"
#include "app/ui/GroupDup/GroupDupWinRewards.h"
#include "app/ui/Shen_JZDnew/SjzdDifficultyPay.h"
#include "app/ui/Shen_JZDnew/SjzdRules.h"
#include "app/ui/dayTask/DayTaskData.h"
#include "app/ui/jindixiulian/JinDiTables.h"
#include "app/ui/levelPackage/LevelPackageDataPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace window_pay {
namespace {

// The first field of the enter-dungeon request that the daily dungeon case sends.
constexpr std::uint8_t kDaily = 3;
// One number serves three lookups in the daily dungeon case: the checkpoint asked for in the
// request, the key in a daily group's attached checkpoints, and the id of the checkpoint row that
// gives the stamina. They have to name the same difficulty, or the case would compare one
// difficulty's pay with another's list.
constexpr std::uint32_t kDailyNormal = 301;

// A reward: its type, definition id and count.
struct Gain {
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    // Compares member by member in declaration order, so sorting goes by type, then id, then
    // count: 2-0-50 comes before 2-0-70, and both before 3-0-1. The defaulted form also supplies
    // the equality that the vector comparisons use. Reordering the fields changes the sort order.
    auto operator<=>(const Gain&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Gain. A
// failed comparison then prints entries such as 2-0-50 instead of raw bytes.
void PrintTo(const Gain& gain, std::ostream* out) {
    *out << gain.type << "-" << gain.id << "-" << gain.count;
}

// What the window announced: the gains, the price, and what the fight takes of stamina and adds to the team
// score.
struct Announced {
    // The same type and id may stand here several times, once per stage or box. expectPaidAsShown
    // adds every entry up, so nothing has to be merged beforehand.
    std::vector<Gain> gains;
    // Counts are positive here and are subtracted when the expected holdings are built.
    std::vector<Gain> costs;
    std::uint32_t stamina = 0;
    std::uint32_t teamScore = 0;
};

// A snapshot of what is compared before and after an action. Map equality also compares keys, so
// an entry holding zero differs from a missing entry.
struct Holdings {
    // Keyed by the reward type itself, since a money kind needs no id.
    std::map<std::uint32_t, double> money;
    // Keyed by the commodity's definition id.
    std::map<std::uint32_t, std::uint32_t> items;
    std::uint32_t stamina = 0;
    std::uint32_t teamScore = 0;
};

Holdings holdingsOf(FixtureRole& role) {
    // The maps are copied into the result, so a snapshot taken before an action doesn't follow the
    // role's later changes. The team score lives in the team dungeon's own state on the server,
    // looked up by the character's guid.
    return {role.state().money, role.state().items, role.state().stamina,
            devserver::teamdup::roleState(role.server, role.character().guid).score};
}

// The win of the team dungeon's difficulty as its win window counts it, with the row's items.
Announced teamDupWin(std::uint32_t dupid, bool group) {
    const gamedata::GongzhanshenjieRow row = gamedata::groupDupRowOf(dupid);
    const GroupDupWinRewards won = groupDupWinRewards(row.integral, row.currency, false, group);
    Announced shown;
    // Base and bonus are added into one figure because the holdings show just the sum. The score
    // goes to its own field, as it is kept neither in the money map nor in the item map.
    shown.teamScore = static_cast<std::uint32_t>(won.score + won.scoreBonus);
    shown.gains.push_back(
        {RewardType::soulcrystal, 0, static_cast<std::uint32_t>(won.crystals + won.crystalBonus)});
    for (const gamedata::RewardEntry& entry : row.item) {
        // Just the commodity entries of the row are announced. If the win paid an entry of another
        // type as well, the money comparison would show it as a difference.
        if (entry.RewardType == RewardType::commodity) {
            shown.gains.push_back({RewardType::commodity, static_cast<std::uint32_t>(entry.DefineID),
                                   static_cast<std::uint32_t>(entry.Count)});
        }
    }
    return shown;
}

// Appends one soul coin entry and one honour entry per call, so a run of three stages leaves three
// pairs in the list. Both have id 0, as money kinds do throughout these cases.
void addStagePay(Announced& shown, int difficulty) {
    const SjzdDifficultyPay pay = sjzdDifficultyPay(difficulty);
    shown.gains.push_back({RewardType::bind, 0, static_cast<std::uint32_t>(pay.soulCoins)});
    shown.gains.push_back({RewardType::wm, 0, static_cast<std::uint32_t>(pay.honour)});
}

// The battle request carries a difficulty but no layer, so layer 1 has to be entered first. The
// reply to entering isn't examined; a missing or unsuccessful battle result yields no value, which
// expectPaidAsShown reports as a failed case.
std::optional<Announced> towerWin(FixtureRole& r, std::uint8_t difficulty) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    const auto won = r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_Battle, pkt::CS_Sjzd_Battle{difficulty},
                                                   PktType::SC_Sjzd_BattleEnd);
    if (!won || !won->success) {
        return std::nullopt;
    }
    Announced shown;
    addStagePay(shown, difficulty);
    return shown;
}

// A three-star sweep of stage 1, which the role once won with three stars: the stage row of the sweep window
// shows the result's soul coins and honour.
std::optional<Announced> towerSweep(FixtureRole& r) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    // Keyed by layer, with one star count per stage in order, so {3} covers stage 1 alone. Writing
    // the stars into the server's state grants the right to sweep without a fight that would pay
    // something and disturb the holdings.
    devserver::tower::roleOf(r.server, r.character().guid).everStars[1] = {3};
    const auto swept = r.ask<pkt::SC_Sjzd_BattleEnd>(
        PktType::CS_Sjzd_SanXingSaoDang, pkt::CS_Sjzd_SanXingSaoDang{true, 0}, PktType::SC_Sjzd_BattleEnd);
    if (!swept || !swept->success) {
        return std::nullopt;
    }
    Announced shown;
    // The gains are taken from the reply rather than from the table, because the sweep window
    // shows the reply. The comparison below is what ties them to the table, and it is sensitive to
    // order: honour first, then soul coins, the reverse of what addStagePay appends.
    for (const pkt::FightEndEnc& entry : swept->enclist) {
        shown.gains.push_back({entry.enctype, 0, entry.num});
    }
    const SjzdDifficultyPay pay = sjzdDifficultyPay(kSjzdDifficulties);
    EXPECT_EQ(shown.gains,
              (std::vector<Gain>{{RewardType::wm, 0, static_cast<std::uint32_t>(pay.honour)},
                                 {RewardType::bind, 0, static_cast<std::uint32_t>(pay.soulCoins)}}))
        << "a three-star sweep pays as difficulty 3";
    return shown;
}

// The free contents of the box the last box-state reply named, as the box window reads them.
std::vector<Gain> boxContentsShown(FixtureRole& r) {
    // Reads the newest box state already received and doesn't wait for one. A caller must first
    // have waited for a message that shows it has arrived.
    const auto state = r.game.last<pkt::SC_Sjzd_BoxAwardInfo>(packetId(PktType::SC_Sjzd_BoxAwardInfo));
    std::vector<Gain> contents;
    const auto* row = state ? gamedata::loader().row<gamedata::SjzdBoxAwardRow>(state->id) : nullptr;
    EXPECT_NE(row, nullptr) << "the box stage names a box row";
    // A failed expectation doesn't leave the function, so a missing row must not be dereferenced
    // here. The empty list takes its place and the loop does nothing; naming the member inside
    // decltype evaluates nothing.
    for (const gamedata::SjzdAwardEntry& e : row != nullptr ? row->enclist : decltype(row->enclist){}) {
        contents.push_back({static_cast<std::uint32_t>(e.enctype), static_cast<std::uint32_t>(e.id),
                            static_cast<std::uint32_t>(e.num)});
    }
    EXPECT_FALSE(contents.empty());
    return contents;
}

// Stages 1-3 of layer 1 won at difficulty 1: the third drops a box, whose contents page shows its free
// contents.
std::optional<Announced> towerBoxStage(FixtureRole& r) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    Announced shown;
    for (int stage = 1; stage <= 3; ++stage) {
        // Clearing comes before each request, so the wait after the loop can be met just by a box
        // message that came with the third stage. Clearing after the request could discard the
        // answer itself.
        r.game.clear();
        const auto won = r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_Battle, pkt::CS_Sjzd_Battle{1},
                                                       PktType::SC_Sjzd_BattleEnd);
        if (!won || !won->success) {
            return std::nullopt;
        }
        addStagePay(shown, 1);
    }
    // The box state is a message of its own beside the battle result, so a won third stage alone
    // doesn't prove that it has arrived.
    if (!r.game.waitFor(packetId(PktType::SC_Sjzd_BoxAwardInfo))) {
        return std::nullopt;
    }
    for (const Gain& gain : boxContentsShown(r)) {
        shown.gains.push_back(gain);
    }
    return shown;
}

// The run's totals that a layer's last record carries, as its settlement window shows them: each reward of
// what the run's stages and dropped boxes paid, summed.
void expectRunTotals(const pkt::SC_Sjzd_BattleEnd& last, const std::vector<Gain>& paid) {
    std::vector<Gain> totals;
    for (const Gain& gain : paid) {
        // Entries merge when both type and id agree. Paid entries 2-0-10, 2-0-10 and 1-7-1 become
        // 2-0-20 and 1-7-1; items of one type with different ids stay apart.
        const auto held = std::find_if(totals.begin(), totals.end(), [&](const Gain& total) {
            return total.type == gain.type && total.id == gain.id;
        });
        if (held == totals.end()) {
            totals.push_back(gain);
        } else {
            held->count += gain.count;
        }
    }
    std::vector<Gain> carried;
    // The carried list is taken as it stands, without merging. A record that listed the same
    // reward twice would therefore fail, even if its sum were right.
    for (const pkt::SjzdBoxAward& entry : last.totalaward) {
        carried.push_back({entry.enctype, entry.id, entry.num});
    }
    // Both lists are sorted because the order of the totals isn't part of the check.
    std::sort(totals.begin(), totals.end());
    std::sort(carried.begin(), carried.end());
    EXPECT_EQ(carried, totals) << "the settlement totals the whole run";
}

// All five stages of layer 1 won at difficulty 1: the stage pays, the third stage's box, and the box the
// settlement leads to: the layer's first-clear rewards, or those of a clear again.
std::optional<Announced> towerLayerCleared(FixtureRole& r) {
    // Read before the run, since it describes the state the run starts from. It decides which
    // reward list is expected at the end and which flag the last record must carry.
    const bool first = devserver::tower::roleOf(r.server, r.character().guid).awardindex == 0;
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    Announced shown;
    // Declared outside the loop because the record of stage 5 is examined after it.
    std::optional<pkt::SC_Sjzd_BattleEnd> last;
    for (int stage = 1; stage <= 5; ++stage) {
        r.game.clear();
        last = r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_Battle, pkt::CS_Sjzd_Battle{1},
                                             PktType::SC_Sjzd_BattleEnd);
        if (!last || !last->success) {
            return std::nullopt;
        }
        addStagePay(shown, 1);
        // The box has to be read within this turn: the clear at the start of stage 4 would drop
        // its message.
        if (stage == 3) {
            if (!r.game.waitFor(packetId(PktType::SC_Sjzd_BoxAwardInfo))) {
                return std::nullopt;
            }
            for (const Gain& gain : boxContentsShown(r)) {
                shown.gains.push_back(gain);
            }
        }
    }
    const auto* layer = gamedata::loader().row<gamedata::SjzdLayerRow>(1);
    // The last record must report current layer 0, level 5 and a first-clear flag that agrees with
    // the state read at the start. If one of these differs, the run didn't end as this case
    // assumes and there is no announcement to compare.
    if (layer == nullptr || last->curlayer != 0 || last->firstdownlayer != first || last->curlevel != 5) {
        return std::nullopt;
    }
    // This has to run before the layer's box is appended below. The totals cover the stages and
    // the dropped box, so with the layer rewards already in the list the two sides would differ.
    expectRunTotals(*last, shown.gains);
    // The two lists belong to the same layer row: a first clear is expected to pay one, and a
    // repeated clear the other.
    for (const gamedata::SjzdAwardEntry& e : first ? layer->awardlist : layer->ordinaryawardlist) {
        shown.gains.push_back({static_cast<std::uint32_t>(e.enctype), static_cast<std::uint32_t>(e.id),
                               static_cast<std::uint32_t>(e.num)});
    }
    return shown;
}

// Stages 1-5 of layer 1 swept with three stars: the run ends at its last stage as a won fight ends it, and
// pays the stage rows, the box stage's contents and the layer's first-clear box.
std::optional<Announced> towerSweepToTheEnd(FixtureRole& r) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    // One count for each of the five stages, as each stage of the layer is swept in turn.
    devserver::tower::roleOf(r.server, r.character().guid).everStars[1] = {3, 3, 3, 3, 3};
    Announced shown;
    std::optional<pkt::SC_Sjzd_BattleEnd> last;
    for (int stage = 1; stage <= 5; ++stage) {
        r.game.clear();
        last =
            r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_SanXingSaoDang,
                                          pkt::CS_Sjzd_SanXingSaoDang{true, 0}, PktType::SC_Sjzd_BattleEnd);
        if (!last || !last->success) {
            return std::nullopt;
        }
        // The highest difficulty stands for three stars: a three-star sweep pays as difficulty 3,
        // which towerSweep checks for a single stage.
        addStagePay(shown, kSjzdDifficulties);
        if (stage == 3) {
            if (!r.game.waitFor(packetId(PktType::SC_Sjzd_BoxAwardInfo))) {
                return std::nullopt;
            }
            for (const Gain& gain : boxContentsShown(r)) {
                shown.gains.push_back(gain);
            }
        }
    }
    // These are expectations rather than an early return, so that each wrong field is reported by
    // name. The check of the layer further down still stops the case if the run didn't end.
    EXPECT_EQ(last->curlayer, 0) << "the sweep onto the last stage ends the run";
    EXPECT_EQ(last->curlevel, 5);
    EXPECT_TRUE(last->firstdownlayer);
    expectRunTotals(*last, shown.gains);
    const auto* layer = gamedata::loader().row<gamedata::SjzdLayerRow>(1);
    if (layer == nullptr || last->curlayer != 0) {
        return std::nullopt;
    }
    // No choice between the lists is needed here, because this case prepares no earlier clear and
    // the flag was expected to be true above.
    for (const gamedata::SjzdAwardEntry& e : layer->awardlist) {
        shown.gains.push_back({static_cast<std::uint32_t>(e.enctype), static_cast<std::uint32_t>(e.id),
                               static_cast<std::uint32_t>(e.num)});
    }
    return shown;
}

// A three-star sweep of stages 1-3 that buys `boxes` boxes at the box stage: the stage rows, the box row (the
// free contents, the first bought award added to their entries of its type, the further ones after them)
// and the price the set-up window showed.
std::optional<Announced> towerBoxSweep(FixtureRole& r, std::uint8_t boxes) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    devserver::tower::roleOf(r.server, r.character().guid).everStars[1] = {3, 3, 3};
    Announced shown;
    for (int stage = 1; stage <= 3; ++stage) {
        r.game.clear();
        // The number of boxes goes with each sweep request, also for stages 1 and 2, though the
        // box contents and the price are added once, after the loop.
        const auto swept = r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_SanXingSaoDang,
                                                         pkt::CS_Sjzd_SanXingSaoDang{true, boxes},
                                                         PktType::SC_Sjzd_BattleEnd);
        if (!swept || !swept->success) {
            return std::nullopt;
        }
        for (const pkt::FightEndEnc& entry : swept->enclist) {
            shown.gains.push_back({entry.enctype, 0, entry.num});
        }
    }
    // The wait is for the choose-prop message, while the code below reads the box state and the
    // bought awards. It relies on both having arrived by the time this one does; if that order
    // changed, they would have to be waited for separately.
    if (!r.game.waitFor(packetId(PktType::SC_Sjzd_ChooseProp))) {
        return std::nullopt;
    }
    std::vector<Gain> row = boxContentsShown(r);
    if (boxes > 0) {
        const auto bought = r.game.last<pkt::SC_Sjzd_BuyBoxAward>(packetId(PktType::SC_Sjzd_BuyBoxAward));
        if (!bought || bought->award.empty()) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < bought->award.size(); ++i) {
            const pkt::SjzdBoxAward& award = bought->award[i];
            // The first award is merged by type alone, without comparing ids. With free contents
            // 2-0-10 and 1-7-1, a first award of 2-0-20 gives 2-0-30, and a second of 2-0-20 is
            // appended as its own entry. This relies on one free entry having the award's type:
            // with none the award would be missing from the row, with two it would count twice.
            if (i == 0) {
                for (Gain& entry : row) {
                    entry.count += entry.type == award.enctype ? award.num : 0;
                }
            } else {
                row.push_back({award.enctype, award.id, award.num});
            }
        }
        // The price is worked out from the sweep rules for stages 1 to 3 and this number of boxes,
        // not read from a reply. The server's charge is thus compared with a figure it didn't
        // send.
        shown.costs.push_back(
            {RewardType::unbind, 0,
             static_cast<std::uint32_t>(sjzdrules::sweepPrice(sjzdrules::sweepBoxStages(1, 3), boxes, 1))});
    }
    for (const Gain& gain : row) {
        shown.gains.push_back(gain);
    }
    return shown;
}

struct Case {
    // Printed with each failure of the case through SCOPED_TRACE, so it should tell the cases of a
    // table apart.
    const char* what;
    // Makes the window's action; what the window announced for it, or nothing when the win is missing.
    std::function<std::optional<Announced>(FixtureRole&)> play;
    // Readies the role's progress (never its holdings) before they are taken.
    std::function<void(FixtureRole&)> prepare = {};
};

// The table is walked in order, but no case depends on another, since each gets a new role. An
// entry without a third member leaves `prepare` empty, which the runner tests for before calling.
const Case kCases[] = {
    {"the tower's difficulty 1 of stage 1", [](FixtureRole& r) { return towerWin(r, 1); }},
    {"the tower's difficulty 2 of stage 1", [](FixtureRole& r) { return towerWin(r, 2); }},
    {"the tower's difficulty 3 of stage 1", [](FixtureRole& r) { return towerWin(r, 3); }},
    {"the tower's three-star sweep of stage 1", towerSweep},
    {"the tower's box stage won", towerBoxStage},
    {"the tower's layer 1 cleared for the first time", towerLayerCleared},
    {"the tower's layer 1 cleared again", towerLayerCleared,
     [](FixtureRole& r) { devserver::tower::roleOf(r.server, r.character().guid).awardindex = 1; }},
    {"the tower's sweep past a box stage buying no box", [](FixtureRole& r) { return towerBoxSweep(r, 0); }},
    {"the tower's sweep onto layer 1's last stage", towerSweepToTheEnd},
    {"the tower's sweep past a box stage buying two boxes",
     [](FixtureRole& r) { return towerBoxSweep(r, 2); }},
    // The difficulty window's reward list, and the stamina its page shows; the result window lists the
    // first entry of what the result carries, which must be what was paid.
    {"the daily dungeon's first difficulty",
     [](FixtureRole& r) -> std::optional<Announced> {
         const gamedata::DailyDifficulty* difficulty = nullptr;
         const gamedata::DailyGroups* groups = gamedata::dailyGroups();
         if (groups == nullptr) {
             return std::nullopt;
         }
         // The groups are visited by reference on purpose: the pointer kept from the search refers
         // into the loaded tables and outlives the loop. With a copy of each group it would
         // dangle.
         for (const gamedata::DailyGroup& group : *groups) {
             if (const auto found = group.CheckPointAttached.find(kDailyNormal);
                 found != group.CheckPointAttached.end()) {
                 difficulty = &found->second;
             }
         }
         const auto* checkpoint = gamedata::loader().row<gamedata::DupCheckPointRow>(kDailyNormal);
         // Entering is answered directly with the result, so this single request is the whole
         // fight.
         const auto won = r.ask<pkt::S2C_DupResult>(
             PktType::C2S_EnterDup, pkt::C2S_EnterDup{kDaily, kDailyNormal}, PktType::S2C_DupResult);
         if (difficulty == nullptr || checkpoint == nullptr || !won || !won->WinFlag) {
             return std::nullopt;
         }
         Announced shown;
         // The stamina comes from the checkpoint row and the rewards from the daily group, so both
         // lookups must succeed before the case can announce anything.
         shown.stamina = static_cast<std::uint32_t>(checkpoint->Stamina);
         for (const gamedata::RewardEntry& reward : difficulty->Reward) {
             shown.gains.push_back({static_cast<std::uint32_t>(reward.RewardType),
                                    static_cast<std::uint32_t>(reward.DefineID),
                                    static_cast<std::uint32_t>(reward.Count)});
         }
         std::vector<Gain> listed;
         // The result's list must equal the table's list entry by entry and in the same order,
         // with no merging or sorting.
         for (const pkt::DupResultItems& item : won->Items) {
             listed.push_back({item.RewardType, item.DefineID, item.Count});
         }
         EXPECT_EQ(listed, shown.gains) << "the result window lists what the win paid";
         // Coins and experience outside the list would be pay that the reward list didn't
         // announce, so both must be zero.
         EXPECT_EQ(won->Coins, 0u);
         EXPECT_EQ(won->Exp, 0u);
         return shown;
     }},
    {"the training land 1's conquest",
     [](FixtureRole& r) -> std::optional<Announced> {
         const auto conquered =
             r.ask<pkt::SC_GainJinDi>(PktType::CS_GainJinDi, pkt::CS_GainJinDi{1}, PktType::SC_GainJinDi);
         const JdxlRow* land = JinDiTables::landRow(1);
         if (!conquered || land == nullptr) {
             return std::nullopt;
         }
         Announced shown;
         // The reply proves just that the conquest was answered; the amounts come from the land's
         // table row, which is what the window shows.
         for (const gamedata::RewardRecord& reward : land->enc) {
             shown.gains.push_back({static_cast<std::uint32_t>(reward.enctype),
                                    static_cast<std::uint32_t>(reward.id),
                                    static_cast<std::uint32_t>(reward.num)});
         }
         return shown;
     }},
    {"the team dungeon's single challenge",
     [](FixtureRole& r) -> std::optional<Announced> {
         // Earlier messages are dropped before sending, so the result read below belongs to this
         // challenge.
         r.game.clear();
         r.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{"", 1, 0});
         if (!r.game.waitFor(packetId(PktType::SC_TeamDupResult))) {
             return std::nullopt;
         }
         const auto result = r.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult));
         EXPECT_EQ(result->dupid, 1u) << "the win window shows difficulty 1's rewards";
         // The zero sent as the request's last field comes back here as a challenge that isn't a
         // group's, which matches the `false` given to teamDupWin.
         EXPECT_EQ(result->isgroup, 0);
         return teamDupWin(1, false);
     }},
    // A room filled by the seek's robot: the group bonus of a fifth, rounded up.
    {"the team dungeon's room challenge",
     [](FixtureRole& r) -> std::optional<Announced> {
         // The seek has to come first, because the guid in its reply names the room in which the
         // battle is begun.
         const auto room = r.ask<pkt::SC_TeamDupSeek>(PktType::CS_TeamDupSeek, pkt::CS_TeamDupSeek{1},
                                                      PktType::SC_TeamDupSeek);
         if (!room || room->errorcode != 0) {
             return std::nullopt;
         }
         r.game.clear();
         r.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{room->guid, 1, 1});
         if (!r.game.waitFor(packetId(PktType::SC_TeamDupResult))) {
             return std::nullopt;
         }
         const auto result = r.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult));
         EXPECT_EQ(result->isgroup, 1);
         return teamDupWin(1, true);
     }},
};

// Each case's action, made on a role of its own, changes the role's holdings by what its window showed.
void expectPaidAsShown(const Case* begin, const Case* end) {
    // Has to come before the first table read, as the expected rewards are looked up in the data
    // under this folder.
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        // A new role per case keeps one case's pay and progress out of the next. A failed ASSERT
        // returns from this function, so the cases after it aren't run, while a failed EXPECT lets
        // the loop go on.
        FixtureRole role;
        ASSERT_TRUE(role.entered);
        // Calling an empty std::function throws, so cases without preparation are passed over.
        // Preparation runs before the snapshot, so whatever it changes is in both sides of the
        // comparison.
        if (c->prepare) {
            c->prepare(role);
        }
        const Holdings before = holdingsOf(role);
        const std::optional<Announced> shown = c->play(role);
        ASSERT_TRUE(shown) << "the action and the window's table rows";
        // An announcement with neither gains nor costs would match a server that did nothing, so
        // it is refused as a check that proves nothing.
        ASSERT_FALSE(shown->gains.empty() && shown->costs.empty());
        Holdings expected = before;
        // The field is unsigned, so the role must start with at least the announced stamina; a
        // smaller amount would wrap to a huge expected value.
        expected.stamina -= shown->stamina;
        expected.teamScore += shown->teamScore;
        for (const Gain& gain : shown->gains) {
            // Commodities are counted under their definition id, and everything else under its
            // type with the id ignored. Two stages paying 50 and a box paying 20 of one money kind
            // raise the same entry by 120.
            if (gain.type == RewardType::commodity) {
                expected.items[gain.id] += gain.count;
            } else {
                // Types below this one aren't kept in the money map. Without the check such a
                // reward would appear as a puzzling extra money entry instead of a clear message.
                ASSERT_GE(gain.type, static_cast<std::uint32_t>(RewardType::unbind)) << "a money kind";
                expected.money[gain.type] += gain.count;
            }
        }
        for (const Gain& cost : shown->costs) {
            if (cost.type == RewardType::commodity) {
                expected.items[cost.id] -= cost.count;
            } else {
                expected.money[cost.type] -= cost.count;
            }
        }
        const Holdings after = holdingsOf(role);
        // Whole maps are compared, so a gain or loss that no window announced fails too, not just
        // a wrong amount of an announced one. The money is held as double and compared exactly,
        // which holds for whole amounts up to 2 to the power 53.
        EXPECT_EQ(after.money, expected.money);
        EXPECT_EQ(after.items, expected.items);
        EXPECT_EQ(after.stamina, expected.stamina);
        EXPECT_EQ(after.teamScore, expected.teamScore);
    }
}

TEST(WindowPay, EachWinPaysWhatItsWindowAnnounced) {
    expectPaidAsShown(std::begin(kCases), std::end(kCases));
}

// Two unrelated structures are called RewardEntry, one in gamedata and one in the global
// namespace, and their fields are spelled differently. The overloads turn either into a Gain, so
// the cases need not care which table a reward came from.
Gain gainOf(const gamedata::RewardEntry& entry, std::int64_t times = 1) {
    return {static_cast<std::uint32_t>(entry.RewardType), static_cast<std::uint32_t>(entry.DefineID),
            static_cast<std::uint32_t>(entry.Count * times)};
}
Gain gainOf(const RewardEntry& entry) {
    return {static_cast<std::uint32_t>(entry.type), static_cast<std::uint32_t>(entry.defineid),
            static_cast<std::uint32_t>(entry.count)};
}

constexpr std::uint32_t kFirstCheckpoint = 101;
constexpr std::uint32_t kFirstChapter = 11001;
// Serves as the key of the gift pack and also as the level one case gives the role, so that the
// pack of that level can be claimed.
constexpr std::uint32_t kGiftLevel = 20;

// The level gift page of pack 20: its free and recharge rewards, or offer `offer`'s goods for its cost.
std::optional<Announced> levelGift(FixtureRole& r, bool charge, std::uint32_t offer) {
    const std::optional<LevelGiftRow> row = LevelPackageRules::row(kGiftLevel);
    if (!row) {
        return std::nullopt;
    }
    Announced shown;
    // Offers count from 1, which leaves 0 free to mean a claim of the pack's own reward. `charge`
    // matters just in that branch.
    if (offer == 0) {
        const auto claimed = r.ask<pkt::S2C_GetLevelGift>(
            PktType::C2S_GetLevelGift, pkt::C2S_GetLevelGift{kGiftLevel, charge}, PktType::S2C_GetLevelGift);
        if (!claimed || claimed->RetCode != 0) {
            return std::nullopt;
        }
        for (const RewardEntry& entry : charge ? row->ChargeReward : row->NormalReward) {
            shown.gains.push_back(gainOf(entry));
        }
        return shown;
    }
    const auto bought = r.ask<pkt::S2C_LevelGiftExchange>(PktType::C2S_LevelGiftExchange,
                                                          pkt::C2S_LevelGiftExchange{kGiftLevel, offer},
                                                          PktType::S2C_LevelGiftExchange);
    // The offer is checked against the list before it is used as an index below. A return code
    // other than 0 is a refusal and announces nothing.
    if (!bought || bought->RetCode != 0 || offer > row->Exchange.size()) {
        return std::nullopt;
    }
    // The request's offer is one-based and the list zero-based, so offer 1 reads entry 0.
    for (const RewardEntry& entry : row->Exchange[offer - 1].Product) {
        shown.gains.push_back(gainOf(entry));
    }
    for (const RewardEntry& entry : row->Exchange[offer - 1].RealCost) {
        shown.costs.push_back(gainOf(entry));
    }
    return shown;
}

// The task page's rows show the reward band of the level at the day's reset; the score a task gives is the
// page's own, not a holding.
bool claimTask(FixtureRole& r, std::uint32_t type, std::uint32_t task, std::int64_t level, Announced& shown) {
    const auto claimed = r.ask<pkt::S2C_GetMissionCDReward>(PktType::C2S_GetMissionCDReward,
                                                            pkt::C2S_GetMissionCDReward{type, task},
                                                            PktType::S2C_GetMissionCDReward);
    // The band depends on the level passed in, which the caller takes from the day's data, because
    // the role may have levelled since the reset.
    const auto band = DayTaskData::filterRwardWithLevel(task, level);
    // The reply must name the task asked for, so an answer about another task doesn't count as
    // this claim.
    if (!claimed || claimed->DefineID != task || !band) {
        return false;
    }
    for (const gamedata::MissionRewardItem& item : *band) {
        // A score entry left in the list would be looked for among the money or items, where it
        // has no place, and the comparison would fail. Gains are appended to `shown`, so several
        // claims add up in one announcement.
        if (item.type != RewardType::DaliyScore) {
            shown.gains.push_back({static_cast<std::uint32_t>(item.type),
                                   static_cast<std::uint32_t>(item.goods),
                                   static_cast<std::uint32_t>(item.count)});
        }
    }
    return true;
}

const Case kClaims[] = {
    // Two daily tasks done and claimed bring the day's score to the first score box, which is claimed.
    {"two daily tasks and the score box they reach",
     [](FixtureRole& r) -> std::optional<Announced> {
         // No request is made here: the data must have reached the client by the time the role had
         // entered.
         const auto data = r.game.last<pkt::S2C_GetMissionCDData>(packetId(PktType::S2C_GetMissionCDData));
         if (!data) {
             return std::nullopt;
         }
         const std::int64_t level = data->PlayerLevelWhenReset;
         // Progress is added through the server's own counting, 3 dungeon wins and 1 recruit,
         // instead of by playing, so no fight or recruit alters the holdings under test.
         devserver::countTask(r.server, r.session(), devserver::TaskKind::NormalDup, 3);
         devserver::countTask(r.server, r.session(), devserver::TaskKind::Recruit, 1);
         Announced shown;
         // The order matters: both tasks must be claimed before the score box, whose score they
         // supply. The operators run from left to right and stop at the first claim that fails.
         if (!claimTask(r, 1, 1001, level, shown) || !claimTask(r, 4, 1004, level, shown) ||
             !claimTask(r, 100, 2001, level, shown)) {
             return std::nullopt;
         }
         return shown;
     }},
    // The box window lists the checkpoint's gate box.
    {"a cleared checkpoint's gate box",
     [](FixtureRole& r) -> std::optional<Announced> {
         const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(kFirstCheckpoint);
         const auto opened = r.ask<pkt::S2C_GetCheckPointBox>(PktType::C2S_GetCheckPointBox,
                                                              pkt::C2S_GetCheckPointBox{1, kFirstCheckpoint},
                                                              PktType::S2C_GetCheckPointBox);
         if (row == nullptr || !opened) {
             return std::nullopt;
         }
         Announced shown;
         for (const gamedata::RewardEntry& entry : row->BoxReward) {
             shown.gains.push_back(gainOf(entry));
         }
         return shown;
     },
     [](FixtureRole& r) { r.state().dungeon.checkpoints[kFirstCheckpoint].star = 3; }},
    {"a chapter's three-star box",
     [](FixtureRole& r) -> std::optional<Announced> {
         // The last field asks for the box at three stars, the same number the loop below selects
         // by. The preparation gives one checkpoint three stars, which is enough for it.
         const auto opened = r.ask<pkt::S2C_DupStarEnc>(
             PktType::C2S_DupStarEnc, pkt::C2S_DupStarEnc{1, kFirstChapter, 3}, PktType::S2C_DupStarEnc);
         if (!opened) {
             return std::nullopt;
         }
         Announced shown;
         // A chapter has a box for each star limit, so those of other limits are replaced by an
         // empty list and add nothing.
         for (const ChapterStarReward& box : chapterStarRewards(kFirstChapter)) {
             for (const gamedata::RewardEntry& entry :
                  box.starLimit == 3 ? box.rewards : std::vector<gamedata::RewardEntry>{}) {
                 shown.gains.push_back(gainOf(entry));
             }
         }
         return shown;
     },
     [](FixtureRole& r) { r.state().dungeon.checkpoints[kFirstCheckpoint].star = 3; }},
    // The arena prestige shop's first goods, two at once: the row's goods and prices twice over.
    {"two of the prestige shop's first goods",
     [](FixtureRole& r) -> std::optional<Announced> {
         const std::vector<const gamedata::ShopGoodsRow*> rows = gamedata::shopTabRows(
             "shengwangshop", 1, 1, [](const gamedata::ShopGoodsRow&) { return false; });
         const auto bought = r.ask<pkt::SC_MarketBuyOk>(
             PktType::CS_MarketBuyGoods, pkt::CS_MarketBuyGoods{1, 1, 2}, PktType::SC_MarketBuyOk);
         // The request names goods 1 by id while the expected pay uses the first row of the tab,
         // so the two must be the same goods.
         if (rows.empty() || rows.front()->defineid != 1 || !bought) {
             return std::nullopt;
         }
         Announced shown;
         // Both the goods and each price are doubled for the two bought: a row that gives 5 for a
         // price of 30 is expected to give 10 and take 60.
         shown.gains.push_back({static_cast<std::uint32_t>(rows.front()->itemtype),
                                static_cast<std::uint32_t>(rows.front()->itemid),
                                static_cast<std::uint32_t>(rows.front()->num * 2)});
         for (const gamedata::Price& price : gamedata::shopPrices(*rows.front())) {
             shown.costs.push_back({static_cast<std::uint32_t>(price.type),
                                    static_cast<std::uint32_t>(price.id),
                                    static_cast<std::uint32_t>(price.amount * 2)});
         }
         return shown;
     }},
    {"a level gift's free reward", [](FixtureRole& r) { return levelGift(r, false, 0); },
     [](FixtureRole& r) { r.character().level = kGiftLevel; }},
    {"a level gift's recharge reward", [](FixtureRole& r) { return levelGift(r, true, 0); },
     [](FixtureRole& r) {
         // Replaces the role's packs with this single one in the server's state, so the recharge
         // claim needs no payment or level-up first, and neither can change the holdings.
         auto& packs = r.server.featureState<devserver::LevelGiftState>().roles[r.character().guid];
         packs = {{kGiftLevel, false, false, std::numeric_limits<std::uint32_t>::max(), 1, {}}};
     }},
    {"a level gift's first offer", [](FixtureRole& r) { return levelGift(r, false, 1); }},
};

TEST(WindowPay, EachClaimAndPurchasePaysWhatItsWindowShows) {
    expectPaidAsShown(std::begin(kClaims), std::end(kClaims));
}

// An offer whose cost the role does not hold is refused with nothing taken or given.
TEST(WindowPay, ALevelGiftOfferTheRoleCannotPayIsRefused) {
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    const std::optional<LevelGiftRow> row = LevelPackageRules::row(kGiftLevel);
    ASSERT_TRUE(row && row->Exchange.size() >= 2);
    // Entry 1 is the second offer, the one the request below asks for as 2.
    const RewardEntry cost = row->Exchange[1].RealCost.front();
    // Establishes why the refusal is expected. If the role could pay, a refusal would have another
    // cause and the test would no longer be about the price. The `at` call throws if the role has
    // no entry for this money kind.
    ASSERT_GT(static_cast<double>(cost.count), role.state().money.at(static_cast<std::uint32_t>(cost.type)))
        << "the fixture role is short of the second offer's cost";
    const Holdings before = holdingsOf(role);
    const auto refused = role.ask<pkt::S2C_LevelGiftExchange>(PktType::C2S_LevelGiftExchange,
                                                              pkt::C2S_LevelGiftExchange{kGiftLevel, 2},
                                                              PktType::S2C_LevelGiftExchange);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->RetCode, 0u);
    EXPECT_EQ(holdingsOf(role).money, before.money);
    EXPECT_EQ(holdingsOf(role).items, before.items);
}

// Without a reward time left the team dungeon's win names no difficulty, so its window shows no reward, and
// nothing is paid.
TEST(WindowPay, ATeamDungeonWinWithoutARewardTimeShowsAndPaysNothing) {
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    // Set straight in the server's state, so no wins are needed to use the times up, and nothing
    // is paid before the snapshot.
    devserver::teamdup::roleState(role.server, role.character().guid).rwtimes = 0;
    const Holdings before = holdingsOf(role);
    role.game.clear();
    role.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{"", 1, 0});
    ASSERT_TRUE(role.game.waitFor(packetId(PktType::SC_TeamDupResult)));
    EXPECT_EQ(role.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult))->dupid, 0u);
    const Holdings after = holdingsOf(role);
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.teamScore, before.teamScore);
}

// The win window's first-success tip promises one reward time: the first win of a difficulty leaves the times
// the main window shows as they were, though the win took one; a second win of it takes one.
TEST(WindowPay, ATeamDungeonFirstWinGivesTheRewardTimeItsTipPromises) {
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    // Asks the server anew on each call, so a value is never reused after a win. A missing reply
    // reads as 0, which the check on `before` below would catch.
    const auto timesShown = [&role]() -> std::uint32_t {
        const auto main = role.ask<pkt::SC_TeamDupMain>(PktType::CS_TeamDupMain, pkt::CS_TeamDupMain{},
                                                        PktType::SC_TeamDupMain);
        return main ? main->rwtimes : 0;
    };
    const auto win = [&role]() -> std::uint8_t {
        role.game.clear();
        role.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{"", 1, 0});
        const bool answered = role.game.waitFor(packetId(PktType::SC_TeamDupResult));
        // 255 stands for no answer. It equals neither 0 nor 1, so both the first-win and the
        // second-win expectation fail on it.
        return answered ? role.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult))->isfirst
                        : 255;
    };
    const std::uint32_t before = timesShown();
    ASSERT_GT(before, 0u);
    EXPECT_EQ(win(), 1) << "the first win shows the tip";
    // The win takes one time and the first success gives one back. Starting from 3, the first win
    // leaves 3 and the second, which gives nothing back, leaves 2.
    EXPECT_EQ(timesShown(), before);
    EXPECT_EQ(win(), 0) << "a second win shows none";
    EXPECT_EQ(timesShown(), before - 1);
    // Without a time left the first win of the next difficulty pays nothing but still gives the time.
    devserver::teamdup::roleState(role.server, role.character().guid).rwtimes = 0;
    role.game.clear();
    // Difficulty 2 is used because difficulty 1 has been won above and could no longer count as a
    // first success.
    role.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{"", 2, 0});
    ASSERT_TRUE(role.game.waitFor(packetId(PktType::SC_TeamDupResult)));
    EXPECT_EQ(role.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult))->isfirst, 1);
    // Starting from 0, nothing can be taken, so the one time given remains.
    EXPECT_EQ(timesShown(), 1u);
}

}  // namespace
}  // namespace window_pay
