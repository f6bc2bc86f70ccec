/*
 * Shows what one attack on the demon brought, from the reply held by FightEndServices. The grade
 * is fixed, so the outcome of the battle does not change the view.
 */
#include "app/ui/fightend/FightEndMoShen.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/base/Log.h"

#include <optional>

HG_REGISTER_WINDOW(FightEndMoShenUI);

namespace {

// Leaves the money type empty and gives the row a caption instead; the war merit row below does
// the opposite.
FightEndGainMoneyUI::Kind demonTitled(const char* title) {
    return FightEndGainMoneyUI::Kind{std::nullopt, std::string(title)};
}

}  // namespace

void FightEndMoShenUI::initView() {
    const std::optional<DemonFightResult> stored = FightEndServices::get().demonFight();
    if (!stored) {
        engine::log::error("FightEndMoShenUI: opened without the demon fight's reply");
    }
    // Without a reply the rows are filled from a default-built result, so the window still gets
    // its closing tap and the battle can be ended.
    const DemonFightResult fight = stored.value_or(DemonFightResult{});
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img", std::string(config::dirRes::txt) + kTitle);
    // GetWan formats the damage, while the two merits are printed as plain numbers.
    addCell<FightEndGainMoneyUI>("ProjectNode_hurt", demonTitled("造成伤害:"),
                                 GlobalFun::GetWan(fight.hurthp));
    addCell<FightEndGainMoneyUI>("ProjectNode_gongxun", demonTitled("获得功勋:"),
                                 std::to_string(fight.getgx));
    addCell<FightEndGainMoneyUI>("ProjectNode_zhangong",
                                 FightEndGainMoneyUI::Kind{MoneyType::zg, std::nullopt},
                                 std::to_string(fight.getzg));
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndMoShenUI::getFightResult() const {
    return eFightResult::FR_FightOver;
}
