/*
 * Fills the title strip of a host window and keeps it current through events. Creation binds the
 * widgets, wires the buttons, sets what is visible and then adds two listeners, whose events end
 * in refreshLbNum and showRedTip. The flag registered_ records that there are listeners to take
 * off, which lets destroy run repeatedly.
 */
#include "app/ui/legion/LegionBattleTitle.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include <string>
#include <variant>

void LegionBattleTitle::create(GameUI& host, engine::Node& node, WindowId hostWindowId) {
    // A second create would otherwise leave the earlier listeners on the bus, and each event would
    // be handled twice.
    destroy();
    host_ = hostWindowId;
    const std::string layout = host.className() + " title bar";
    WidgetBinder outer(host, node, layout);
    WidgetBinder binder(host, outer.ref<engine::Node>("//Panel_top"), layout);
    w_ = Widgets{
        .allScore = binder.ref<engine::ui::Text>("//lbAllScore"),
        .singleScore = binder.ref<engine::ui::Text>("//lbSingleScore"),
        .dayScore = binder.ref<engine::ui::Text>("//lbDayScore"),
        .tip = binder.ref<engine::Node>("//imgTip"),
    };
    binder.onClick("//btnInfo", [] { LegionBattleMsg::getAtkInfo(); });
    binder.onClick("//btnMsg", [] { LegionBattleMsg::openMessageBoard(); });
    binder.onClick("//btnRank", [] { LegionBattleMsg::getLegionRank(LegionRankKind::LEGION_ALL); });
    binder.onClick("//btnAward", [] { openWindow(eUI::UI_LegionBattleAward); });
    binder.onClick("//btnHelp", [] { GlobalFun::showHelp(kHelpRow); });
    binder.onClick("//btnBuzhen", [] { openWindow(eUI::UI_BuZhen); });
    // The side windows of the fights only make sense while they run.
    const bool fight = g_getLegionActor().isFight();
    // Read once per create: this class does not show the two buttons when a fight begins later.
    binder.need<engine::Node>("//btnInfo")->setVisible(fight);
    binder.need<engine::Node>("//btnBuzhen")->setVisible(fight);
    showRedTip(g_getLegionActor().checkAwardRedPoint());
    EventManager::registEvent(
        EventHandler([this](const evt::LEGION_REFRESH_SCORE& e) { refreshLbNum(e.reply, e.window); }), this);
    EventManager::registEvent(
        EventHandler([this](const evt::LEGION_REFRESH_AWARD_TIP& e) { showRedTip(e.waiting); }), this);
    registered_ = true;
}

// The reply is a variant, and the generic lambda handles each alternative alike. Every one must
// therefore have the three score fields under these names, or the code does not compile.
void LegionBattleTitle::refreshLbNum(const evt::LegionScoreReply& data, WindowId /*windowId*/) {
    std::visit(
        [this](const auto& reply) {
            if (!w_) {
                return;
            }
            w_->allScore->setString(std::to_string(reply.factionscore));
            w_->singleScore->setString(std::to_string(reply.selftotalscore));
            w_->dayScore->setString(std::to_string(reply.selfdailyscore));
        },
        data);
}

// Without bound widgets the call has no effect, and the flag is not remembered for a later create.
void LegionBattleTitle::showRedTip(bool flag) {
    if (w_) {
        w_->tip->setVisible(flag);
    }
}

// The listeners hold this object's address, so they must be gone before it is.
void LegionBattleTitle::destroy() {
    if (!registered_) {
        return;
    }
    EventManager::removeObjectAllFunc(evt::LEGION_REFRESH_SCORE::hgEventId, this);
    EventManager::removeObjectAllFunc(evt::LEGION_REFRESH_AWARD_TIP::hgEventId, this);
    registered_ = false;
    w_.reset();
}
