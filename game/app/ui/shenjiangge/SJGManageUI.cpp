/*
 * Hosts the forging page and the bag page behind two tabs of one window. The page asked for is
 * fixed at init, build sets up the tabs and hides a closed one, and onShow selects the page. A
 * page's panel is made the first time its tab is chosen and from then on only shown, hidden and
 * refreshed.
 */
#include "app/ui/shenjiangge/SJGManageUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/shenjiangge/ShenJiangGeMainUI.h"
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"
#include "app/ui/shenjiangge/hunBingBagUI.h"

HG_REGISTER_WINDOW(SJGManageUI);

namespace {

bool forgedItemHeld() {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ShenJiangGeMainUI::kForgedItem) > 0;
}

}  // namespace

void SJGManageUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    // Any value but 2 means the first page, so 0 or 7 opens forging.
    page_ = readArgs<Args>(uiArgs).page == 2 ? 2 : 1;
}

void SJGManageUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    binder.onClick("//Button_return", [this] { pressReturn(); });
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 2; ++tab) {
        auto* button = binder.need<engine::ui::Button>("//Button_tab" + std::to_string(tab));
        WidgetBinder part = binderFor(*button, "tab " + std::to_string(tab));
        buttons.push_back({button, part.need<engine::Node>("//Image_check"),
                           part.need<engine::Node>("//Image_uncheck"), part.need<engine::Node>("//Image_red"),
                           part.need<engine::Node>("//Image_disable")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    // Read without a check because this class's onStatusEvent returns a list in every case; entry
    // 0 belongs to tab 1 and entry 1 to tab 2.
    const std::vector<bool> open = *onStatusEvent();
    for (int tab = 1; tab <= 2; ++tab) {
        // The starting page keeps its tab even if its function is closed; only the other one can
        // be hidden.
        if (tab != page_) {
            tabs_->getBtn(tab)->setVisible(open[static_cast<std::size_t>(tab - 1)]);
        }
    }
}

void SJGManageUI::teardown() {
    // The panels were created with a reference to this window, so they are released with it.
    forging_.reset();
    bag_.reset();
}

void SJGManageUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    tabs_->setShowPage(page_);
}

std::optional<std::vector<bool>> SJGManageUI::onStatusEvent() {
    return std::vector<bool>{GlobalFun::funcIsOpen(kForgingFunction), GlobalFun::funcIsOpen(kBagFunction)};
}

std::optional<bool> SJGManageUI::onRedPoineEvent(int index) {
    return index == 1 ? forgedItemHeld() : FeatureServices::get().fragmentsComposable(ItemShowType::soulwpsp);
}

void SJGManageUI::onFuncEvent(int index) {
    page_ = index == 2 ? 2 : 1;
    const auto place = [this](engine::Node* root) {
        root->setContentSize(widgets_->content->getContentSize());
        widgets_->content->addChild(root->sharedPtr());
    };
    // An existing panel is reused, so returning to a tab does not build it or attach its root
    // again.
    if (page_ == 1 && !forging_) {
        forging_ = ShenJiangGeMainUI::create(*this);
        place(forging_->getRootCtrl());
    } else if (page_ == 2 && !bag_) {
        bag_ = hunBingBagUI::create(*this);
        place(bag_->getRootCtrl());
    }
    // The other page may not have been opened yet, hence the test before each visibility change.
    if (forging_) {
        forging_->getRootCtrl()->setVisible(page_ == 1);
    }
    if (bag_) {
        bag_->getRootCtrl()->setVisible(page_ == 2);
    }
    // The chosen page's panel exists by now, and it is refreshed on each selection, not just the
    // first.
    if (page_ == 1) {
        forging_->updatePanelUI();
    } else {
        bag_->updatePanelUI();
    }
}

void SJGManageUI::pressReturn() {
    shenJiangGeRedPoint();
    close();
}
