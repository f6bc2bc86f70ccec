/*
 * Runs a tabbed frame in which each tab number stands for a separate window. A page request goes
 * to the tab control, while `onFuncEvent` records the tab, opens its window and sends out an empty
 * selection. Tab numbers count from 1 throughout, but the window table counts from 0.
 */
#include "app/ui/recuperation/RecoverMainUI.h"

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecycleData.h"

#include <string>
#include <vector>

HG_REGISTER_WINDOW(RecoverMainUI);

void RecoverMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&RecoverMainUI::updatePageByIndex>();
}

void RecoverMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
    };
    binder.onClick("//Button_back", [this] {
        showUI(eUI::UI_Main);
        close();
    });
    // Slot 0 of the vector holds tab 1, so the push order has to follow the numbers in the widget
    // names.
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= kTabCount; ++tab) {
        const std::string n = std::to_string(tab);
        buttons.push_back(CheckPageBtn{.btn = binder.need<engine::ui::Widget>("//Button_tab" + n),
                                       .check = binder.need<engine::Node>("//Text_check" + n),
                                       .uncheck = binder.need<engine::Node>("//Text_uncheck" + n),
                                       .redPoint = binder.need<engine::Node>("//Image_redPoint" + n)});
    }
    checkBtn_ = CheckPageUI::create(this, std::move(buttons));
}

void RecoverMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

void RecoverMainUI::updatePageByIndex(const evt::HUISHOU_UPDATE_MAINPAGE& page) {
    // Pages 0 and 14 are dropped, as is the tab already recorded. Before the first tab
    // `pageIndex_` is empty and equals no page, so the first valid request passes.
    if (page.page < 1 || page.page > kTabCount || pageIndex_ == page.page) {
        return;
    }
    checkBtn_->setShowPage(page.page);
}

void RecoverMainUI::onFuncEvent(int index) {
    // `index` must be 1 to 13, because `index - 1` subscripts the table: tab 13 opens slot 12.
    pageIndex_ = index;
    showUI(kTabWindows[static_cast<std::size_t>(index - 1)]);
    setTopInSameType();
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleSelection{}, std::nullopt});
}

std::optional<bool> RecoverMainUI::onRedPoineEvent(int index) {
    if (index == 1) {
        return RecycleData::checkWJFJIsMeetDemand();
    }
    if (index == 2) {
        return RecycleData::checkZBFJIsMeetDemand();
    }
    return false;
}

void RecoverMainUI::teardown() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    for (const WindowId tab : kTabWindows) {
        if (scene->getUI(tab) != nullptr) {
            scene->hideUI(tab);
        }
    }
}
