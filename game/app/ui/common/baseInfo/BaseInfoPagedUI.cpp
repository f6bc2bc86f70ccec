/*
 * Drives a pop-up window whose pages sit in a page view, while a subclass decides through virtual
 * calls which pages stay and what they show. init() reads the request and lets the subclass load
 * its data, build() binds the layout and drops the pages keepPage() refuses, and onShow() fills
 * the remaining ones. Two numberings run side by side: page numbers from 1, fixed by the layout,
 * and positions from 0 among the remaining pages, which the page view and markers use. The
 * fragment page is handled here, including its table of sources, whose rows lead to other screens.
 */
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <any>

// pageStatus_ starts all true, so every page in range counts as remaining until build() has asked
// keepPage().
BaseInfoPagedUI::BaseInfoPagedUI(std::string layout, int pageCount)
    : layout_(std::move(layout)),
      pageCount_(pageCount),
      pageStatus_(static_cast<std::size_t>(pageCount), true) {}

BaseInfoPagedUI::~BaseInfoPagedUI() {
    // The table's callbacks capture this window, so they are detached here as well as in
    // teardown(), in case the table is still held elsewhere when the window goes. sourceTable_
    // stays null when there were no sources to list.
    if (sourceTable_) {
        sourceTable_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void BaseInfoPagedUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    askedPage_ = request.page;
    // Must come before build(): keepPage(), the page builders and the test for an empty gotoData_
    // all run there and rely on the data loaded here.
    initData(request.defineid);
}

void BaseInfoPagedUI::build() {
    WidgetBinder binder = bindLayout(layout_);
    // Some layouts are the panel themselves.
    auto* rootPanel = dynamic_cast<engine::ui::Widget*>(&binder.root());
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .backdrop = rootPanel != nullptr ? *rootPanel : binder.ref<engine::ui::Widget>("//Panel_Root"),
        .close = binder.ref<engine::ui::Widget>("//Button_close"),
        .pageView = binder.ref<engine::ui::PageView>("//content_pageView"),
        .continueHint = binder.ref<engine::Node>("//Image_click_continue"),
        .fragmentPage = std::nullopt,
    };
    for (int page = 1; page <= pageCount_; ++page) {
        const std::string number = std::to_string(page);
        // Each marker gets its own binder because the three state nodes carry the same names under
        // every marker.
        WidgetBinder marker =
            binderFor(*binder.need<engine::Node>("//Panel_icon_" + number), layout_ + " marker " + number);
        pageControl_.push_back(Marker{.normal = marker.ref<engine::Node>("Panel_icon_normal"),
                                      .current = marker.ref<engine::Node>("Panel_icon_red"),
                                      .unable = marker.ref<engine::Node>("Panel_icon_unable")});
        // The shared pointer keeps the page node alive after alterPage() takes it out of the page
        // view.
        pages_.push_back(binder.need<engine::Node>("//Panel_page_" + number)->sharedPtr());
        pageStatus_[static_cast<std::size_t>(page - 1)] = keepPage(page);
    }
    // Runs after the loop because it needs the status of every page to turn the asked page into a
    // position.
    alterPage(binder);
    addCtrlEvent(binder);
}

void BaseInfoPagedUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    refreshDisplayInfo();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void BaseInfoPagedUI::teardown() {
    if (sourceTable_) {
        sourceTable_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

bool BaseInfoPagedUI::pageRemains(int page) const {
    // The range is tested before the subscript, so any number may be passed; one outside 1 to
    // pageCount_ simply does not remain.
    return page >= 1 && page <= pageCount_ && pageStatus_[static_cast<std::size_t>(page - 1)];
}

std::vector<int> BaseInfoPagedUI::remainingPages() const {
    std::vector<int> pages;
    for (int page = 1; page <= pageCount_; ++page) {
        if (pageRemains(page)) {
            pages.push_back(page);
        }
    }
    return pages;
}

// Turns a page view position into a page number. With pages 1, 3 and 4 remaining, index 1 gives 3,
// while index 3 gives 0, which is no page since numbering starts at 1.
int BaseInfoPagedUI::pageAtIndex(long index) const {
    const std::vector<int> pages = remainingPages();
    return index >= 0 && index < static_cast<long>(pages.size()) ? pages[static_cast<std::size_t>(index)] : 0;
}

void BaseInfoPagedUI::alterPage(WidgetBinder& binder) {
    const std::vector<int> remaining = remainingPages();
    const auto asked = std::find(remaining.begin(), remaining.end(), askedPage_);
    // pageIndex_ counts from 1 among the remaining pages and realPageIndex_ from 0. With pages 2,
    // 3 and 4 remaining and 3 asked for, they become 2 and 1. A page that was dropped or does not
    // exist falls back to the first remaining one.
    pageIndex_ = asked == remaining.end() ? 1 : static_cast<int>(asked - remaining.begin()) + 1;
    realPageIndex_ = pageIndex_ - 1;
    enablePageControl_.clear();
    for (int page = 1; page <= pageCount_; ++page) {
        const auto slot = static_cast<std::size_t>(page - 1);
        engine::Node& pageNode = *pages_[slot];
        if (!pageRemains(page)) {
            setPageControlStatus(pageControl_[slot], kUnable);
            // Removing the node makes the page view's indices agree with the positions in
            // remainingPages() and enablePageControl_. A dropped page is neither bound nor built,
            // so its widgets must not be used later.
            widgets_->pageView->removePage(&pageNode);
            continue;
        }
        enablePageControl_.push_back(pageControl_[slot]);
        WidgetBinder pageBinder = binderFor(pageNode, binder.layout() + " page " + std::to_string(page));
        if (page == kFragmentPage) {
            buildFragmentPage(pageBinder);
        } else {
            buildPage(page, pageBinder);
        }
    }
    // The page view lays its pages out when it next runs; the opening page is set after that, unanimated
    // and without a turn (no page-turn sound for opening).
    GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            widgets_->pageView->setCurrentPageIndex(realPageIndex_);
            UIExtends::setCurIndex(widgets_->pageView, realPageIndex_);
            // From here on refreshDisplayInfo() trusts the page view's own index; before this it
            // would not yet be the opening page.
            pagePlaced_ = true;
            updatePageControl(realPageIndex_);
        },
        0);
}

void BaseInfoPagedUI::addCtrlEvent(WidgetBinder& binder) {
    GlobalFun::BindClickEventWithCtrl(widgets_->close, [this] { closeWithAnimation(true); });
    UIExtends::onTouch(
        widgets_->backdrop,
        [this](const UIExtends::TouchEvent& event) {
            // Closes when the touch is released outside the content panel; a release inside it
            // leaves the window open. This way of closing passes false, so onClosedByButton() is
            // not called.
            if (event.name == "ended" &&
                !GlobalFun::touchInNode(widgets_->backdrop->getTouchEndPosition(), widgets_->content)) {
                closeWithAnimation(false);
            }
        },
        true);
    binder.onClick("//Button_left", [this] { scrollToNextPage(-1); });
    binder.onClick("//Button_right", [this] { scrollToNextPage(1); });
    UIExtends::onEvent(widgets_->pageView, [this](const UIExtends::PageEvent& event) {
        updatePageControl(event.target->getCurrentPageIndex());
    });
}

void BaseInfoPagedUI::refreshDisplayInfo() {
    // Once the page view is placed, a window shown again keeps the page the player turned to.
    const long shown = pagePlaced_ ? widgets_->pageView->getCurrentPageIndex() : realPageIndex_;
    updatePageControl(shown);
    // Fills all remaining pages at once, not just the visible one, so turning a page needs to
    // update only the markers.
    updatePageShowInfo();
    // The hint's blinking is started anew on each show, not stacked on the one already running.
    widgets_->continueHint->stopAllActions();
    // Stopping the blink midway can leave the hint partly faded, so full opacity is restored
    // before it starts again.
    widgets_->continueHint->setOpacity(255);
    GlobalFun::clickContinueAni(widgets_->continueHint);
    if (sourceTable_) {
        sourceTable_->reloadData();
    }
}

void BaseInfoPagedUI::updatePageShowInfo() {
    for (const int page : remainingPages()) {
        if (page == kFragmentPage) {
            fillFragmentPage();
        } else {
            fillPage(page);
        }
    }
}

// Shows one of the marker's three nodes and hides the other two, so a marker never displays two
// states at once.
void BaseInfoPagedUI::setPageControlStatus(const Marker& marker, int state) {
    marker.normal->setVisible(state == kNormal);
    marker.current->setVisible(state == kCurrent);
    marker.unable->setVisible(state == kUnable);
}

// The index is a position among the remaining pages, not a page number: with pages 2, 3 and 4
// left, index 1 lights the marker of page 3. Markers of dropped pages are not in
// enablePageControl_ and keep their unable state.
void BaseInfoPagedUI::updatePageControl(long index) {
    for (std::size_t position = 0; position < enablePageControl_.size(); ++position) {
        setPageControlStatus(enablePageControl_[position],
                             static_cast<long>(position) == index ? kCurrent : kNormal);
    }
}

void BaseInfoPagedUI::scrollToNextPage(int direction) {
    const long target = widgets_->pageView->getCurrentPageIndex() + direction;
    // There is no wrapping round: with three pages, a step of 1 from index 2 gives 3 and is
    // ignored, as is a step of -1 from index 0.
    if (target < 0 || target >= static_cast<long>(widgets_->pageView->getPageCount())) {
        return;
    }
    UIExtends::scrollToPageEx(widgets_->pageView, target, true);
}

void BaseInfoPagedUI::buildFragmentPage(WidgetBinder& page) {
    widgets_->fragmentPage = FragmentPage{
        .icon = page.ref<engine::ui::ImageView>("Panel_top//Image_icon"),
        .frame = page.ref<engine::ui::ImageView>(std::string("Panel_top//") + fragmentFrameName()),
        .background = page.ref<engine::ui::ImageView>("Panel_top//Image_diban"),
        .type = page.ref<engine::ui::Text>("Panel_top//Label_hurt_type"),
        .name = page.ref<engine::ui::Text>("Panel_top//Label_name"),
        .count = page.ref<engine::ui::Text>("Panel_top//Label_count_title_value"),
        .describe = page.ref<engine::ui::Text>("Panel_top//Label_desc"),
    };
    engine::Node* model = page.need<engine::Node>("//Panel_sub");
    // The row template is cloned while the original stays in the page, hidden; the table's cells
    // are made from the clone, which is therefore set visible.
    sourceModel_ = model->clone();
    sourceModel_->setVisible(true);
    model->setVisible(false);
    // Without sources no table is made and the empty tip keeps the state the layout gave it. The
    // choice is made once, at build time, which is why other methods test sourceTable_ before
    // using it.
    if (gotoData_.empty()) {
        return;
    }
    sourceTable_ = GlobalFun::addTableView(page.need<engine::Node>("//Panel_Tailor"));
    sourceTable_->setDelegate(CellTable<SourceRow>::of(
        *this, layout_ + " source row", *sourceModel_,
        {.count = [this] { return gotoData_.size(); },
         .bind =
             [](WidgetBinder& binder) {
                 binder.root().setName("row");
                 return SourceRow{.icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
                                  .title = binder.ref<engine::ui::Text>("//Label_title"),
                                  .describe = binder.ref<engine::ui::Text>("//Label_desc"),
                                  .lock = binder.ref<engine::Node>("//Image_lock"),
                                  .go = binder.ref<engine::ui::Widget>("//Button_go")};
             },
         .fill = [this](SourceRow& row, std::size_t index) { updateCellData(row, index); },
         .touched = [this](SourceRow&, std::size_t index) { touchSource(index); }}));
    page.need<engine::Node>("//Label_empty_tip")->setVisible(false);
}

void BaseInfoPagedUI::fillFragmentPage() {
    const FragmentShow show = fragmentShow();
    if (!widgets_->fragmentPage) {
        return;
    }
    const FragmentPage& fragment = *widgets_->fragmentPage;
    UIExtends::setImage(fragment.icon, show.icon);
    GlobalFun::showFragment(fragment.icon, show.fragmentId, show.markRewardType);
    fragment.background->loadTexture(baseinfo::qualityBackground(show.quality));
    GlobalFun::setFrameImg(fragment.frame, show.quality, show.frameKind);
    fragment.type->setString(show.typeText);
    baseinfo::setQualityName(fragment.name, show.name, show.quality);
    fragment.count->setString(show.countText);
    fragment.describe->setString(show.describe);
}

void BaseInfoPagedUI::updateCellData(const SourceRow& row, std::size_t index) {
    const TransitionManager::GetWayItem& source = gotoData_[index];
    row.icon->loadTexture(source.icon);
    row.title->setString(source.title);
    row.describe->setString(source.desc);
    row.lock->setVisible(!source.isOpen);
    row.go->setVisible(source.isOpen);
    // Bound at each fill because the handler captures the index, and a cell may come to show a
    // different source.
    GlobalFun::BindClickEventWithCtrl(row.go, [this, index] { goTo(index); });
}

void BaseInfoPagedUI::goTo(std::size_t index) {
    if (index >= gotoData_.size()) {
        return;
    }
    // Copied so that the jump does not read gotoData_ after the pop-ups have been closed.
    const std::vector<std::int64_t> args = gotoData_[index].args;
    GlobalFun::closePopView();
    TransitionManager::jumpToUI(args);
    close();
}

void BaseInfoPagedUI::touchSource(std::size_t index) {
    if (index >= gotoData_.size()) {
        return;
    }
    const TransitionManager::GetWayItem& source = gotoData_[index];
    // A tap on a locked source does nothing, in line with updateCellData(), which shows the lock
    // and hides the go button for it.
    if (!source.isOpen) {
        return;
    }
    GlobalFun::closePopView();
    // The jump outlives this window when the pop-ups closed it.
    engine::Director::get().scheduler().scheduleOnce(
        [args = source.args] { TransitionManager::jumpToUI(args); }, 0);
}

void BaseInfoPagedUI::closeWithAnimation(bool byButton) {
    // Further taps during the closing animation are ignored, so it is started once and the
    // callback is not queued twice.
    if (closing_) {
        return;
    }
    closing_ = true;
    std::function<void()> after;
    if (byButton) {
        // The callback runs after the animation, when the window may already be gone; the weak
        // pointer lets it do nothing in that case instead of keeping the window alive.
        after = [weak = weak_from_this()] {
            if (const auto window = std::static_pointer_cast<BaseInfoPagedUI>(weak.lock())) {
                window->onClosedByButton();
            }
        };
    }
    GlobalFun::closeMsgBoxAni(this, widgets_->content, std::move(after));
}
