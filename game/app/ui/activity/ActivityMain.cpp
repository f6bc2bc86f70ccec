/*
 * Runs the activity window: a strip of icons on top and a page view below, filled by the
 * activities themselves in answer to events. Entries and icons pair by position, counted from 1,
 * while pages are requested when their activity or a neighbour is selected and so have indexes of
 * their own, counted from 0. A tap or a swipe changes the selection, the page view reports the
 * turn, and the entry that comes into view is announced and has its neighbours requested. Closing
 * the window clears the icons, pages, entries and selection state.
 */
#include "app/ui/activity/ActivityMain.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/common/TopBarUI.h"

#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(ActivityMain);

namespace {

using ActivityHelpers::pool;

// Kinds whose icon art is drawn at its own size rather than the template's.
bool keepsOwnIconSize(std::int64_t kind) {
    return kind == toInt(ActivityType::MonsterTreasure) || kind == toInt(ActivityType::TeQuanTouZi) ||
           kind == toInt(ActivityType::OpenServerLv);
}

void loadActivityMain() {
    // The pool (with the common-activity renderer it needs) and the messages exist before any page.
    ModuleRegistry::require("app/ui/activity/ActivityDataPool");
    ModuleRegistry::require("app/ui/activity/ActivityMsg");
}

// What the miss lines of the activity icons name.
constexpr const char* kIconCell = "activity icon";

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityMain", loadActivityMain);

// The handlers are registered before ACTIVITY_LOADINFO and ACTIVITY_INIT go out, because the
// answers come back through them.
void ActivityMain::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .strip = binder.ref<engine::ui::ScrollView>("Panel_head//ScrollView_top"),
        .iconTemplate = binder.ref<engine::ui::Widget>("//Panel_model"),
        .pageView = binder.ref<engine::ui::PageView>("//Panel_pageView"),
        .statusBar = binder.ref<engine::Node>("//ProjectNode_2"),
    };
    // The template serves only as a source for copies; addIcon makes the copies visible.
    widgets_->iconTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_->pageView->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        onTurn(view->getCurrentPageIndex(), view->getTurnSource() == engine::ui::PageTurnSource::Drag);
    });

    registEvent([this](const evt::ACTIVITY_ADDICON& add) { addIcon(add.id, add.icon, add.caption); }, this);
    registEvent([this](const evt::ACTIVITY_ADDPANEL& add) { addPanel(add.id, add.page); }, this);
    registEvent([this](const evt::ACTIVITY_SHOWTIP& tip) { showTip(tip.id, tip.shown); }, this);
    registEvent([this](const evt::ACTIVITY_OPENACT& open) { openAct(open.activity); }, this);

    EventManager::sendEvent(EVT::ACTIVITY_LOADINFO);
    pool().checkCommenActTip();
    pool().sortEvent();
    // Copied: an owner answering ACTIVITY_INIT may touch the list.
    const std::vector<ActivityListEntry> list = pool().getActivityList();
    for (const ActivityListEntry& item : list) {
        Entry entry;
        entry.id = item.id;
        entry.kind = item.actType;
        // The entry must be in the list before ACTIVITY_INIT is sent: addIcon, run by the answer,
        // looks up the entry at its own position to learn the kind.
        entries_.push_back(std::move(entry));
        EventManager::sendEvent(evt::ACTIVITY_INIT{item.id});
    }
    // An activity that adds no icon, or adds two, shifts the icons after it against their entries,
    // and a tap would then select the wrong activity.
    if (icons_.size() != entries_.size()) {
        engine::log::error("activity window: {} entries but {} icons; icons pair with entries by position",
                           entries_.size(), icons_.size());
    }
    pool().clearActivationList();
}

// Applies the tip marks held by the pool, since addIcon creates its icons with the mark hidden.
void ActivityMain::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    for (const ActivityListEntry& item : pool().getActivityList()) {
        showTip(item.id, item.tip);
    }
    TopBarUI::entrance(widgets_->statusBar, this, kTopBarStyle, false);
}

void ActivityMain::onHide() {
    EventManager::sendEvent(EVT::ACTIVITY_ONHIDE);
}

// ACTIVITY_CLOSE goes out while icons and pages are still in place, so its receivers can still
// reach them.
void ActivityMain::teardown() {
    EventManager::sendEvent(EVT::ACTIVITY_CLOSE);
    g_cleanActMgr();
    for (const Icon& icon : icons_) {
        icon.node->removeFromParent();
    }
    icons_.clear();
    widgets_->pageView->removeAllPages();
    entries_.clear();
    resetState();
}

// `selected_` and `target_` are positions from 1, so 0 means none; `current_` is a page index,
// where 0 is the first page.
void ActivityMain::resetState() {
    current_ = 0;
    target_ = 0;
    selected_ = 0;
    tapTurn_ = false;
    freshPage_ = false;
    keepTurn_ = false;
}

// The pool works out the quote; this only converts its integer totals to the doubles that
// PurchaseQuote holds. The extras play no part.
PurchaseQuote ActivityMain::calPrice(std::int64_t count, const PurchaseExtras&) {
    const ActivityExchangeQuote quote = pool().getPrice(count);
    PurchaseQuote result{.count = quote.count, .totals = {}};
    for (const std::int64_t total : quote.totals) {
        result.totals.push_back(static_cast<double>(total));
    }
    return result;
}

void ActivityMain::purchase(std::int64_t count, const PurchaseExtras&) {
    pool().exchangeEvent(count);
}

// Positions count from 1; 0, which stands for no selection, and positions past the end give null.
engine::ui::Widget* ActivityMain::icon(std::size_t position) const {
    return position >= 1 && position <= icons_.size() ? icons_[position - 1].node.get() : nullptr;
}

// Finds the icon through the tag that addIcon set, so both places must narrow the id to int in the
// same way.
ActivityMain::Icon* ActivityMain::iconById(std::int64_t id) {
    for (Icon& icon : icons_) {
        if (icon.node->getTag() == static_cast<int>(id)) {
            return &icon;
        }
    }
    return nullptr;
}

// Copies the template and places the copy after the existing icons: the third one stands at twice
// the template's width. Its position also decides which entry it belongs to, so icons have to
// arrive in the order of the entries.
void ActivityMain::addIcon(std::int64_t id, std::int64_t iconNumber, const std::string& caption) {
    auto icon = engine::ui::cloneAs<engine::ui::Widget>(*widgets_->iconTemplate);
    if (!icon) {
        engine::log::error("activity window: the icon template cannot be copied; {} gets no icon", id);
        return;
    }
    const std::size_t position = icons_.size() + 1;
    icon->setTag(static_cast<int>(id));
    icon->setVisible(true);
    const float width = widgets_->iconTemplate->getContentSize().width;
    icon->setPosition({static_cast<float>(position - 1) * width, 0});
    widgets_->strip->addChild(icon);
    WidgetBinder bind = binderFor(*icon, kIconCell);
    icons_.push_back({icon, bind.maybeRef<engine::Node>("Image_sel"),
                      bind.maybeRef<engine::Node>("Image_tip"), bind.maybeRef<engine::Node>("Image_new")});
    const Icon& made = icons_.back();
    const float needed = static_cast<float>(icons_.size()) * width;
    const engine::Size inner = widgets_->strip->getInnerContainerSize();
    // The inner area only grows, so a strip with few icons keeps the width the layout gave it.
    if (needed > inner.width) {
        widgets_->strip->setInnerContainerSize({needed, inner.height});
    }

    const Entry* entry = position <= entries_.size() ? &entries_[position - 1] : nullptr;
    if (auto* image = bind.maybe<engine::ui::ImageView>("Image_icon")) {
        image->loadTexture("icon/activity/" + std::to_string(iconNumber) + ".png");
        image->ignoreContentAdaptWithSize(entry != nullptr && keepsOwnIconSize(entry->kind));
        image->setTouchEnabled(true);
        // The click keeps the position, not the id, so icons and entries must not be reordered
        // while the window is built.
        image->addClickEventListener([this, position](engine::ui::Widget*) { select(position); });
    } else {
        engine::log::error("activity window: the icon template has no Image_icon");
    }
    for (const std::optional<WidgetRef<engine::Node>>& mark : {made.selected, made.tip}) {
        if (mark) {
            (*mark)->setVisible(false);
        }
    }
    if (made.fresh) {
        (*made.fresh)->setVisible(pool().getNew(id));
    }
    if (auto* name = bind.maybe<engine::ui::Text>("Text_name")) {
        name->setString(caption);
        name->enableOutline({0, 0, 0, 255});
    }
}

void ActivityMain::showTip(std::int64_t id, bool shown) {
    if (Icon* icon = iconById(id); icon != nullptr && icon->tip) {
        (*icon->tip)->setVisible(shown);
    }
}

// With `selected_` at 0 no position matches and the marks are all hidden.
void ActivityMain::showSelection() {
    for (std::size_t k = 1; k <= icons_.size(); ++k) {
        if (const auto& mark = icons_[k - 1].selected) {
            (*mark)->setVisible(k == selected_);
        }
    }
}

// Marks the icon at once, then either turns to the page the entry already has or asks for it, in
// which case addPanel does the turning when the page arrives. A position outside the entries
// changes nothing.
void ActivityMain::select(std::size_t position) {
    if (position < 1 || position > entries_.size()) {
        return;
    }
    const Entry& entry = entries_[position - 1];
    if (position <= icons_.size() && icons_[position - 1].fresh) {
        (*icons_[position - 1].fresh)->setVisible(false);
    }
    pool().touchNew(entry.id);
    selected_ = position;
    showSelection();
    tapTurn_ = true;
    if (entry.page) {
        freshPage_ = false;
        // The turn runs later as an action. By then the page may be gone, hence the weak pointer,
        // or may have moved through an insertion, hence the index is looked up when the action
        // runs.
        std::weak_ptr<engine::Node> page = entry.page;
        frameNode->runAction(engine::CallFunc::create([this, page] {
            const engine::Node::Ptr held = page.lock();
            const auto& pages = widgets_->pageView->getPages();
            const auto found = std::find(pages.begin(), pages.end(), held);
            if (held && found != pages.end()) {
                widgets_->pageView->turnToPage(static_cast<long>(found - pages.begin()));
            }
        }));
        return;
    }
    // Makes onTurn bring the page into view even if its index equals `current_`. The first page of
    // a new window needs this: it arrives at index 0 while `current_` is already 0.
    freshPage_ = true;
    requestPage(position - 1);
    requestPage(position + 1);
    // Set after the neighbours are requested, because a neighbour inserted ahead of the page in
    // view makes addPanel clear `target_`. Set earlier, it could be lost before the wanted page
    // arrives.
    target_ = position;
    requestPage(position);
}

void ActivityMain::openAct(std::int64_t id) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries_.end()) {
        engine::log::info("activity window: {} is not in the activity list; nothing is selected", id);
        return;
    }
    select(static_cast<std::size_t>(found - entries_.begin()) + 1);
    scrollStripToSelected();
}

// Out-of-range positions are ignored, so callers can ask for position - 1 and position + 1 at
// either end of the list. An entry that has its page is not asked again.
void ActivityMain::requestPage(std::size_t position) {
    if (position < 1 || position > entries_.size() || entries_[position - 1].page) {
        return;
    }
    EventManager::sendEvent(evt::ACTIVITY_INITPANEL{entries_[position - 1].id});
}

// Puts the page where the order of the entries wants it, whatever order pages arrive in, and turns
// to it if it is the awaited one. An empty page, an unknown id and a second page for the same
// entry are dropped.
void ActivityMain::addPanel(std::int64_t id, const engine::Node::Ptr& page) {
    if (!page) {
        return;
    }
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries_.end()) {
        engine::log::error("activity window: a page for {}, which has no entry, is dropped", id);
        return;
    }
    if (found->page) {
        return;
    }
    // The index is the number of pages held by earlier entries. If entries 2 and 5 have pages and
    // the page of entry 4 arrives, it goes to index 1 and the page of entry 5 moves to index 2.
    const auto before = static_cast<std::size_t>(
        std::count_if(entries_.begin(), found, [](const Entry& e) { return e.page != nullptr; }));
    const std::size_t position = static_cast<std::size_t>(found - entries_.begin()) + 1;
    found->page = page;
    page->setTag(static_cast<int>(position));

    // Read before the insertion, because the branch below needs the index the visible page had
    // until then.
    const long inView = widgets_->pageView->getCurrentPageIndex();
    if (widgets_->pageView->getPageCount() <= before) {
        widgets_->pageView->addPage(page);
        recomputePageIndexes();
        if (position == target_) {
            target_ = 0;
            std::weak_ptr<engine::Node> weak = page;
            frameNode->runAction(engine::CallFunc::create([this, weak] {
                const auto& pages = widgets_->pageView->getPages();
                // The turn happens only if this page is still the last one when the action runs; a
                // page appended or removed in the meantime cancels it.
                if (!pages.empty() && pages.back() == weak.lock()) {
                    widgets_->pageView->turnToPage(static_cast<long>(pages.size()) - 1);
                }
            }));
        }
    } else {
        widgets_->pageView->insertPage(page, before);
        recomputePageIndexes();
        const auto index = static_cast<long>(before);
        if (position == target_) {
            keepTurn_ = true;
            target_ = 0;
            widgets_->pageView->turnToPage(index, 0);
        } else if (index <= inView) {
            // The page in view moved one on: follow it so that it stays in view.
            keepTurn_ = true;
            target_ = 0;
            widgets_->pageView->turnToPage(inView + 1, 0);
        }
    }
    hideFarPages();
}

// Has to run after each change to the page view, since comeIntoView finds the entry by this index.
// Entries without a page get -1.
void ActivityMain::recomputePageIndexes() {
    const auto& pages = widgets_->pageView->getPages();
    for (Entry& entry : entries_) {
        const auto found = std::find(pages.begin(), pages.end(), entry.page);
        entry.pageIndex = entry.page && found != pages.end() ? static_cast<long>(found - pages.begin()) : -1;
    }
}

// Sorts turns by their cause. A drag moves the selection by one icon, a tap has already set it in
// select(), and other turns, such as those that follow an insertion, leave it alone.
void ActivityMain::onTurn(long index, bool byDrag) {
    if (byDrag) {
        // A drag is the player's swipe whatever a tap left pending.
        tapTurn_ = false;
        keepTurn_ = false;
        if (index > current_ && selected_ < icons_.size()) {
            ++selected_;
        } else if (index < current_ && selected_ > 1) {
            --selected_;
        }
        showSelection();
        scrollStripToSelected();
        // A drag that springs back to the same page brings nothing new into view.
        if (index != current_) {
            comeIntoView(index);
        }
        return;
    }
    if (tapTurn_) {
        keepTurn_ = false;
        tapTurn_ = false;
        if (freshPage_ || index != current_) {
            comeIntoView(index);
        }
        return;
    }
    keepTurn_ = false;
    if (index != current_) {
        comeIntoView(index);
    }
}

// Announces the activity now in view and prepares the pages on both sides, so that the next swipe
// has somewhere to go.
void ActivityMain::comeIntoView(long index) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [index](const Entry& e) { return e.pageIndex == index; });
    if (found == entries_.end()) {
        return;
    }
    const std::int64_t id = found->id;
    const std::size_t position = static_cast<std::size_t>(found - entries_.begin()) + 1;
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{id});
    current_ = index;
    // This entry already has its page, so neither neighbour can match `target_`, and their arrival
    // does not pull the view away.
    target_ = position;
    requestPage(position - 1);
    requestPage(position + 1);
    hideFarPages();
}

// Keeps the current page and one on each side visible, enough for a swipe in either direction:
// with `current_` at 3, pages 2, 3 and 4.
void ActivityMain::hideFarPages() {
    const auto& pages = widgets_->pageView->getPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const long distance = static_cast<long>(i) - current_;
        pages[i]->setVisible(distance >= -1 && distance <= 1);
    }
}

// Moves the strip just far enough to show the whole selected icon and leaves it alone if the icon
// is already in view. With a view 500 wide, an inner width of 900 and the left edge at 100, an
// icon from 600 to 700 needs offset 200, which is 50 percent of the 400 of room.
void ActivityMain::scrollStripToSelected() {
    const engine::ui::Widget* selectedIcon = icon(selected_);
    if (selectedIcon == nullptr) {
        return;
    }
    const float viewWidth = widgets_->strip->getContentSize().width;
    const float innerWidth = widgets_->strip->getInnerContainerSize().width;
    const float room = innerWidth - viewWidth;
    // Without room there is nothing to scroll, and the division by `room` below would fail.
    if (room <= 0) {
        return;
    }
    // The inner container moves left, to negative x, as the strip scrolls right; the sign is
    // turned to get the left edge of what is shown.
    const float shownLeft = -widgets_->strip->getInnerContainerPosition().x;
    const float left = selectedIcon->getPosition().x;
    const float right = left + selectedIcon->getContentSize().width;
    float offset = shownLeft;
    if (left < shownLeft) {
        offset = left;
    } else if (right > shownLeft + viewWidth) {
        offset = right - viewWidth;
    } else {
        return;
    }
    widgets_->strip->scrollToPercentHorizontal(std::clamp(offset / room, 0.0f, 1.0f) * 100.0f, kStripSeconds);
}
