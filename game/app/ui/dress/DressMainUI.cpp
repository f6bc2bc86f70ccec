/*
 * Runs the outfit hub: it turns a tab touch or a DRESS_UPDATE_PAGE request into the right child
 * window and tells that window which page to draw. Both ways meet in selectPage, which opens the
 * child, records the page, lights the tab and sends DRESS_NOTIFY_PAGETYPE. The outfit model is
 * refreshed on every show, and closing the hub closes both child windows.
 */
#include "app/ui/dress/DressMainUI.h"

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressWindowIds.h"

HG_REGISTER_WINDOW(DressMainUI);

namespace {
constexpr int kDressTopBarStyle = 1;
}  // namespace

void DressMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::DRESS_UPDATE_PAGE& asked) { selectPage(asked.page); });
}

void DressMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .back = binder.onClickRef<engine::ui::Widget>("//Button_back", [this] { close(); }),
    };
    std::vector<CheckPageBtn> buttons;
    // Tabs count from 1, as in the layout names CheckBox_1 to CheckBox_5, and the same numbers
    // serve as page numbers everywhere else.
    for (int tab = 1; tab <= kTabs; ++tab) {
        auto* button = binder.need<engine::ui::Widget>("//CheckBox_" + std::to_string(tab));
        WidgetBinder part = binderFor(*button, "tab " + std::to_string(tab));
        buttons.push_back({button, part.need<engine::Node>("//Label_check"),
                           part.need<engine::Node>("//Label_uncheck"), nullptr,
                           part.need<engine::Node>("//Label_disable")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
}

void DressMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kDressTopBarStyle, false);
    DressData::get().refreshData();
}

std::optional<std::vector<bool>> DressMainUI::onStatusEvent() {
    return std::vector<bool>{true, true, true, true};
}

void DressMainUI::onFuncEvent(int index) {
    // Ignores the report that selectPage causes itself through setShowPage.
    if (selecting_) {
        return;
    }
    // A touch on the chosen tab changes nothing.
    if (index != pageIndex_) {
        selectPage(index);
    }
}

void DressMainUI::selectPage(int page) {
    // Page requests also come in by event, so a number outside 1 to 5 is dropped here and the
    // current tab stays.
    if (page < 1 || page > kTabs) {
        return;
    }
    // Opens the outfit window only when coming from a page that does not use it. From the initial
    // 0 or from 4 to page 2 it is shown; from 1 to 2 it is already there and just gets the notice
    // below.
    if (isOutfitPage(page) && !isOutfitPage(pageIndex_)) {
        showUI(eUI::UI_Dress);
    } else if (page == 4) {
        showUI(eUI::UI_Atlas);
    }
    // The page and the flag are set before the tab group is told, so a report coming back from
    // setShowPage cannot start a second selection.
    pageIndex_ = page;
    selecting_ = true;
    tabs_->setShowPage(page);
    selecting_ = false;
    // Goes out last: a child window shown just above registers for this notice in its init and
    // would miss an earlier one.
    EventManager::sendEvent(evt::DRESS_NOTIFY_PAGETYPE{page});
}

void DressMainUI::teardown() {
    if (GameScene* scene = getScene()) {
        scene->closeUI(eUI::UI_Dress);
        scene->closeUI(eUI::UI_Atlas);
    }
}
