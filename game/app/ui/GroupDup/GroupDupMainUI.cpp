/*
 * Turns the stored base info of the team dungeon into a paged window and the player's taps into
 * requests. Showing the window asks for fresh base info; its reply fills the pool and raises an
 * event, and `updateUI` then works out the day's pages and redraws. `updatePage` sets the selected
 * row, which the lock test, the single challenge, matching and room creation rely on, so it must
 * run after the rows and the page index are set. Matching goes on in a second window, which sends
 * the seek itself and ends on a match event.
 */
#include "app/ui/GroupDup/GroupDupMainUI.h"

#include "app/global/EVT.h"
#include "app/public/TeamDupPacket.h"
#include "app/ui/GroupDup/GroupDupEvents.h"
#include "app/ui/GroupDup/GroupDupPreviewUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/GroupDup/GroupDupShared.h"
#include "app/ui/GroupDup/GroupDupWindowIds.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <string>

HG_REGISTER_WINDOW(GroupDupMainUI);
HG_REGISTER_WINDOW(GroupDupAutoMatchUI);

namespace groupdup {

// With five rows today and a `dupid` whose `difficult` is 2, difficulty 3 is the highest open,
// four pages exist and the view starts at index 2. With `difficult` 4, the fifth is open and there
// is nothing left to preview, so there are five pages; `difficult` 5 gives the same.
DayPages dayPages(const std::vector<const gamedata::GongzhanshenjieRow*>& today, std::uint32_t dupid) {
    const int n = static_cast<int>(today.size());
    DayPages pages;
    const auto found = std::find_if(
        today.begin(), today.end(),
        [dupid](const gamedata::GongzhanshenjieRow* row) { return dupid != 0 && row->defineid == dupid; });
    if (found == today.end()) {
        pages.highestOpen = 1;
        pages.totalPage = 2;
    } else {
        const int d = static_cast<int>((*found)->difficult);
        pages.highestOpen = d >= n ? n : d + 1;
        pages.totalPage = d >= n ? n : (d + 1 == n ? n : d + 2);
    }
    // The fallback of two pages is too many for a day with a single row, so the total is cut to
    // `n`. With no rows it becomes 0, while `highestOpen` stays 1 and the index 0, which keeps the
    // index from going negative. The inner `max` is needed because `clamp` requires its upper
    // bound not to be below the lower one.
    pages.totalPage = std::min(pages.totalPage, n);
    pages.highestOpen = std::clamp(pages.highestOpen, 1, std::max(n, 1));
    pages.pageIndex = pages.highestOpen - 1;
    return pages;
}

}  // namespace groupdup

namespace {

using groupdup::kWideScale;
using groupdup::paint;
using groupdup::pool;

}  // namespace

// ---- the main window ----

void GroupDupMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Sent once the base info reply is in the pool, which is where `updateUI` reads it; the
    // event's arguments are not used.
    registEvent(EVT::GROUPDUP_UPDATE_MAINUI, EventHandler([this](const EventArgs&) { updateUI(); }), this);
    // A new invitation changes only the mark, so the pages stay where the player left them and no
    // request is sent.
    registEvent(EVT::GROUPDUP_INVITATION_TIPS, EventHandler([this](const EventArgs&) {
                    widgets_->mark->setVisible(!pool().recvedInvitationList.empty());
                }),
                this);
}

void GroupDupMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .pageView = binder.ref<engine::ui::PageView>("//PageView_pages"),
        .pageTemplate = binder.ref<engine::ui::Widget>("//Panel_page"),
        .prev = binder.onClickRef("//Button_prev", [this] { turnPage(-1); }),
        .next = binder.onClickRef("//Button_next", [this] { turnPage(1); }),
        .mark = binder.ref<engine::Node>("//Image_mark"),
        .popup = binder.ref<engine::Node>("//Panel_popup"),
        .score = binder.ref<engine::ui::Text>("//Panel_middle/Text_score"),
        .hunjing = binder.ref<engine::ui::Text>("//Panel_middle/Text_hunjing"),
        .times = binder.ref<engine::ui::Text>("//Panel_middle/Text_times"),
        .weeks = refsOf<engine::ui::Button, kDays>([&](std::size_t k) -> engine::ui::Button& {
            // `k` counts from 0 while the days and the numbers in the widget names count from 1.
            // The day is captured by value, as each button needs its own.
            const int day = static_cast<int>(k) + 1;
            return binder.onClickRef<engine::ui::Button>("//Button_week" + std::to_string(day), [this, day] {
                // The preview gets the rows of the whole table and not just those of the tapped
                // day; `day` tells it which one was chosen.
                GroupDupPreviewUI::Args preview;
                for (const gamedata::GongzhanshenjieRow* row :
                     gamedata::loader().table<gamedata::GongzhanshenjieRow>().sequence()) {
                    preview.rows.push_back(*row);
                }
                preview.day = day;
                showUI(eUI::UI_GROUPDUP_PREVIEWUI, std::move(preview));
            });
        }),
        .weekImages = refsOf<engine::ui::ImageView, kDays>([&](std::size_t k) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Button_week" + std::to_string(k + 1) +
                                                     "//Image_week");
        }),
    };
    // Only the copies made in `pageCell` are shown; they are switched visible one by one, since a
    // clone takes over the hidden state.
    widgets_->pageTemplate->setVisible(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Panel_top/Button_close", [this] { close(); });
    binder.onClick("//Button_lineup", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_invitations", [this] { showUI(eUI::UI_GROUPDUP_RECVINVITATIONUI); });
    binder.onClick("//Button_rank", [] { reqGroupDupBuySortData(); });
    binder.onClick("//Button_buy", [] { GroupDupMsg::tryBuyRewardTimes(); });
    binder.onClick("//Button_single", [this] { onSingle(); });
    binder.onClick("//Button_team", [this] { togglePopup(); });
    binder.onClick("//Button_match", [this] { onMatch(); });
    binder.onClick("//Button_create", [this] { onCreate(); });
    // The one place where a turn by the player changes `pageIndex_`. The comparison drops events
    // for the page already drawn, such as those after `updateUI` scrolls to the index it has just
    // set, and a negative index, meaning no page, is ignored.
    widgets_->pageView->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        const long current = view->getCurrentPageIndex();
        if (current >= 0 && current != pageIndex_) {
            pageIndex_ = static_cast<int>(current);
            updatePage();
            updateArrows(static_cast<int>(view->getPageCount()));
        }
    });
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_middle")->setScale(kWideScale);
        auto* dup = binder.need<engine::ui::Layout>("//Panel_dup");
        dup->setScale(kWideScale);
        dup->setClippingEnabled(true);
    }
    hidePopup();
}

// The window does not redraw here: the request's reply raises the update event, and that runs
// `updateUI`. Until then it keeps what it showed before.
void GroupDupMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    hidePopup();
    reqInitGroupDupData();
}

// Resets the scale along with the visibility, so a hidden popup is always at the size from which
// the opening animation grows.
void GroupDupMainUI::hidePopup() {
    widgets_->popup->setVisible(false);
    widgets_->popup->setScale(0);
}

void GroupDupMainUI::togglePopup() {
    if (widgets_->popup->isVisible()) {
        hidePopup();
        return;
    }
    widgets_->popup->setVisible(true);
    widgets_->popup->setScale(0);
    widgets_->popup->runAction(engine::EaseOut::create(engine::ScaleTo::create(kPopupSeconds, 1), 2));
}

// A missing row counts as locked, and the null test must come first. The button handlers depend on
// this: once past the lock test they dereference `selectedCfg_` without another check.
bool GroupDupMainUI::isLocked() const {
    return selectedCfg_ == nullptr || selectedCfg_->difficult > pages_.highestOpen;
}

void GroupDupMainUI::updateUI() {
    // Before the first reply the pool has no base info, and a default packet stands in for it. The
    // next lines build on each other: the day gives the rows, the rows and `dupid` give the pages,
    // and these give the index.
    data_ = pool().baseInfo.value_or(pkt::SC_TeamDupMain{});
    currentCfg_ = gamedata::groupDupRowsOfDay(data_.day);
    pages_ = groupdup::dayPages(currentCfg_, data_.dupid);
    pageIndex_ = pages_.pageIndex;
    widgets_->mark->setVisible(!pool().recvedInvitationList.empty());
    const engine::Size size = widgets_->pageView->getContentSize();
    // Pages are only ever added, so existing ones and the cells cached for them survive each
    // redraw. New pages start empty and get their content when `updatePage` first reaches them.
    while (static_cast<int>(widgets_->pageView->getPageCount()) < pages_.totalPage) {
        auto page = engine::ui::Layout::create();
        page->setContentSize(size);
        widgets_->pageView->addPage(page);
    }
    // The target is copied because the scroll runs `kScrollDelay` seconds later, when `pageIndex_`
    // may already have changed.
    const int target = pageIndex_;
    GlobalFun::delayPerform(
        frameNode.get(), [this, target] { widgets_->pageView->scrollToPage(target); }, kScrollDelay);
    updateArrows(pages_.totalPage);
    widgets_->score->setString(std::to_string(data_.score));
    widgets_->hunjing->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getHunJing())));
    widgets_->times->setString(std::to_string(data_.rwtimes));
    updateWeek();
    // Called directly, as the delayed scroll ends on the index already stored and the page
    // listener would then skip the redraw.
    updatePage();
}

// With four pages the left arrow is hidden at index 0 and the right one at index 3. With a count
// of 0 both are hidden. Hiding them is what keeps `turnPage` in range, since it does no check of
// its own.
void GroupDupMainUI::updateArrows(int count) {
    widgets_->prev->setVisible(pageIndex_ > 0);
    widgets_->next->setVisible(pageIndex_ < count - 1);
}

// If today is day 3, days 1 and 2 get the plain picture, day 3 the selected one at 1.3 times the
// size, and days 4 to 7 the plain one in grey. Every property is set for both cases, so a change
// of day also undoes the old highlight.
void GroupDupMainUI::updateWeek() {
    for (int day = 1; day <= kDays; ++day) {
        engine::ui::Button* button = widgets_->weeks[day - 1];
        engine::ui::ImageView* image = widgets_->weekImages[day - 1];
        const bool today = day == data_.day;
        button->loadTextureNormal(today ? "groupDup/zudui_xuan.png" : "groupDup/zudui_weixuanzhong.png");
        image->loadTexture(today ? "groupDup/zudui_xuan1.png" : "groupDup/zudui_weixuanzhong1.png");
        button->setScale(today ? kTodayScale : 1);
        image->setScale(today ? kTodayScale : 1);
        const bool later = day > data_.day;
        button->setGrayed(later);
        image->setGrayed(later);
    }
}

// Only scrolls; `pageIndex_`, the page content and the arrows follow when the page view reports
// the new page.
void GroupDupMainUI::turnPage(int delta) {
    widgets_->pageView->scrollToPage(pageIndex_ + delta);
}

// Builds a page's content on first use and returns the cached cell afterwards, so click handlers
// are bound once per page. The reference stays valid when further pages are added, because a
// `std::map` does not move its elements.
GroupDupMainUI::PageCell& GroupDupMainUI::pageCell(engine::Node& page) {
    if (const auto found = pageCells_.find(&page); found != pageCells_.end()) {
        return found->second;
    }
    engine::Node::Ptr copy = widgets_->pageTemplate->clone();
    copy->setVisible(true);
    copy->setPosition({page.getContentSize().width / 2, page.getContentSize().height / 2});
    page.addChild(copy);
    WidgetBinder cell = binderFor(*copy, std::string(kLayout) + " page");
    const auto reward = [&](std::size_t i) {
        auto& slot = cell.ref<engine::ui::Widget>("//Panel_reward" + std::to_string(i + 1));
        WidgetBinder parts = binderFor(slot, std::string(kLayout) + " reward");
        return PageReward{
            .slot = slot,
            .bg = parts.ref<engine::ui::ImageView>("//Image_bg"),
            .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
            .icon = parts.onClickRef<engine::ui::ImageView>(
                "//Image_icon",
                [this, at = &page, i] {
                    // Looked up at the time of the tap, because the cell is not yet in the map
                    // when this handler is made and `shown` changes with each redraw.
                    const auto& shown = pageCells_.at(at).rewards[i].shown;
                    // Both levels can be empty: `shown` for a slot without a reward, its second
                    // part for a reward that has no kind to show. Neither opens anything.
                    if (shown && shown->second) {
                        GlobalFun::showInfo(shown->first, shown->second);
                    }
                }),
            .count = parts.ref<engine::ui::Text>("//Text_count"),
            .shown = std::nullopt,
        };
    };
    PageCell made{
        .name = cell.ref<engine::ui::Text>("//Text_name"),
        .locked = cell.ref<engine::Node>("//Panel_locked"),
        .info = cell.ref<engine::Node>("//Panel_info"),
        .difdes = cell.ref<engine::ui::Text>("//Text_difdes"),
        .power = cell.ref<engine::ui::Text>("//Text_power"),
        .hero = cell.ref<engine::ui::Layout>("//Panel_hero"),
        .lockedText = cell.ref<engine::ui::Text>("//Text_locked"),
        .trait = cell.ref<engine::ui::Text>("//Text_trait"),
        .heroes = cell.ref<engine::ui::Text>("//Text_heroes"),
        .rewards = partsOf<PageReward, 2>(reward),
    };
    return pageCells_.emplace(&page, std::move(made)).first->second;
}

// Binds `selectedCfg_` to the current page and fills that page alone; the others are filled when
// they are turned to.
void GroupDupMainUI::updatePage() {
    engine::Node* page = widgets_->pageView->getPage(static_cast<std::size_t>(pageIndex_));
    if (page == nullptr) {
        return;
    }
    PageCell& cell = pageCell(*page);
    // The bounds check gives null for an index past the day's rows, which `isLocked` then reports
    // as locked.
    selectedCfg_ =
        static_cast<std::size_t>(pageIndex_) < currentCfg_.size() ? currentCfg_[pageIndex_] : nullptr;
    if (selectedCfg_ == nullptr) {
        // A page the day has no row for shows nothing of a dungeon.
        cell.name->setString("");
        cell.locked->setVisible(false);
        cell.info->setVisible(false);
        return;
    }
    const gamedata::GongzhanshenjieRow& row = *selectedCfg_;
    cell.name->setString(row.name);
    paint(cell.name, row.color);
    cell.difdes->setString(row.difdes);
    // The power is kept as text in the table; `atof` gives 0 if it does not start with a number.
    cell.power->setString("(推荐战力" + GlobalFun::GetWan(std::atof(row.power.c_str()), 100000) + ")");
    GlobalFun::setHeroModle(cell.hero, row.show);
    // Must follow the assignment of `selectedCfg_` above, since the lock test reads it.
    const bool lock = isLocked();
    cell.hero->setGrayed(lock);
    cell.locked->setVisible(lock);
    cell.info->setVisible(!lock);
    // A locked page shows its name, the greyed hero and the unlock text; traits and rewards are
    // filled only once the difficulty is open.
    if (lock) {
        cell.lockedText->setString(row.difdes + "解锁");
        return;
    }
    cell.trait->setString(row.Characteristics);
    cell.heroes->setString(row.hunshi);
    // Runs over the page's two slots and not over the row's items: with one item the second slot
    // is hidden and its tap target cleared, and items past the second are not shown.
    for (std::size_t i = 0; i < cell.rewards.size(); ++i) {
        PageReward& reward = cell.rewards[i];
        reward.slot->setVisible(i < row.item.size());
        if (i >= row.item.size()) {
            reward.shown.reset();
            continue;
        }
        const gamedata::RewardEntry& entry = row.item[i];
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(entry.RewardType, entry.DefineID);
        // Turns a colour counted from 1 into an array index and keeps it within 0 to 7: colour 3
        // gives 2, colour 0 gives 0 and colour 9 gives 7.
        const auto colour = static_cast<std::size_t>(std::clamp<std::int64_t>(shown.color, 1, 8) - 1);
        reward.bg->loadTexture(std::string(GlobaVar::icon_equip_bg[colour]));
        reward.frame->loadTexture(GlobalFun::getQuilityBorder(shown.color));
        reward.icon->loadTexture(shown.icon);
        GlobalFun::showFragment(reward.icon, entry.DefineID, entry.RewardType);
        reward.count->setString("x" + std::to_string(entry.Count));
        paint(reward.count, shown.color);
        // Kept for the icon's tap handler, which reads it from the cached cell.
        const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType);
        reward.shown = std::pair<std::int64_t, std::optional<std::int64_t>>(listed, showType);
    }
}

void GroupDupMainUI::onSingle() {
    if (isLocked()) {
        GlobalFun::showErroTips(kLocked);
        return;
    }
    // Sends the id of the room the pool holds, or an empty one if there is none.
    reqGroupDupBeginBattle(pool().guidOfRoom.value_or(""), 0,
                           static_cast<std::uint32_t>(selectedCfg_->defineid));
}

void GroupDupMainUI::onMatch() {
    if (isLocked()) {
        GlobalFun::showErroTips(kLocked);
        return;
    }
    // Sends nothing itself; the window opened here sends the seek for this `defineid` when it is
    // built.
    showUI(eUI::UI_GROUPDUP_AUTOMATCHUI, static_cast<std::uint32_t>(selectedCfg_->defineid));
}

void GroupDupMainUI::onCreate() {
    if (isLocked()) {
        GlobalFun::showErroTips(kLocked);
        return;
    }
    // The row is stored before asking because the handler of a successful reply sets only the room
    // id. If the creation fails, that handler clears the row again.
    pool().setCurDupCfg(*selectedCfg_);
    reqGroupDupCreateRoom(static_cast<std::uint32_t>(selectedCfg_->defineid));
}

// ---- the auto-match window ----

void GroupDupAutoMatchUI::init(const UIArgs& args) {
    GameUI::init(args);
    // `build` sends `dupid_` with the seek, so it has to be settled here first.
    const std::uint32_t asked = readArgs<Args>(args);
    dupid_ = asked != 0 ? asked : 1;
    registMember<&GroupDupAutoMatchUI::onSuccess>();
    registMember<&GroupDupAutoMatchUI::onFailed>();
}

void GroupDupAutoMatchUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    // Closes at once without waiting for the reply to the cancel request.
    binder.onClick("//Button_cancel", [this] {
        reqGroupDupCancelAutoMatch();
        close();
    });
    widgets_->time->setString("已用时：0秒");
    reqGroupDupAutoMatch(dupid_);
    registHearbeat();
}

// Sums the fractions and cuts them off only for display, so 59.9 seconds show as 59 and no time is
// lost between beats.
void GroupDupAutoMatchUI::heartbeat(double seconds) {
    elapsed_ += seconds;
    widgets_->time->setString("已用时：" + std::to_string(static_cast<std::int64_t>(elapsed_)) + "秒");
}

// Either kind of success ends the wait, but only a found match leads on to the room. The room's
// row and id are already in the pool, as the reply handler stores them before it sends this event.
void GroupDupAutoMatchUI::onSuccess(const evt::GROUPDUP_MATCH_SUCCESS& success) {
    close();
    if (success.kind == GroupDupMatchKind::kSeek) {
        showUI(eUI::UI_GROUPDUP_ROOMUI);
    }
}

void GroupDupAutoMatchUI::onFailed(const evt::GROUPDUP_MATCH_FAILED& failed) {
    // A failed seek and a failed cancel arrive as the same event and differ only in `kind`, which
    // picks the tip; both close the window.
    GlobalFun::showErroTips(failed.kind == GroupDupMatchKind::kSeek ? kSeekFailed : kCancelFailed);
    close();
}
