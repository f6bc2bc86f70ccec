/*
 * Lists the guild's attack goals and sends a claim when a finished one is pressed. build draws
 * what the guild state already holds and then asks the server for fresh counts; the refresh event
 * registered in init leads back to redraw. Each row joins two sources: the goal's id and state
 * from the guild state, and its conditions and awards from the configuration table. conditionText
 * and progressText choose the condition list through the same helper, so the text and the numbers
 * describe the same goal.
 */
#include "app/ui/legion/LegionBattleAward.h"

#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildWarTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWarInfoParts.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <map>

HG_REGISTER_WINDOW(LegionBattleAward);

namespace {

constexpr std::int64_t kOpening = 151057;
constexpr std::int64_t kCount = 120988;
constexpr std::int64_t kAndJoiner = 151058;
constexpr std::int64_t kOrJoiner = 151059;

// The "or" list wins whenever it has entries, and the "and" list is then ignored; if both are
// empty the result is empty. The reference points into the row, so it is good only as long as the
// row is.
const std::vector<gamedata::FactionTowerCondition>& conditionsOf(
    const gamedata::FactionAttackCityAwardRow& goal) {
    return !goal.conditionor.empty() ? goal.conditionor : goal.conditionand;
}

}  // namespace

std::string LegionBattleAward::conditionText(const gamedata::FactionAttackCityAwardRow& goal) {
    const auto& conditions = conditionsOf(goal);
    if (conditions.empty()) {
        return "";
    }
    // The joiner is picked by the same test as conditionsOf and must stay in step with it, or an
    // "or" list would be joined as an "and" list.
    const std::string joiner = GlobalFun::getConsStr(!goal.conditionor.empty() ? kOrJoiner : kAndJoiner);
    std::string text = GlobalFun::getConsStr(kOpening);
    // The joiner goes before each condition but the first, so three conditions get two joiners.
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (i > 0) {
            text += joiner;
        }
        text += GlobalFun::getConsStr(kCount, std::to_string(conditions[i].num)) +
                LegionWarInfoParts::towerName(static_cast<int>(conditions[i].type));
    }
    return text;
}

std::string LegionBattleAward::progressText(const gamedata::FactionAttackCityAwardRow& goal) {
    // A later condition of a type replaces the count of an earlier one.
    std::map<std::int64_t, std::int64_t> needed;
    // With type 1 needing 2 and then type 1 needing 3, the map holds 3, not 5, and the destroyed
    // count of that type is added only once.
    for (const gamedata::FactionTowerCondition& condition : conditionsOf(goal)) {
        needed[condition.type] = condition.num;
    }
    std::int64_t need = 0;
    std::int64_t done = 0;
    for (const auto& entry : needed) {
        need += entry.second;
        // A type of 0 or less would turn into a huge index in the cast, so it adds nothing to
        // done, though its count still adds to need. done is not capped: 5 destroyed of 3 needed
        // reads "5/3".
        done +=
            entry.first > 0 ? g_getLegionActor().getDestroyInfo(static_cast<std::size_t>(entry.first)) : 0;
    }
    return std::to_string(done) + "/" + std::to_string(need);
}

void LegionBattleAward::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EVT::LEGION_REFRESH_AWARD, EventHandler([this](const EventArgs&) { redraw(); }), this);
}

void LegionBattleAward::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .list = binder.ref<engine::ui::ListView>("//ListView_award"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    // The row template is taken from the list before redraw fills it.
    LegionWarInfoParts::takeRowTemplate(widgets_->list);
    redraw();
    LegionBattleMsg::getDestoryTower();
}

void LegionBattleAward::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void LegionBattleAward::redraw() {
    LegionActor& actor = g_getLegionActor();
    LegionWarInfoParts::fillRows(
        *this, widgets_->list, actor.getBattleAwardSize(), [this, &actor](WidgetBinder& row, std::size_t i) {
            // Rows count from 0 and the guild state's goals from 1.
            const pkt::FactionAttackInfo goal = actor.getAwardByIndex(i + 1);
            const auto* config = gamedata::loader().row<gamedata::FactionAttackCityAwardRow>(goal.id);
            // A goal without a table row is logged and still listed, with empty texts and no
            // awards; its state and claim button don't depend on the table.
            if (config == nullptr) {
                engine::log::error("LegionBattleAward: goal {} has no faction_attackcityaward row", goal.id);
            }
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_condition"),
                                        config != nullptr ? conditionText(*config) : "");
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_progress"),
                                        config != nullptr ? progressText(*config) : "");
            // State 0 is not reached, 1 can be claimed and any other value counts as done, so
            // exactly one of the two images and the button is shown.
            DialogParts::setVisible(row.need<engine::Node>("//Image_undone"), goal.state == 0);
            auto* claim = row.need<engine::ui::Button>("//Button_get");
            claim->setVisible(goal.state == 1);
            claim->setEnabled(goal.state == 1);
            // The button lets touches through, so a drag that begins on it can still scroll the
            // list.
            claim->setSwallowTouches(false);
            DialogParts::setVisible(row.need<engine::Node>("//Image_done"),
                                    goal.state != 0 && goal.state != 1);
            // Copied out because goal is local to this callback and is gone by the time of the
            // click.
            const std::uint8_t id = goal.id;
            GlobalFun::minMoveClick(claim, [id](engine::ui::Widget*) { LegionBattleMsg::getAward(id); });
            LegionWarInfoParts::drawAwards(
                *this, row, "Image_award", kAwardSlots,
                config != nullptr ? config->award : std::vector<gamedata::RewardRecord>{});
        });
}
