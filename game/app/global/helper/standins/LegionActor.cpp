/*
 * Answers guild queries from three sources: sacrifice gains from the config table, the member cap
 * from the config row of the guild's level, and the activity values from a State singleton.
 * openLegionUI() picks the guild window to show from the player's level and guild membership. The
 * State is registered for reset at the end, while the config-based answers keep nothing here.
 */
#include "app/global/helper/standins/LegionActor.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/legion/LegionActor.h"

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"

#include "engine/base/Log.h"

namespace {

// One row of the table named by kTable; HG_CONFIG_ROW below lists the members that belong to the
// row.
struct FactionPrayTypeRow {
    static constexpr std::string_view kTable = "faction_praytype";
    std::int64_t defineid = 0;
    std::int64_t prayadd = 0;
    std::int64_t getexp = 0;
    std::int64_t getgx = 0;
};
HG_CONFIG_ROW(FactionPrayTypeRow, defineid, prayadd, getexp, getgx);

// Shared lookup of the three getters below; each turns a null row into a gain of 0.
const FactionPrayTypeRow* prayType(std::int64_t sacrificeType) {
    return gamedata::loader().requireRow<FactionPrayTypeRow>(sacrificeType, "sacrifice gains");
}

}  // namespace

namespace LegionActorSacrifice {

std::int64_t getSfcAddPro(std::int64_t sacrificeType) {
    const FactionPrayTypeRow* row = prayType(sacrificeType);
    return row == nullptr ? 0 : row->prayadd;
}

std::int64_t getSfcAddExp(std::int64_t sacrificeType) {
    const FactionPrayTypeRow* row = prayType(sacrificeType);
    return row == nullptr ? 0 : row->getexp;
}

std::int64_t getSfcAddGX(std::int64_t sacrificeType) {
    const FactionPrayTypeRow* row = prayType(sacrificeType);
    return row == nullptr ? 0 : row->getgx;
}

}  // namespace LegionActorSacrifice

namespace LegionActorEntry {

void openLegionUI() {
    constexpr std::int64_t kGuildFunction = 24;
    const std::int64_t openLevel = GlobalFun::getOpenLevel(kGuildFunction);
    // A level equal to the open level passes. The check comes before the scene lookup, so the tip
    // is requested even when there is no current scene.
    if (PlayerData::get().getLevel() < openLevel) {
        LoginWindows::showTip("英雄，" + std::to_string(openLevel) + "级开放公会，请努力提升等级再来吧！");
        return;
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    scene->showUI(g_getLegionActor().isHaveLegion() ? eUI::UI_LegionMainUI : eUI::UI_LegionSearchUI);
}

}  // namespace LegionActorEntry

namespace LegionActorActivities {

State& State::get() {
    static State state;
    return state;
}

std::optional<std::int64_t> getAttackDgnID() {
    return State::get().attackDgnId;
}

// The guild's level is the row key, so the cap follows the level at each call and is not cached.
std::int64_t getCurLvMemCnt() {
    const auto* row =
        gamedata::loader().requireRow<gamedata::FactionRow>(g_getLegionActor().getLv(), "guild member cap");
    return row != nullptr ? row->members : 0;
}

int getLegionBossState() {
    return State::get().legionBossState;
}

}  // namespace LegionActorActivities

// The reset leaves no attacked chapter, the boss state Closed and no recorded damage.
HG_REGISTER_POOL("LegionActorActivities", [] { LegionActorActivities::State::get().reset(); });
