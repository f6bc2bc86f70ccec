#pragma once

// Hero growth (the growth frame and its tabs: level-up, awakening, breakthrough, talents, soul grid, destiny;
// the material chooser and the promotion preview): this header is what the rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/PYPacket.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// ---- the hero growth window's notices: the frame hands its hero to the tabs, the tabs hand back a newer
// record, the material chooser delivers its choice and the soul grid service reports its three replies ----

HG_EVT(OPEN_WJCZ_BYHEROSTORE, 30341);
HG_EVENT(OPEN_WJCZ_BYHEROSTORE, (bag::HeroPtr, hero));
HG_EVT(OPEN_WJCZ_TUPO, 30343);
HG_EVENT(OPEN_WJCZ_TUPO, (bag::HeroPtr, hero));
HG_EVT(OPEN_WJTM_DATA, 30346);
HG_EVENT(OPEN_WJTM_DATA, (bag::HeroPtr, hero));
// A tab took a newer record of the hero; the frame keeps it.
HG_EVT(UPDATE_KNIGHT_DATA, 30529);
HG_EVENT(UPDATE_KNIGHT_DATA, (bag::HeroPtr, hero));
// The chooser's start: the caller's choice, the target, the experience still needed and the most it takes
// (5 when not given).
// The choice is a list of the chooser's kind: heroes, treasures or soul tools.
using ChooseList =
    std::variant<std::vector<bag::HeroPtr>, std::vector<bag::FabaoPtr>, std::vector<bag::SoulToolPtr>>;
HG_EVT(OPEN_CHOOSE, 30328);
HG_EVENT(OPEN_CHOOSE, (ChooseList, chosen), (std::string, target), (std::int64_t, needExp),
         (std::optional<std::int64_t>, maxCount));
HG_EVT(OPEN_WJCZ_BYCHOOSE, 30340);
HG_EVENT(OPEN_WJCZ_BYCHOOSE, (std::vector<bag::HeroPtr>, chosen));
HG_EVT(OPEN_TREASURE_BYCHOOSE, 30337);
HG_EVENT(OPEN_TREASURE_BYCHOOSE, (std::vector<bag::FabaoPtr>, chosen));
HG_EVT(HQ_SOULTOOL_CHOOSE, 30170);
HG_EVENT(HQ_SOULTOOL_CHOOSE, (std::vector<bag::SoulToolPtr>, chosen));
// Star training and soul refining replies: success, the failure text ("" on success), the hero's record now
// (none when the inventory no longer holds it) and the reply.
HG_EVT(HUNGE_UPSTAR, 30188);
HG_EVENT(HUNGE_UPSTAR, (bool, ok), (std::string, failure), (bag::HeroPtr, hero), (pkt::SC_PY_UpStar, reply));
HG_EVT(HENGE_UPHUNGE, 30160);
HG_EVENT(HENGE_UPHUNGE, (bool, ok), (std::string, failure), (bag::HeroPtr, hero),
         (pkt::SC_PY_UpHunge, reply));
HG_EVT(HUNGE_RANDON, 30187);
HG_EVENT(HUNGE_RANDON, (bool, ok), (std::string, failure), (pkt::SC_PY_RandomHunge, reply));

namespace growth {

// `UI_ChooseHeroUI`: the chooser of growth materials of one kind (`ItemShowType` partner, fabao or soultool).
struct ChooseArgs {
    std::int64_t kind = ItemShowType::partner;
};

// The treasures and soul tools that may feed the target, in the order automatic selection takes them.
std::vector<bag::FabaoPtr> usableTreasures(const std::string& target);
std::vector<bag::SoulToolPtr> usableSoulTools(const std::string& target);

}  // namespace growth

namespace WJJingShengDataPool {

// The talent title's picture ("icon/talenttitle/" + the row's `icon` + ".png") and name; "" (logged) without
// a row.
std::string getTitleInfoIcon(std::int64_t titleId);
std::string getTitleInfoName(std::int64_t titleId);

}  // namespace WJJingShengDataPool

HG_WINDOW_ARGS(UI_ChooseHeroUI, growth::ChooseArgs);
