/*
 * Fills the result window of one tower attack and, on closing, asks the server for fresh war data.
 * The win flag read from the arguments picks the banner and the defence figure, while the other
 * amounts come from the battle reply the legion actor holds. The close reads the attacked guild
 * and tower from the actor again, so both indices must still be those of this attack when the
 * player taps.
 */
#include "app/ui/legion/LegionBattleFightEnd.h"

#include "app/global/GlobaVar.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildWarTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"

#include "engine/base/Log.h"

#include <string>

HG_REGISTER_WINDOW(LegionBattleFightEnd);

namespace {

constexpr const char* kTitleImage = "/text/txt-common/zhandoujiangli.png";

FightEndGainMoneyUI::Kind kind(std::int64_t code) {
    return FightEndGainMoneyUI::Kind{code, std::nullopt};
}

}  // namespace

std::int64_t LegionBattleFightEnd::defenceRemoved(int towerType, bool win) {
    // No tower attacked (the window opened by hand): nothing removed.
    if (towerType < 0) {
        return 0;
    }
    // Only negative types mean no tower: type 0 is looked up like the others.
    const auto* row =
        gamedata::loader().requireRow<gamedata::FactionPvpRow>(towerType, "guild war fight end");
    if (row == nullptr) {
        return 0;
    }
    return win ? row->windef : row->losedef;
}

void LegionBattleFightEnd::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    args_ = readArgs<Args>(args);
}

int LegionBattleFightEnd::getFightResult() const {
    return args_.win ? eFightResult::FR_ShengLi : eFightResult::FR_Shibai;
}

void LegionBattleFightEnd::initView() {
    const std::optional<pkt::SC_FactionPvp_Battle>& stored = g_getLegionActor().getLegionBatResult();
    if (!stored) {
        // Only the battle's dispatch opens it with a result held; opened by hand it shows nothing gained.
        engine::log::info("guild war fight end: no fight result held; it shows nothing gained");
    }
    // Without a held reply a default one feeds the cells, so the window still gets its full set.
    // The defence figure does not come from the reply: it is worked out from the tower table, the
    // attacked tower and the win flag.
    const pkt::SC_FactionPvp_Battle result = stored.value_or(pkt::SC_FactionPvp_Battle{});
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_title", std::string(config::dirRes::ui) + kTitleImage);
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
    addCell<FightEndGainMoneyUI>("ProjectNode_hurt", kind(kHurtKind), std::to_string(result.hurt));
    addCell<FightEndGainMoneyUI>("ProjectNode_gx", kind(MoneyType::jtgx), std::to_string(result.gx));
    addCell<FightEndGainMoneyUI>("ProjectNode_score", kind(MoneyType::grjf), std::to_string(result.score));
    addCell<FightEndGainMoneyUI>("ProjectNode_exp", kind(kExpKind), std::to_string(result.factionexp));
    addCell<FightEndGainMoneyUI>(
        "ProjectNode_def", kind(kDefenceKind),
        std::to_string(defenceRemoved(g_getLegionActor().getAtkTowerIndex(), args_.win)));
}

void LegionBattleFightEnd::onCloseTap() {
    LegionActor& actor = g_getLegionActor();
    // Outside the fights no request is sent and the window simply closes.
    if (actor.isFight()) {
        const auto guild = static_cast<std::uint8_t>(actor.getAtkIndex());
        LegionBattleMsg::getAtkCityInfo(guild);
        // Until the city reply brings the server's count.
        if (args_.win) {
            // Three attacks left show as two at once after a win; after a loss the count stays as
            // it is until the reply.
            actor.setBatAtkTimes(actor.getBatAtkTimes() - 1);
        }
        LegionBattleMsg::getOtherTowerInfo(guild, static_cast<std::uint8_t>(actor.getAtkTowerIndex()));
    }
    closeAndStop();
}
