/*
 * Shows the choices for a sweep and starts it on confirm. build() draws the item and the sweeps
 * left from the pool, sets the boxes from the stored switches, and asks the server for the sell
 * flag and the demon-attack settings. The two automatic switches live only in the check boxes
 * until confirm() copies them to the pool, whereas the sell flag is written to the pool as soon as
 * it is flipped. The progress window opens only if the first step reports that the run goes on.
 */
#include "app/ui/FubenModule/CleanupExSet1UI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/CleanupExMsg.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoView.h"
#include "app/ui/helper/GlobalFunEffects.h"

HG_REGISTER_WINDOW(CleanupExSet1UI);

namespace {

using fuben::cleanupPool;

}  // namespace

void CleanupExSet1UI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_wind"),
        .autoEat = binder.ref<engine::ui::CheckBox>("//CheckBox_1"),
        .autoAttack = binder.ref<engine::ui::CheckBox>("//CheckBox_2"),
        .sellMark = binder.ref<engine::Node>("//select_icon"),
    };

    const CleanupExItem& item = cleanupPool().getCleanupInfo().data;
    const DropinfoView::ItemHead head =
        DropinfoView::findHead(binder, "//Image_iconbg", "//Image_icon", "//Image_color", "//Text_name");
    // Without a run there is no item to draw.
    if (item.definid != 0) {
        DropinfoView::drawHead(head, GlobalFun::getRewardUiInfo(item.rewardType, item.definid), item.definid,
                               item.rewardType, item.showType);
    }
    const std::int64_t left = cleanupPool().leftCount();
    binder.need<engine::ui::Text>("//Text_count")->setString(std::to_string(left));

    widgets_->autoEat->setSelected(cleanupPool().getAutoEat());
    binder.onClick("//Image_touch1",
                   [this] { widgets_->autoEat->setSelected(!widgets_->autoEat->isSelected()); });
    // A stored switch shows as cleared while the demon function is closed. Since confirm() takes
    // its value from the box, confirming in that state also stores the switch as off.
    widgets_->autoAttack->setSelected(cleanupPool().getAutoAttack() &&
                                      GlobalFun::funcIsOpen(CleanupExDataPool::kDemonFunction));
    // The box flips itself; while the demon invasion is closed it tells why and stays cleared.
    widgets_->autoAttack->addEventListener([](engine::ui::CheckBox* box, engine::ui::CheckBoxEventType) {
        if (!GlobalFun::funcIsOpen(CleanupExDataPool::kDemonFunction, true)) {
            box->setSelected(false);
        }
    });
    binder.onClick("//Image_touch2", [this] { flipAttack(); });
    binder.onClick("//but_sell", [this] { flipSell(); });
    // Draws the mark from the flag the pool holds now; the reply to the request below calls the
    // same method again with the server's value.
    recvFlag();

    auto* ok = binder.onClick<engine::ui::Button>("//Button_ok", [this] { confirm(); });
    // With no sweeps left the button is greyed and takes no touches, so confirm() cannot start a
    // run that has nothing to sweep.
    if (left <= 0) {
        ok->setBright(false);
        ok->setTouchEnabled(false);
    }
    binder.onClick("//Button_close", [this] { close(); });

    // Registered before the flag is requested, so the window is already listening when the reply
    // is announced.
    registEvent(EVT::CLEANUPEX_MAINCLEARNFLAG, EventHandler([this](const EventArgs&) { recvFlag(); }), this);
    cleanupPool().sendMainClearnFlagInit();
    // A step weighs a demon attack by these; the waiting layer holds the confirm until they are here.
    CleanupExMsg::sendGetCleanupSettingEvent();
}

void CleanupExSet1UI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void CleanupExSet1UI::recvFlag() {
    widgets_->sellMark->setVisible(cleanupPool().getclearnFlag() == 1);
}

void CleanupExSet1UI::flipAttack() {
    // This touch area changes the box from code, so the method makes the open check itself instead
    // of relying on the box's own listener.
    if (!GlobalFun::funcIsOpen(CleanupExDataPool::kDemonFunction, true)) {
        widgets_->autoAttack->setSelected(false);
        return;
    }
    widgets_->autoAttack->setSelected(!widgets_->autoAttack->isSelected());
}

void CleanupExSet1UI::flipSell() {
    // Reaches the server only with the confirm button.
    const bool sell = !widgets_->sellMark->isVisible();
    cleanupPool().setclearnFlag(sell ? 1 : 0);
    widgets_->sellMark->setVisible(sell);
}

void CleanupExSet1UI::confirm() {
    // A refusal leaves the window open and the pool's two switches as they were.
    if (!GlobalFun::funcIsOpen(CleanupExDataPool::kSweepFunction, true)) {
        return;
    }
    CleanupExDataPool& sweep = cleanupPool();
    // Both switches must be in the pool before startCleanup(), because the first step already acts
    // on them.
    sweep.setAutoEat(widgets_->autoEat->isSelected());
    sweep.setAutoAttack(widgets_->autoAttack->isSelected());
    sweep.saveAutoState();
    // The result is kept so that this window can close before the next one opens. False means the
    // run ended within its first step, and then no progress window is shown.
    const bool running = sweep.startCleanup();
    close();
    if (running) {
        openWindow(eUI::UI_CleanupMainUI);
    }
}
