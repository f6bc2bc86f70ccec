/*
 * Drives a battle result window from loading its layout to stopping the battle. build() binds the
 * layout and lets initView() fill uiAnimTable; runNextAnim() then starts one cell per call, and
 * each cell calls back into it through cellCallback() when done. With no cell left,
 * registCloseEvent() arms the background, whose tap reaches onCloseTap(). The closing helpers
 * either end the battle with closeAndStop() or open a follow-up window and close only this one.
 */
#include "app/ui/fightend/Fightend.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/CommonPacketCore.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/FightEndDropRewardUI.h"
#include "app/ui/fightend/FightEndPickCardUi.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

void FightEndBaseUI::build() {
    // The binder has to be in place before initView(), because cellBinder() dereferences it for
    // each cell added.
    WidgetBinder& binder = binder_.emplace(bindLayout(layoutFile()));
    if (!binder.loaded()) {
        // Without a layout nothing could ever end the battle: end it now.
        engine::log::error("fight end: layout {} missing; the battle is stopped", layoutFile());
        closeAndStop();
        return;
    }
    root = binder.root().sharedPtr();
    widgets_ = Widgets{.panelBg = binder.ref<engine::ui::Widget>("//" + panelBgName())};
    initView();
    if (playOnAdd()) {
        playResultAnim();
    }
}

void FightEndBaseUI::teardown() {
    uiAnimTable.clear();
}

FightEndCellUI::Callback FightEndBaseUI::cellCallback() {
    // Weak: a cell's animation may end in the frame after its window has gone.
    return [weak = std::weak_ptr<GameUI>(shared_from_this())] {
        if (auto window = std::static_pointer_cast<FightEndBaseUI>(weak.lock())) {
            window->runNextAnim();
        }
    };
}

WidgetBinder FightEndBaseUI::cellBinder(const std::string& name) {
    const std::string panel = cellPanel();
    // With cellPanel() "Panel_List" and name "Cell_1" the path is "//Panel_List/Cell_1"; with no
    // panel it is "//Cell_1".
    const std::string path = panel.empty() ? "//" + name : "//" + panel + "/" + name;
    return binderFor(*binder_->need<engine::Node>(path), layoutFile() + " " + name);
}

void FightEndBaseUI::playResultAnim() {
    animIndex = 0;
    runNextAnim();
}

void FightEndBaseUI::runNextAnim() {
    // The index counts from 1: with three cells, calls one to three play entries 0 to 2 and the
    // fourth arms the tap; an empty table arms it at once. A cell may hand on inside its own
    // action(), so calls can nest and nothing may follow action() here.
    ++animIndex;
    if (status == eUIStatus::UIS_Unload) {
        return;
    }
    if (animIndex <= uiAnimTable.size()) {
        uiAnimTable[animIndex - 1]->action();
        return;
    }
    registCloseEvent();
}

void FightEndBaseUI::registCloseEvent() {
    if (armed_) {
        return;
    }
    armed_ = true;
    widgets_->panelBg->setTouchEnabled(true);
    widgets_->panelBg->addClickEventListener(
        [weak = std::weak_ptr<GameUI>(shared_from_this())](engine::ui::Widget*) {
            if (auto window = std::static_pointer_cast<FightEndBaseUI>(weak.lock())) {
                if (window->status != eUIStatus::UIS_Unload) {
                    window->onCloseTap();
                }
            }
        });
}

void FightEndBaseUI::onCloseTap() {
    closeAndStop();
}

void FightEndBaseUI::closeAndStop() {
    close();
    BattleManager::stopFight();
}

void FightEndBaseUI::closeWithDrops(const std::vector<pkt::OneReward>& drops) {
    if (drops.empty()) {
        closeAndStop();
        return;
    }
    showUI(eUI::UI_DROP_REWARD, FightEndDropRewardUI::Args{drops});
    close();
}

void FightEndBaseUI::openPickCard(std::int64_t rewardType, std::int64_t rewardId, std::int64_t count) {
    showUI(eUI::UI_PickCard,
           FightEndPickCardUi::Args{.rewardType = rewardType, .defineid = rewardId, .count = count});
    close();
}

void FightEndBaseUI::closeStopAndSend(const EventId& event) {
    closeAndStop();
    EventManager::sendEvent(event);
}

namespace FightEndTexts {

std::string coins(std::uint32_t coins, std::uint32_t extra) {
    // Coins 100 with extra 20 give "100+" and text 111998 formatted with 20; extra 0 gives just
    // "100".
    std::string text = std::to_string(coins);
    if (extra > 0) {
        text += "+" + GlobalFun::getConsStr(111998, extra);
    }
    return text;
}

std::string exp(std::uint32_t exp, std::uint32_t extra) {
    if (GlobalFun::isMaxPlayerLevel()) {
        return GlobalFun::getConsStr(110402);
    }
    return coins(exp, extra);
}

}  // namespace FightEndTexts
