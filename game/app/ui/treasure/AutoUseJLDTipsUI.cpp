/*
 * Asks the player to confirm a run of snatches for one treasure and lets him choose automatic use
 * of energy items. build puts the treasure's name into the question and wires the buttons. The
 * check box itself holds the auto-use choice: autouse and setAutouse read and write it, and
 * confirm passes it on to the list window.
 */
#include "app/ui/treasure/AutoUseJLDTipsUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/treasure/TreasureYJSDListUI.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(AutoUseJLDTipsUI);
// The treasure 破军印.
HG_WINDOW_SAMPLE(AutoUseJLDTipsUI, [] { return UIArgs::of(AutoUseJLDTipsUI::Args{.defineid = 15001}); });

void AutoUseJLDTipsUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void AutoUseJLDTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .check = binder.ref<engine::ui::CheckBox>("//CheckBox_auto"),
    };
    binder.need<engine::ui::Text>("//Label_text")
        ->setString(gamedata::getConsStr(kTextAsk, {GlobalFun::getFaBaoIconName(args_.defineid).name}));
    // The box takes no touches of its own; the panel around it toggles it through setAutouse, so
    // one tap gives one change.
    widgets_->check->setTouchEnabled(false);
    binder.onClick<engine::ui::Widget>("//Panel_check", [this] { setAutouse(!autouse()); });
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Widget>("//Button_cancel",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void AutoUseJLDTipsUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void AutoUseJLDTipsUI::confirm() {
    const bool energy = PlayerData::get().getJingLi() >= TreasureYJSDListUI::kEnergyPerSnatch;
    // Holding one energy item is enough here, but it counts only with the box ticked. With too
    // little energy and two items, a ticked box starts the run and an unticked one opens the
    // purchase window.
    const bool items = GlobalFun::getGoodsCount(ItemShowType::nomalcom, ITEM_ID_JLD) > 0;
    if (energy || (items && autouse())) {
        showUI(eUI::UI_TreasureYJSDList,
               TreasureYJSDListUI::Args{.autouse = autouse(), .defineid = args_.defineid});
        close();
        return;
    }
    // This window stays open under the purchase window, so the player can confirm again after
    // buying.
    showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_JLD});
}
