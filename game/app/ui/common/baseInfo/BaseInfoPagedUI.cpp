#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>

namespace {

template <class T>
T* child(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, name);
}

// A path of steps below the root ("Panel_top//Label_name"); a missing node is logged.
template <class T>
T* seek(const engine::Node* root, std::string_view path) {
    return engine::ui::seek<T>(root, path);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
}

}  // namespace

BaseInfoPagedUI::BaseInfoPagedUI(std::string layout, int pageCount)
    : layout_(std::move(layout)),
      pageCount_(pageCount),
      pageStatus_(static_cast<std::size_t>(pageCount), true) {}

BaseInfoPagedUI::~BaseInfoPagedUI() {
    if (sourceTable_) {
        sourceTable_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void BaseInfoPagedUI::init(const UIArgs& args) {
    GameUI::init(args);
    askedPage_ = static_cast<int>(args.getOr<std::int64_t>(1, kFragmentPage));
    initData(args);
}

void BaseInfoPagedUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(layout_);
    if (!root) {
        return;
    }
    addCCNode(root);
    backdrop_ = dynamic_cast<engine::ui::Widget*>(root.get());
    content_ = child<engine::Node>(root.get(), "//Panel_Content");
    closeButton_ = child<engine::Node>(root.get(), "//Button_close");
    pageView_ = child<engine::ui::PageView>(root.get(), "//content_pageView");
    continueHint_ = child<engine::Node>(root.get(), "//Image_click_continue");
    for (int page = 1; page <= pageCount_; ++page) {
        const std::string number = std::to_string(page);
        pageControl_.push_back(child<engine::Node>(root.get(), "//Panel_icon_" + number));
        engine::Node* pageNode = child<engine::Node>(root.get(), "//Panel_page_" + number);
        pages_.push_back(pageNode == nullptr ? nullptr : pageNode->sharedPtr());
        pageStatus_[static_cast<std::size_t>(page - 1)] = keepPage(page);
    }
    alterPage();
    addCtrlEvent();
}

void BaseInfoPagedUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    refreshDisplayInfo();
    GlobalFun::AttachMsgBoxAni(content_);
}

void BaseInfoPagedUI::teardown() {
    if (sourceTable_) {
        sourceTable_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

bool BaseInfoPagedUI::pageRemains(int page) const {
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

int BaseInfoPagedUI::pageAtIndex(long index) const {
    const std::vector<int> pages = remainingPages();
    return index >= 0 && index < static_cast<long>(pages.size()) ? pages[static_cast<std::size_t>(index)] : 0;
}

void BaseInfoPagedUI::alterPage() {
    const std::vector<int> remaining = remainingPages();
    const auto asked = std::find(remaining.begin(), remaining.end(), askedPage_);
    pageIndex_ = asked == remaining.end() ? 1 : static_cast<int>(asked - remaining.begin()) + 1;
    realPageIndex_ = pageIndex_ - 1;
    enablePageControl_.clear();
    for (int page = 1; page <= pageCount_; ++page) {
        const auto slot = static_cast<std::size_t>(page - 1);
        engine::Node* pageNode = pages_[slot].get();
        if (!pageRemains(page)) {
            setPageControlStatus(pageControl_[slot], kUnable);
            if (pageView_ != nullptr && pageNode != nullptr) {
                pageView_->removePage(pageNode);
            }
            continue;
        }
        enablePageControl_.push_back(pageControl_[slot]);
        if (pageNode == nullptr) {
            continue;
        }
        if (page == kFragmentPage) {
            buildFragmentPage(*pageNode);
        } else {
            buildPage(page, *pageNode);
        }
    }
    // The page view lays its pages out when it next runs; the opening page is set after that, unanimated
    // and without a turn (no page-turn sound for opening).
    GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            if (pageView_ != nullptr) {
                pageView_->setCurrentPageIndex(realPageIndex_);
                UIExtends::setCurIndex(pageView_, realPageIndex_);
            }
            pagePlaced_ = true;
            updatePageControl(realPageIndex_);
        },
        0);
}

void BaseInfoPagedUI::addCtrlEvent() {
    GlobalFun::BindClickEventWithCtrl(dynamic_cast<engine::ui::Widget*>(closeButton_),
                                      [this] { closeWithAnimation(true); });
    UIExtends::onTouch(
        backdrop_,
        [this](const UIExtends::TouchEvent& event) {
            if (event.name == "ended" &&
                !GlobalFun::touchInNode(backdrop_->getTouchEndPosition(), content_)) {
                closeWithAnimation(false);
            }
        },
        true);
    if (frameNode) {
        GlobalFun::BindClickEvent(frameNode.get(), "//Button_left", [this] { scrollToNextPage(-1); });
        GlobalFun::BindClickEvent(frameNode.get(), "//Button_right", [this] { scrollToNextPage(1); });
    }
    UIExtends::onEvent(pageView_, [this](const UIExtends::PageEvent& event) {
        updatePageControl(event.target->getCurrentPageIndex());
    });
}

void BaseInfoPagedUI::refreshDisplayInfo() {
    // Once the page view is placed, a window shown again keeps the page the player turned to.
    const long shown =
        pagePlaced_ && pageView_ != nullptr ? pageView_->getCurrentPageIndex() : realPageIndex_;
    updatePageControl(shown);
    updatePageShowInfo();
    // The hint's blinking is started anew on each show, not stacked on the one already running.
    if (continueHint_ != nullptr) {
        continueHint_->stopAllActions();
        continueHint_->setOpacity(255);
    }
    GlobalFun::clickContinueAni(continueHint_);
    if (sourceTable_) {
        sourceTable_->reloadData();
    }
}

void BaseInfoPagedUI::updatePageShowInfo() {
    for (const int page : remainingPages()) {
        // No pages at all when the layout could not be loaded.
        const auto slot = static_cast<std::size_t>(page - 1);
        if (slot >= pages_.size() || pages_[slot] == nullptr) {
            continue;
        }
        if (page == kFragmentPage) {
            fillFragmentPage();
        } else {
            fillPage(page);
        }
    }
}

void BaseInfoPagedUI::setPageControlStatus(engine::Node* marker, int state) {
    if (marker == nullptr) {
        return;
    }
    const std::pair<const char*, int> parts[] = {
        {"Panel_icon_normal", kNormal}, {"Panel_icon_red", kCurrent}, {"Panel_icon_unable", kUnable}};
    for (const auto& [name, partState] : parts) {
        if (engine::Node* part = marker->getChildByName(name)) {
            part->setVisible(partState == state);
        }
    }
}

void BaseInfoPagedUI::updatePageControl(long index) {
    for (std::size_t position = 0; position < enablePageControl_.size(); ++position) {
        setPageControlStatus(enablePageControl_[position],
                             static_cast<long>(position) == index ? kCurrent : kNormal);
    }
}

void BaseInfoPagedUI::scrollToNextPage(int direction) {
    if (pageView_ == nullptr) {
        return;
    }
    const long target = pageView_->getCurrentPageIndex() + direction;
    if (target < 0 || target >= static_cast<long>(pageView_->getPageCount())) {
        return;
    }
    UIExtends::scrollToPageEx(pageView_, target, true);
}

void BaseInfoPagedUI::buildFragmentPage(engine::Node& pageNode) {
    fragmentPage_.icon = seek<engine::ui::ImageView>(&pageNode, "Panel_top//Image_icon");
    fragmentPage_.frame =
        seek<engine::ui::ImageView>(&pageNode, std::string("Panel_top//") + fragmentFrameName());
    fragmentPage_.background = seek<engine::ui::ImageView>(&pageNode, "Panel_top//Image_diban");
    fragmentPage_.type = seek<engine::ui::Text>(&pageNode, "Panel_top//Label_hurt_type");
    fragmentPage_.name = seek<engine::ui::Text>(&pageNode, "Panel_top//Label_name");
    fragmentPage_.count = seek<engine::ui::Text>(&pageNode, "Panel_top//Label_count_title_value");
    fragmentPage_.describe = seek<engine::ui::Text>(&pageNode, "Panel_top//Label_desc");
    if (engine::Node* model = child<engine::Node>(&pageNode, "//Panel_sub")) {
        sourceModel_ = model->clone();
        sourceModel_->setVisible(true);
        model->setVisible(false);
    }
    if (gotoData_.empty()) {
        return;
    }
    sourceTable_ = GlobalFun::addTableView(child<engine::Node>(&pageNode, "//Panel_Tailor"));
    if (sourceTable_) {
        sourceTable_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(this));
    }
    if (engine::Node* hint = child<engine::Node>(&pageNode, "//Label_empty_tip")) {
        hint->setVisible(false);
    }
}

void BaseInfoPagedUI::fillFragmentPage() {
    const FragmentShow show = fragmentShow();
    if (fragmentPage_.icon != nullptr) {
        UIExtends::setImage(fragmentPage_.icon, show.icon);
        GlobalFun::showFragment(fragmentPage_.icon, show.fragmentId, show.markRewardType);
    }
    if (fragmentPage_.background != nullptr) {
        fragmentPage_.background->loadTexture(baseinfo::qualityBackground(show.quality));
    }
    if (fragmentPage_.frame != nullptr) {
        GlobalFun::setFrameImg(fragmentPage_.frame, show.quality, show.frameKind);
    }
    setText(fragmentPage_.type, show.typeText);
    baseinfo::setQualityName(fragmentPage_.name, show.name, show.quality);
    setText(fragmentPage_.count, show.countText);
    setText(fragmentPage_.describe, show.describe);
}

std::size_t BaseInfoPagedUI::numberOfCellsInTableView(engine::ui::TableView*) {
    return gotoData_.size();
}

engine::Size BaseInfoPagedUI::cellSizeForTable(engine::ui::TableView*) {
    return sourceModel_ ? sourceModel_->getContentSize() : engine::Size{};
}

engine::ui::TableViewCell::Ptr BaseInfoPagedUI::tableCellAtIndex(engine::ui::TableView* table,
                                                                 std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        if (sourceModel_) {
            engine::Node::Ptr row = sourceModel_->clone();
            row->setPosition(0, 0);
            cell->addChild(row, 0, "row");
        }
    }
    if (engine::Node* row = cell->getChildByName("row"); row != nullptr && index < gotoData_.size()) {
        updateCellData(*row, index);
    }
    return cell;
}

void BaseInfoPagedUI::updateCellData(engine::Node& row, std::size_t index) {
    const TransitionManager::GetWayItem& source = gotoData_[index];
    if (auto* icon = child<engine::ui::ImageView>(&row, "//Image_icon")) {
        icon->loadTexture(source.icon);
    }
    setText(child<engine::ui::Text>(&row, "//Label_title"), source.title);
    setText(child<engine::ui::Text>(&row, "//Label_desc"), source.desc);
    if (engine::Node* lock = child<engine::Node>(&row, "//Image_lock")) {
        lock->setVisible(!source.isOpen);
    }
    auto* go = child<engine::ui::Widget>(&row, "//Button_go");
    if (go == nullptr) {
        return;
    }
    go->setVisible(source.isOpen);
    GlobalFun::BindClickEventWithCtrl(go, [this, index] { goTo(index); });
}

void BaseInfoPagedUI::goTo(std::size_t index) {
    if (index >= gotoData_.size()) {
        return;
    }
    const std::vector<std::int64_t> args = gotoData_[index].args;
    GlobalFun::closePopView();
    TransitionManager::jumpToUI(args);
    close();
}

void BaseInfoPagedUI::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell) {
    if (cell == nullptr || cell->getIdx() < 0 ||
        static_cast<std::size_t>(cell->getIdx()) >= gotoData_.size()) {
        return;
    }
    const TransitionManager::GetWayItem& source = gotoData_[static_cast<std::size_t>(cell->getIdx())];
    if (!source.isOpen) {
        return;
    }
    GlobalFun::closePopView();
    // The jump outlives this window when the pop-ups closed it.
    engine::Director::get().scheduler().scheduleOnce(
        [args = source.args] { TransitionManager::jumpToUI(args); }, 0);
}

void BaseInfoPagedUI::scrollViewDidScroll(engine::ui::TableView*) {}

void BaseInfoPagedUI::scrollViewDidZoom(engine::ui::TableView*) {}

void BaseInfoPagedUI::closeWithAnimation(bool byButton) {
    if (closing_) {
        return;
    }
    closing_ = true;
    if (content_ == nullptr) {
        close();
        if (byButton) {
            onClosedByButton();
        }
        return;
    }
    std::function<void()> after;
    if (byButton) {
        after = [weak = weak_from_this()] {
            if (const auto window = std::static_pointer_cast<BaseInfoPagedUI>(weak.lock())) {
                window->onClosedByButton();
            }
        };
    }
    GlobalFun::closeMsgBoxAni(this, content_, std::move(after));
}
