/*
 * Draws the daily groups as two parallel lists, head cells and pages, both in the order of
 * getDupDaily, so position k in either belongs to the group with index k + 1. Data arrives in
 * stages: build asks for the chapters, initView asks for the checkpoints, and each arrival event
 * calls initView again until it can draw. A choice runs through showCheckpointByIndex, which marks
 * the head and scrolls the pages; the page view's event then reaches onPageTurned, which moves
 * curIndex_. The cost, the status text and the challenge button all follow curIndex_.
 */
#include "app/ui/FubenModule/VipChapterUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/FubenModule/VipFightGroupUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

HG_REGISTER_WINDOW(VipChapterUI);
HG_REGISTER_GUIDE_TARGET(VipChapterUI, eUI::UI_VIP_CHAPTER, "getBtn",
                         [](VipChapterUI& window, const GuideTargetArgs&) { return window.getBtn(); });
HG_REGISTER_GUIDE_TARGET(VipChapterUI, eUI::UI_VIP_CHAPTER, "getHeadBtn",
                         [](VipChapterUI& window, const GuideTargetArgs& args) {
                             return window.getHeadBtn(static_cast<int>(args.integer(0, 1)));
                         });

namespace {

using fuben::kMainMusic;
using fuben::playerLevel;

using gamedata::DailyGroup;
using gamedata::eDupType::DT_Daliy;

constexpr int kVipTopBarStyle = 6;
constexpr int kDungeonMusic = 103;
constexpr const char* kIconFolder = "vipdungeon/";
constexpr engine::Color4B kVipOutline{0, 0, 0, 255};
constexpr float kGuardianScale = 0.9F;
constexpr std::array<const char*, 7> kDayNames = {"一", "二", "三", "四", "五", "六", "日"};
constexpr std::int64_t kDailyChapterMissing = 0;

// Replaces the first marker and leaves later ones alone; a pattern without the marker comes back
// unchanged. With marker "%s" and value "A", "今日%s副本已通关~" becomes "今日A副本已通关~".
std::string fillIn(std::string_view pattern, std::string_view marker, const std::string& value) {
    std::string text(pattern);
    if (const std::size_t at = text.find(marker); at != std::string::npos) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

// The first daily chapter, 0 without one.
std::int64_t dailyChapter() {
    const auto& chapters = ChapterDataPool::get().getAllChapterInfo(DT_Daliy);
    return chapters.empty() ? kDailyChapterMissing : chapters.front().DefineID;
}

}  // namespace

// ---- rules without a window

std::int64_t VipChapterUI::getWeekDay() {
    // Taken from the server time, so the device clock has no say in which groups are open.
    return GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay;
}

// The weekday is tested first, so a group that is closed today and also above the player's level
// reports CB_WeekDay. The level bound is inclusive: a group from level 30 is open at exactly 30.
std::pair<bool, int> VipChapterUI::isOpened(const DailyGroup& group, std::int64_t weekday) {
    if (!gamedata::dailyGroupOpenDay(group, weekday)) {
        return {false, CB_WeekDay};
    }
    if (getGroupOpenLevel(group) > playerLevel()) {
        return {false, CB_Level};
    }
    return {true, 0};
}

std::int64_t VipChapterUI::getGroupOpenLevel(const DailyGroup& group) {
    return gamedata::dailyGroupOpenLevel(group);
}

// The days are the map's values, not its keys, and may come unsorted, repeated or out of range.
// Values 5, 1, 5, 0 lose the 0, sort to 1, 5, 5, shrink to 1, 5 and give "周一、五". The range test
// also keeps the index into kDayNames within its seven entries.
std::string VipChapterUI::getOpenDayStr(const std::map<std::int64_t, std::int64_t>& openWeekDay) {
    std::vector<std::int64_t> days;
    for (const auto& [slot, day] : openWeekDay) {
        if (day >= 1 && day <= 7) {
            days.push_back(day);
        }
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days.empty()) {
        return "";
    }
    std::string text = "周";
    for (std::size_t k = 0; k < days.size(); ++k) {
        text += (k == 0 ? "" : "、") + std::string(kDayNames[static_cast<std::size_t>(days[k] - 1)]);
    }
    return text;
}

// ---- the open window

const std::vector<const DailyGroup*>& VipChapterUI::getDupDaily() {
    // An unset order_ means not worked out yet, while an empty list means worked out with nothing
    // found, so a missing table is logged once and not on each call. The list holds pointers into
    // the table's groups, which must therefore outlive the window.
    if (!order_) {
        const gamedata::DailyGroups* groups = gamedata::dailyGroups();
        if (groups == nullptr) {
            engine::log::error("daily dungeon: dup_daliy has no Group list");
            order_.emplace();
        } else {
            // By `isOpened`: a group closed on the weekday ranks after those closed by level only.
            const std::int64_t weekday = getWeekDay();
            // Rank 0 is open, 1 is closed by level and 2 is closed today.
            const auto rank = [weekday](const DailyGroup& group) {
                const auto [open, reason] = isOpened(group, weekday);
                return open ? 0 : reason == CB_Level ? 1 : 2;
            };
            order_.emplace();
            for (const DailyGroup& group : *groups) {
                order_->push_back(&group);
            }
            // Equal ranks fall back to the group number. If groups 2 and 4 are open, 3 waits for a
            // level and 1 is closed today, the order is 2, 4, 3, 1.
            std::stable_sort(
                order_->begin(), order_->end(), [&](const DailyGroup* left, const DailyGroup* right) {
                    const int leftRank = rank(*left);
                    const int rightRank = rank(*right);
                    return leftRank != rightRank ? leftRank < rightRank : left->Group < right->Group;
                });
        }
    }
    return *order_;
}

// The index counts from 1. Zero and anything past the end give null, and so does a negative int
// cast by a caller, because it turns into a huge unsigned value.
const DailyGroup* VipChapterUI::getDupDailyGroup(std::size_t index) {
    const std::vector<const DailyGroup*>& order = getDupDaily();
    return index >= 1 && index <= order.size() ? order[index - 1] : nullptr;
}

// One used attempt on any of the group's checkpoints counts for the whole group, so winning one
// difficulty closes the others for the day. A checkpoint without a record counts as not won.
bool VipChapterUI::wonToday(const DailyGroup& group) const {
    const ChapterDataPool& pool = ChapterDataPool::get();
    return std::any_of(
        group.CheckPointAttached.begin(), group.CheckPointAttached.end(), [&](const auto& entry) {
            const ChapterDataPool::CheckpointInfo* record = pool.getCheckpointInfo2(DT_Daliy, entry.first);
            return record != nullptr && record->UsedCountLimit > 0;
        });
}

// The same condition that makes the challenge button usable in updateChallengeTime, so the mark
// and the button agree.
bool VipChapterUI::checkRedPoint(const DailyGroup& group) const {
    return isOpened(group, getWeekDay()).first && !wonToday(group);
}

// Counts from 1 like the other indexes here, and gives null as long as initView has made no cells.
engine::Node* VipChapterUI::getHeadBtn(int index) const {
    return index >= 1 && static_cast<std::size_t>(index) <= heads_.size()
               ? heads_[static_cast<std::size_t>(index - 1)].node.get()
               : nullptr;
}

void VipChapterUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .heads = binder.ref<engine::ui::ListView>("//ListView"),
        .pages = binder.ref<engine::ui::PageView>("//PageView_Center"),
        .challenge = binder.ref<engine::ui::Button>("//Button_compose"),
        .fightMark = binder.ref<engine::Node>("//Button_compose//Image_fight"),
        .vipMark = binder.ref<engine::Node>("//Button_compose//Image_vip"),
        .cost = binder.ref<engine::ui::Text>("//Label_yuanbao"),
        .costLabel = binder.ref<engine::Node>("//Label_cost_strength"),
        .costIcon = binder.ref<engine::Node>("//img_yuanbao"),
        .times = binder.ref<engine::ui::Text>("//Label_cishu"),
    };
    engine::Node* head = binder.need<engine::Node>("//Panel_Head_Item");
    // The shared pointer is taken before the node leaves its parent, since the layout's hold on it
    // ends there. The kept node is the pattern that initView clones, for heads here and for pages
    // below.
    headTemplate_ = head->sharedPtr();
    head->removeFromParent(false);
    engine::Node* page = binder.need<engine::Node>("//Panel_Page_Item");
    pageTemplate_ = page->sharedPtr();
    page->removeFromParent(false);

    // The page view counts from 0 and this window from 1, so page 2 of the view arrives as index
    // 3. The event type is not looked at.
    widgets_->pages->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        onPageTurned(static_cast<int>(view->getCurrentPageIndex()) + 1);
    });
    // The arrows need no bounds of their own: index 0 and an index past the last page are turned
    // down by showCheckpointByIndex.
    binder.onClick("//Image_10", [this] { showCheckpointByIndex(curIndex_ - 1); });
    binder.onClick("//Image_10_0", [this] { showCheckpointByIndex(curIndex_ + 1); });
    binder.onClick("//ImageView_609", [this] { widgets_->heads->scrollToLeft(0.1F); });
    binder.onClick("//ImageView_609_0", [this] { widgets_->heads->scrollToRight(0.1F); });
    DialogParts::onClick(widgets_->challenge, [this] {
        guide::touchEnd(eUI::UI_VIP_CHAPTER);
        // Null when the table has no groups; the click then opens nothing.
        if (const DailyGroup* group = getDupDailyGroup(static_cast<std::size_t>(curIndex_))) {
            showUI(eUI::UI_VIP_GROUP, VipFightGroupUI::Args{.group = *group});
        }
    });
    binder.onClick("//Button_Help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Button_Back", [this] { close(); });

    // The handlers are registered before the requests below go out, so an answer finds them in
    // place.
    registMember<&VipChapterUI::onProperty>();
    registMember<&VipChapterUI::onAttackTime>();
    registMember<&VipChapterUI::onCheckpoints>();
    registMember<&VipChapterUI::onChapters>();

    // With the chapters already in the pool, drawing can start now; otherwise onChapters picks up
    // once they arrive.
    if (ChapterDataPool::get().isInited(DT_Daliy)) {
        initView();
    } else {
        ChapterMsg::reqGetChapters(static_cast<std::uint8_t>(DT_Daliy));
    }
    ChapterDataPool::get().checkNotify();
}

// Puts back the main music that onShow replaced, and lets go of the two cell patterns.
void VipChapterUI::teardown() {
    headTemplate_.reset();
    pageTemplate_.reset();
    GlobalFun::PlayMusic(kMainMusic, true);
}

void VipChapterUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kVipTopBarStyle);
    GlobalFun::PlayMusic(kDungeonMusic, true);
}

// May be called at any time and as often as needed. It returns early until both chapters and
// checkpoints are in the pool; the first full run makes the cells and later runs refill the same
// ones.
void VipChapterUI::initView() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    if (!pool.isInited(DT_Daliy)) {
        return;
    }
    const std::int64_t chapter = dailyChapter();
    if (chapter == kDailyChapterMissing) {
        engine::log::error("daily dungeon: the server listed no daily chapter");
        return;
    }
    if (!pool.isCheckPointsExsited(DT_Daliy, chapter)) {
        // Drawing needs the checkpoint records; the window draws when they arrive.
        if (!askedForCheckpoints_) {
            // A property change can bring initView back here before the answer arrives; the flag
            // keeps that from sending the request again.
            askedForCheckpoints_ = true;
            ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(DT_Daliy),
                                          static_cast<std::uint32_t>(chapter));
        }
        return;
    }
    const std::vector<const DailyGroup*>& order = getDupDaily();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int index = static_cast<int>(k) + 1;
        // A cell is made just for a position that has none, so a redraw adds no second click
        // handler. Reuse works because the cached order keeps each group at its position, which is
        // also why the captured index stays right.
        if (k >= heads_.size()) {
            engine::Node::Ptr node = headTemplate_->clone();
            node->setVisible(true);
            WidgetBinder cell = binderFor(*node, std::string(kLayout) + " head");
            Head made{
                .node = node,
                .map = cell.ref<engine::ui::Text>("//Label_map"),
                .hero = cell.ref<engine::ui::ImageView>("//Image_hero"),
                .bg = cell.ref<engine::ui::ImageView>("//Image_bg"),
                .tips = cell.ref<engine::Node>("//Image_Tips"),
                .lock = cell.ref<engine::Node>("//Panel_open"),
                .lockText = cell.ref<engine::ui::Text>("//Panel_open//Label_vip"),
            };
            widgets_->heads->pushBackCustomItem(made.node);
            DialogParts::onClick(dynamic_cast<engine::ui::Widget*>(made.node.get()),
                                 [this, index] { showCheckpointByIndex(index); });
            // Moved last, because the lines above still use made.node.
            heads_.push_back(std::move(made));
        }
        initHeadCell(heads_[k], *order[k]);
        if (k >= pages_.size()) {
            engine::Node::Ptr node = pageTemplate_->clone();
            node->setVisible(true);
            WidgetBinder cell = binderFor(*node, std::string(kLayout) + " page");
            Page made{
                .node = node,
                .bubble = cell.ref<engine::Node>("//Image_qipao"),
                .talk = cell.ref<engine::ui::Text>("//Image_qipao//Label_talk"),
                .hero = cell.ref<engine::ui::Widget>("//Panel_hero"),
            };
            widgets_->pages->addPage(made.node);
            pages_.push_back(std::move(made));
        }
        initPageCell(pages_[k], *order[k]);
    }
    widgets_->heads->refreshView();
    showCheckpointByIndex(selected_.value_or(1));
    // Needed for a redraw of the current page, where showCheckpointByIndex returns at once and no
    // page event follows to refresh the cost.
    showCostInfo();
}

void VipChapterUI::initHeadCell(Head& head, const DailyGroup& group) {
    head.map->setString(group.Description);
    GlobalFun::addOutLine(head.map, kVipOutline);
    head.hero->loadTexture(std::string(kIconFolder) + group.IconRes);
    head.bg->setGrayed(true);
    head.tips->setVisible(checkRedPoint(group));
    const auto [open, reason] = isOpened(group, getWeekDay());
    head.lock->setVisible(!open);
    head.hero->setGrayed(!open);
    if (!open) {
        // A level still to reach is shown before the open days.
        const std::int64_t level = getGroupOpenLevel(group);
        // Unlike isOpened, the level comes first here. For a group from level 30, a player at 20
        // reads "30级"; a player at 30 on a closed day reads the open days instead.
        head.lockText->setString(playerLevel() < level ? std::to_string(level) + kLevelSuffix
                                                       : getOpenDayStr(group.OpenWeekDay));
    }
}

// Runs again on pages already in use, so old actions and children are cleared first; without that,
// guardians would pile up and several pulses would run on one panel. The bubble is left at scale 0
// until onPageTurned makes it pop up.
void VipChapterUI::initPageCell(Page& page, const DailyGroup& group) {
    page.bubble->stopAllActions();
    page.bubble->setScale(0);
    page.talk->setString(group.Dialog);
    page.hero->removeAllChildren();
    page.hero->stopAllActions();
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(group.ShowPartnerId);
    // A missing row or a zero model leaves the page without a picture, but the rest of the page
    // still works.
    if (hero == nullptr || hero->modelID == 0) {
        engine::log::error("daily group {}: no partnerbase model for guardian {}", group.Group,
                           group.ShowPartnerId);
    } else {
        engine::ui::ImageView::Ptr guardian = GlobalFun::getHeroImg(hero->modelID);
        guardian->setScale(kGuardianScale);
        page.hero->addChild(guardian);
    }
    // One pulse takes three seconds. It scales the panel and not the guardian inside it, so the
    // factors multiply: the picture swings between 0.9 × 0.945 = 0.8505 and 0.9 × 0.855 = 0.7695.
    page.hero->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1.5, 0.945F), engine::ScaleTo::create(1.5, 0.855F))));
}

// Reads curIndex_ as the head to grey out, so it must run before curIndex_ moves on. Greying comes
// before lighting, which keeps the head lit when both indexes are the same. The background shows
// the selection, whereas a grey hero picture shows a closed group.
void VipChapterUI::selectHead(int index) {
    if (curIndex_ >= 1 && static_cast<std::size_t>(curIndex_) <= heads_.size()) {
        heads_[static_cast<std::size_t>(curIndex_ - 1)].bg->setGrayed(true);
    }
    if (index >= 1 && static_cast<std::size_t>(index) <= heads_.size()) {
        heads_[static_cast<std::size_t>(index - 1)].bg->setGrayed(false);
    }
    // Holds the index last asked for, while curIndex_ holds the page last reached; the two differ
    // while the view is scrolling.
    selected_ = index;
}

// An empty index, one outside the pages and the current one are ignored, which covers every call
// made before the pages exist. curIndex_ is left alone here, because onPageTurned still needs the
// old value.
void VipChapterUI::showCheckpointByIndex(std::optional<int> index) {
    if (!index || *index <= 0 || static_cast<std::size_t>(*index) > pages_.size() || *index == curIndex_) {
        return;
    }
    selectHead(*index);
    widgets_->pages->scrollToPage(*index - 1);
}

void VipChapterUI::onPageTurned(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > pages_.size()) {
        return;
    }
    selectHead(index);
    // Hides the bubble of the page being left; an event for the page already shown skips this.
    if (index != curIndex_ && curIndex_ >= 1 && static_cast<std::size_t>(curIndex_) <= pages_.size()) {
        engine::Node* old = pages_[static_cast<std::size_t>(curIndex_ - 1)].bubble;
        old->stopAllActions();
        old->setScale(0);
    }
    engine::Node* bubble = pages_[static_cast<std::size_t>(index - 1)].bubble;
    bubble->stopAllActions();
    // The bubble overshoots to 1.2, dips to 0.9, rises to 1.1 and settles at 1.0, in 0.43 seconds
    // altogether.
    bubble->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.2, 1.2F), engine::ScaleTo::create(0.1, 0.9F),
                                 engine::ScaleTo::create(0.08, 1.1F), engine::ScaleTo::create(0.05, 1.0F)));
    // Set after selectHead and the old bubble have used the former value, and before showCostInfo,
    // which reads the new one.
    curIndex_ = index;
    showCostInfo();
}

void VipChapterUI::showCostInfo() {
    const DailyGroup* group = getDupDailyGroup(static_cast<std::size_t>(curIndex_));
    if (group == nullptr || pages_.empty()) {
        return;
    }
    // The cost comes from the first attached checkpoint that has a table row, and stays 0 if none
    // has. Further difficulties are not looked at, so their own stamina may differ from the figure
    // shown.
    std::int64_t stamina = 0;
    for (const auto& [checkpointId, difficulty] : group->CheckPointAttached) {
        if (const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId)) {
            stamina = row->Stamina;
            break;
        }
    }
    widgets_->cost->setString(std::to_string(stamina));
    widgets_->costLabel->setVisible(true);
    widgets_->costIcon->setVisible(false);
    widgets_->fightMark->setVisible(true);
    widgets_->vipMark->setVisible(false);
    updateChallengeTime();
}

void VipChapterUI::updateChallengeTime() {
    const DailyGroup* group = getDupDailyGroup(static_cast<std::size_t>(curIndex_));
    if (group == nullptr || pages_.empty()) {
        return;
    }
    const bool open = isOpened(*group, getWeekDay()).first;
    // A closed group skips the search for a win, since its status text is hidden anyway.
    const bool won = open && wonToday(*group);
    widgets_->times->setVisible(open);
    if (open) {
        widgets_->times->setString(won ? fillIn(kWonToday, "%s", group->Description) : kNotFought);
    }
    const bool challengeable = open && !won;
    // Brightness sets the look and touch sets whether clicks arrive, so the two are switched
    // together.
    widgets_->challenge->setBright(challengeable);
    widgets_->challenge->setTouchEnabled(challengeable);
}

// ---- events

void VipChapterUI::onProperty(const evt::UPDATE_PRO&) {
    // Locks depend on the player's level, so a property change redraws the cells.
    initView();
    showCostInfo();
}

void VipChapterUI::onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed) {
    if (changed.type != DT_Daliy) {
        return;
    }
    ChapterDataPool& pool = ChapterDataPool::get();
    // The daily count is worked out afresh and handed to the pool before checkNotify runs.
    pool.notifyTime(DT_Daliy, pool.calcDailyDupTimes());
    pool.checkNotify();
    updateChallengeTime();
    const std::vector<const DailyGroup*>& order = getDupDaily();
    // Bounded by heads_ too, as the event may come before anything is drawn. Just the heads are
    // refilled: a pass over the pages would restart their animations.
    for (std::size_t k = 0; k < heads_.size() && k < order.size(); ++k) {
        initHeadCell(heads_[k], *order[k]);
    }
}

// The daily checkpoints may still be missing: drawing asks for them.
void VipChapterUI::onChapters(const evt::FUBEN_INIT_CHAPTER_MAP& arrived) {
    if (arrived.type == DT_Daliy) {
        initView();
    }
}

void VipChapterUI::onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
    if (arrived.type == DT_Daliy) {
        initView();
    }
}
