/*
 * Lets the player pick dungeon checkpoints to sweep, tune the sweep options and count, keep the
 * choice as a plan, and start the run or a single fight. The list is a flat row of entries, where
 * an open chapter is followed directly by one block entry that draws its checkpoints. Checkpoint
 * lists come from ChapterDataPool; when one is not held yet, the action is noted as a purpose in
 * requested_, the list is requested, and onCheckpoints finishes the action. Ticks live in two
 * containers that must change together, selected_ and byChapter_, and after a change the counters,
 * plan buttons and affected rows are redrawn from them. startSweep hands selection, count, type
 * and options to TeQuanActiveDataPool, which decides whether the run begins.
 */
#include "app/ui/tequan/TeQuanDupMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/tequan/TeQuanCheckpointInfoUI.h"
#include "app/ui/tequan/TeQuanEvents.h"
#include "app/ui/tequan/TeQuanMsg.h"
#include "app/ui/tequan/TequanWindowIds.h"

#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <any>
#include <functional>
#include <set>

HG_REGISTER_WINDOW(TeQuanDupMainUI);

namespace {

using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_Normal;

// Ids of configured texts read through getConsStr. The confirm text takes the price and the
// purchases left, the VIP text takes a level name and that level's purchase limit, and the third
// takes nothing.
constexpr std::int64_t kTextBuyConfirm = 110119;
constexpr std::int64_t kTextVipNeeded = 110118;
constexpr std::int64_t kTextNoPurchase = 110407;
constexpr int kMessageBoxYesNo = 2;
constexpr int kThreeStars = 3;
// Checkpoint names are white at three stars and grey below, which tells the player which rows can
// be ticked.
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kGrey{127, 127, 127, 255};

// Turns the pool's reason for not starting a sweep into a tip. Any reason other than a full bag or
// missing stamina ends in the default, the tip for used-up attempts.
const char* lostTip(int lost) {
    switch (lost) {
        case TeQuanLost::BagFull:
            return "背包不足";
        case TeQuanLost::Stamina:
            return "体力不足";
        default:
            return "次数用完";
    }
}

// With IOSTISHEN set the level counts as 0, so buyAttempt looks up the purchase limit of level 0
// whatever the player's real level is.
std::int64_t playerVip() {
    return Config::get().IOSTISHEN ? 0 : PlayerData::get().getVipLevel();
}

// "GM" levels start above VIPGMFIRST.
std::string vipName(std::int64_t level) {
    // The comparison is strict: VIPGMFIRST itself prints as a plain number, and VIPGMFIRST + 3
    // prints as "GM3".
    if (level > gamedata::VIPGMFIRST) {
        return "GM" + std::to_string(level - gamedata::VIPGMFIRST);
    }
    return std::to_string(level);
}

// Taken out of the layout: rows are copies of it.
engine::Node::Ptr takeOut(engine::Node* node) {
    // The shared pointer has to be taken before the node leaves its parent, since the parent's
    // reference may be the last one and the template would be destroyed with it.
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

// The possible drops of a checkpoint row: its own and, above colour 1, the dungeon activity's specials.
std::vector<gamedata::DropViewEntry> dropsOf(const gamedata::DupCheckPointRow& row, std::int64_t dupType) {
    // A copy, because the activity's drops are appended below and the config row is shared by
    // every reader of the table.
    std::vector<gamedata::DropViewEntry> drops = row.DropView;
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    if (row.Color > 1 && activity != nullptr) {
        // Only the normal and elite types have a special list; any other type leaves the pointer
        // null and the row's own drops are returned alone.
        const std::vector<pkt::DupItemView>* special =
            dupType == DT_Normal  ? &activity->NormalSpecialRewardView
            : dupType == DT_Elite ? &activity->EliteSpecialRewardView
                                  : nullptr;
        if (special != nullptr) {
            for (const pkt::DupItemView& view : *special) {
                drops.push_back({view.RewardType, view.DefineID, view.Min, view.Max});
            }
        }
    }
    return drops;
}

void onTap(engine::ui::Widget* widget, std::function<void()> fn) {
    widget->setTouchEnabled(true);
    GlobalFun::minMoveClick(widget, [fn = std::move(fn)](engine::ui::Widget*) { fn(); });
}

}  // namespace

// --- Rules ---

int TeQuanDupMainUI::chapterPicture(int number) {
    // Chapter numbers start at 1 and the pictures repeat after kChapterPictures. A number that
    // divides evenly has remainder 0 and takes the last picture, and so does number 0, which
    // drawChapterRow passes for an unknown chapter.
    const int picture = number % kChapterPictures;
    return picture == 0 ? kChapterPictures : picture;
}

// Counts the rows an open block shows: each checkpoint with a star, plus the first one without.
// Stars of 3, 2, 0, 0 give 3, the two cleared ones and the next to fight. cellSize and drawBlock
// both rely on this count, so a block's height and its rows agree.
std::size_t TeQuanDupMainUI::shownCheckpoints(const std::vector<ChapterDataPool::CheckpointInfo>& list) {
    std::size_t shown = 0;
    bool clearedSoFar = true;
    for (const ChapterDataPool::CheckpointInfo& record : list) {
        if (record.Star > 0) {
            ++shown;
        } else {
            // The next one to fight.
            shown += clearedSoFar ? 1 : 0;
            clearedSoFar = false;
        }
    }
    return shown;
}

// Tells whether a checkpoint of this chapter may be added under the limit of kMaxChapters. A
// chapter that already has a selection is accepted even at the limit, because it adds no new
// chapter. Chapters with an empty list are not counted.
bool TeQuanDupMainUI::mayAddChapter(const std::map<std::uint32_t, std::vector<std::uint32_t>>& byChapter,
                                    std::uint32_t chapterId) {
    std::size_t others = 0;
    for (const auto& [id, ids] : byChapter) {
        if (ids.empty()) {
            continue;
        }
        if (id == chapterId) {
            return true;
        }
        ++others;
    }
    return others < kMaxChapters;
}

// --- Building ---

void TeQuanDupMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindControls(binder);
    // The templates must be in place before selectTab below, since the reload it causes asks
    // cellSize and makeCell, and both read them.
    templates_ = Templates{
        .chapter = takeOut(binder.need<engine::Node>("//Panel_item1")),
        .block = takeOut(binder.need<engine::Node>("//Panel_item2")),
        .checkpoint = takeOut(binder.need<engine::Node>("//Panel_add_item")),
        .icon = takeOut(binder.need<engine::Node>("//item")),
    };

    // The table keeps no data of its own: count, size and content are read from entries_ on
    // demand. Whoever adds or removes entries must therefore call reload afterwards.
    cells_ = CellTable<std::shared_ptr<Cell>>::built(
        [this](engine::ui::TableViewCell& made) { return makeCell(made); },
        {.count = [this] { return entries_.size(); },
         .fill = [this](std::shared_ptr<Cell>& cell, std::size_t index) { fillCell(*cell, index); },
         .size = [this](std::size_t index) { return cellSize(index); }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_view"));
    table_->setDelegate(cells_);

    const std::int64_t remaining =
        TeQuanActiveDataPool::get().getDupTeQuanCleanTime() - GlobalFun::getServerTime();
    widgets_->remaining->setString(kRemainingPrefix +
                                   GlobalFun::changeCDStr(std::max<std::int64_t>(0, remaining)));
    for (std::size_t k = 0; k < widgets_->options.size(); ++k) {
        widgets_->options[k]->setSelected(options_[k]);
    }
    widgets_->count->setString(std::to_string(count_));
    // Hidden until their state is known: selectTab shows the fitting plan button through
    // updatePlanButtons, and onShow picks one of the two privilege nodes.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{widgets_->save, widgets_->use, widgets_->remove,
                                              widgets_->privilegeOff, widgets_->privilegeOn}) {
        node->setVisible(false);
    }

    registMember<&TeQuanDupMainUI::onCheckpoints>();
    // The stored plan may have changed, and which plan button fits depends on comparing it with
    // the current selection.
    registEvent(EVT::TEQUAN_UPDATEPLAN_BACK, EventHandler([this](const EventArgs&) { updatePlanButtons(); }),
                this);
    // While no type is chosen the empty optional equals neither type, so this first call passes
    // selectTab's check for an unchanged tab and fills the list.
    selectTab(1);
    updateCounters();
    // Sent last, when the handlers are registered and the window is already drawn from the data
    // the pool holds now.
    TeQuanMsg::sendTequanActiveData();
}

// Finds the layout's widgets and connects the buttons. Widget names count from 1 while the arrays
// count from 0, so the handlers carry the number and the arrays are indexed with k.
void TeQuanDupMainUI::bindControls(WidgetBinder& binder) {
    const auto tab = [&](std::size_t k) -> engine::ui::Widget& {
        const int number = static_cast<int>(k) + 1;
        return binder.onClickRef<engine::ui::Widget>("//Checkboxfen_" + std::to_string(number),
                                                     [this, number] { selectTab(number); });
    };
    const auto tabs = refsOf<engine::ui::Widget, 2>(tab);
    const auto tabLabel = [&](std::size_t k, const char* name) -> engine::Node& {
        // Both tabs hold labels of the same names, so the search starts at the tab itself and not
        // at the window's root. That is also why the tabs are bound before Widgets is filled.
        return binderFor(tabs[k], std::string(kLayout) + " tab").ref<engine::Node>(name);
    };
    const auto option = [&](std::size_t k) -> engine::ui::CheckBox& {
        const int number = static_cast<int>(k) + 1;
        WidgetBinder parts = binderFor(binder.ref<engine::Node>("//Panel_atuo_" + std::to_string(number)),
                                       std::string(kLayout) + " option");
        auto& box = parts.ref<engine::ui::CheckBox>("//CheckBox");
        // The box only displays. Taps go to the panel around it, so toggleOption is the one place
        // that flips the value and the picture follows options_.
        box.setTouchEnabled(false);
        parts.onClick("//Panel_box", [this, number] { toggleOption(number); });
        return box;
    };
    widgets_ = Widgets{
        .root = binder.root(),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .tabs = tabs,
        .tabChecks = refsOf<engine::Node, 2>(
            [&](std::size_t k) -> engine::Node& { return tabLabel(k, "//Label_check"); }),
        .tabUnchecks = refsOf<engine::Node, 2>(
            [&](std::size_t k) -> engine::Node& { return tabLabel(k, "//Label_uncheck"); }),
        .options = refsOf<engine::ui::CheckBox, 4>(option),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .selectedCount = binder.ref<engine::ui::Text>("//Text_guanqian_num"),
        .stamina = binder.ref<engine::ui::Text>("//Text_yuji_tili"),
        .privilegeOff = binder.ref<engine::Node>("//Panel_jihuo_click"),
        .privilegeOn = binder.ref<engine::Node>("//Panel_xuanzhe"),
        .remaining = binder.ref<engine::ui::Text>("//Text_daoji_time"),
        .save = binder.onClickRef<engine::ui::Button>("//Button_save", [this] { save(); }),
        .use = binder.onClickRef<engine::ui::Button>("//Button_use", [this] { usePlan(); }),
        .remove = binder.onClickRef<engine::ui::Button>("//Button_remove", [this] { clearSelection(); }),
    };
    binder.onClick("//Button_return", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_subtract10", [this] { addCount(-10); });
    binder.onClick("//Button_subtract01", [this] { addCount(-1); });
    binder.onClick("//Button_add10", [this] { addCount(10); });
    binder.onClick("//Button_add01", [this] { addCount(1); });
    binder.onClick("//Image_click", [this] { showUI(eUI::UI_TEQUANACTIVE_UI); });
    binder.onClick("//Button_saodang", [this] { startSweep(); });
}

void TeQuanDupMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
    // The flag's choice stands only until startCountdown, whose immediate tick sets both nodes
    // again by the remaining time.
    const bool active = TeQuanActiveDataPool::get().getDupTeQuanCleanFlay().first;
    widgets_->privilegeOn->setVisible(active);
    widgets_->privilegeOff->setVisible(!active);
    startCountdown();
}

void TeQuanDupMainUI::teardown() {
    // A handle of 0 means no timer is running. The timer's callback captures this window, so it
    // must be stopped while the root is still there.
    if (countdown_ != 0) {
        widgets_->root->unschedule(countdown_);
        countdown_ = 0;
    }
}

// --- Countdown ---

void TeQuanDupMainUI::startCountdown() {
    // Showing the window again restarts the countdown, and without this the earlier timer would go
    // on ticking beside the new one.
    if (countdown_ != 0) {
        widgets_->root->unschedule(countdown_);
    }
    // The first tick counts as one after a second that still had time.
    lastRemaining_ = TeQuanActiveDataPool::get().getDupTeQuanCleanTime() - GlobalFun::getServerTime() + 1;
    // Scheduled before the direct tick, so that a tick which finds the end just reached already
    // has a handle to stop.
    countdown_ = widgets_->root->schedule([this](double) { tick(); }, 1, kCountdownTicks - 1);
    tick();
}

// Reads the end time from the pool on every tick, so a changed end time shows up within a tick. If
// the time had run out well before the window opened, the timer keeps running without a message.
void TeQuanDupMainUI::tick() {
    const std::int64_t remaining =
        TeQuanActiveDataPool::get().getDupTeQuanCleanTime() - GlobalFun::getServerTime();
    widgets_->privilegeOff->setVisible(remaining <= 0);
    widgets_->privilegeOn->setVisible(remaining > 0);
    widgets_->remaining->setString(kRemainingPrefix +
                                   GlobalFun::changeCDStr(std::max<std::int64_t>(0, remaining)));
    // A tick may come late: the end is the first tick at or past it after one that still had time.
    const bool ended = remaining <= 0 && lastRemaining_ > 0;
    lastRemaining_ = remaining;
    if (ended) {
        GlobalFun::showErroTips(kPrivilegeOver);
        if (countdown_ != 0) {
            widgets_->root->unschedule(countdown_);
            countdown_ = 0;
        }
    }
}

// --- Tabs and the list ---

void TeQuanDupMainUI::selectTab(int tab) {
    // Leaves before anything is changed, so a player without the elite function keeps the current
    // tab and its ticks.
    if (tab == 2 && !GlobalFun::funcIsOpen(kEliteFunction, true)) {
        return;
    }
    const std::int64_t type = tab == 2 ? DT_Elite : DT_Normal;
    if (dupType_ == type) {
        return;
    }
    // The type is set first because everything below reads it. Ticks and waiting requests belong
    // to one type only, so they are dropped; a list that still arrives for the old type is ignored
    // by onCheckpoints.
    dupType_ = type;
    drawTabs();
    selected_.clear();
    byChapter_.clear();
    tickedChapters_.clear();
    requested_.clear();
    updateCounters();
    updatePlanButtons();
    rebuildList();
}

void TeQuanDupMainUI::drawTabs() {
    for (std::size_t k = 0; k < widgets_->tabs.size(); ++k) {
        // The chosen tab is the one that is not bright, and it shows the checked label in place of
        // the unchecked one.
        const bool chosen = dupType_ == (k == 0 ? DT_Normal : DT_Elite);
        widgets_->tabs[k]->setBright(!chosen);
        widgets_->tabChecks[k]->setVisible(chosen);
        widgets_->tabUnchecks[k]->setVisible(!chosen);
    }
}

// Rebuilds the list from the pool's chapters of the current type. The entries are chapter rows
// only, so blocks that were open are closed by this.
void TeQuanDupMainUI::rebuildList() {
    chapters_.clear();
    entries_.clear();
    const std::vector<ChapterDataPool::ChapterInfo>& records =
        ChapterDataPool::get().getAllChapterInfo(dupType_.value_or(DT_Normal));
    // A chapter's number is its position in the pool's list, so it must be taken before the sort.
    // Three chapters with ids 101, 102 and 103 get the numbers 1, 2 and 3 and then appear as 103,
    // 102, 101.
    for (std::size_t k = 0; k < records.size(); ++k) {
        chapters_.push_back({records[k].DefineID, static_cast<int>(k + 1)});
    }
    std::sort(chapters_.begin(), chapters_.end(),
              [](const Chapter& a, const Chapter& b) { return a.id > b.id; });
    for (const Chapter& each : chapters_) {
        entries_.push_back({false, each.id});
    }
    reload();
}

void TeQuanDupMainUI::reload() {
    if (table_) {
        table_->reloadData();
    }
}

// Refreshes cells in place, for changes that leave the number of entries alone; opening and
// closing a block goes through reload. An id without a row in the list is ignored.
void TeQuanDupMainUI::redrawChapter(std::uint32_t chapterId) {
    const std::optional<std::size_t> index = entryOf(chapterId);
    if (!index || !table_) {
        return;
    }
    table_->updateCellAtIndex(*index);
    // The entry after the chapter may be its open block, whose ticks must change along with the
    // chapter's. If it is the next chapter instead, it is merely drawn again.
    if (*index + 1 < entries_.size()) {
        table_->updateCellAtIndex(*index + 1);
    }
}

std::vector<std::uint32_t> TeQuanDupMainUI::chapterOrder() const {
    std::vector<std::uint32_t> order;
    for (const Entry& entry : entries_) {
        // A block carries the id of its chapter, so counting it would list an open chapter twice.
        if (!entry.block) {
            order.push_back(entry.chapterId);
        }
    }
    return order;
}

// The pointer leads into chapters_ and is valid only until rebuildList clears that vector, so use
// it at once and do not keep it. Null means the current type has no such chapter.
const TeQuanDupMainUI::Chapter* TeQuanDupMainUI::chapter(std::uint32_t chapterId) const {
    const auto found = std::find_if(chapters_.begin(), chapters_.end(),
                                    [chapterId](const Chapter& each) { return each.id == chapterId; });
    return found == chapters_.end() ? nullptr : &*found;
}

// Finds the chapter's own row and skips the block, which has the same id. The index is good only
// until a block is opened or closed above it, so it is looked up afresh each time.
std::optional<std::size_t> TeQuanDupMainUI::entryOf(std::uint32_t chapterId) const {
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        if (!entries_[k].block && entries_[k].chapterId == chapterId) {
            return k;
        }
    }
    return std::nullopt;
}

// Callers treat null as a list not held yet and either request it or show nothing for it.
const std::vector<ChapterDataPool::CheckpointInfo>* TeQuanDupMainUI::checkpointsOf(
    std::uint32_t chapterId) const {
    return ChapterDataPool::get().getAllCheckPoints(dupType_.value_or(DT_Normal), chapterId);
}

// Rests on the rule that a block stands directly behind its chapter's row; a block found there can
// only be this chapter's, so its id is not compared.
bool TeQuanDupMainUI::isBlockOpen(std::uint32_t chapterId) const {
    const std::optional<std::size_t> index = entryOf(chapterId);
    return index && *index + 1 < entries_.size() && entries_[*index + 1].block;
}

// Opens a chapter at once if its checkpoints are held. Otherwise the wish is noted and the block
// opens when onCheckpoints receives the list, so nothing visible happens in between.
void TeQuanDupMainUI::expand(std::uint32_t chapterId) {
    if (isBlockOpen(chapterId) || !entryOf(chapterId)) {
        return;
    }
    if (ChapterDataPool::get().isCheckPointsExsited(dupType_.value_or(DT_Normal), chapterId)) {
        openBlock(chapterId);
        return;
    }
    requested_[chapterId].insert(Purpose::OpenBlock);
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(dupType_.value_or(DT_Normal)), chapterId);
}

void TeQuanDupMainUI::openBlock(std::uint32_t chapterId) {
    const std::optional<std::size_t> index = entryOf(chapterId);
    // Checked again because this also runs from onCheckpoints, and the list of entries may have
    // changed while the answer was on its way. A second block would break the one-block rule.
    if (!index || isBlockOpen(chapterId)) {
        return;
    }
    // Counted before the reload, so the chapter row is drawn with the right full or partial tick
    // picture.
    countThreeStars(chapterId);
    // With the chapter at index 2 the block goes to index 3 and all later entries move down by
    // one.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(*index + 1), Entry{true, chapterId});
    reload();
}

void TeQuanDupMainUI::collapse(std::uint32_t chapterId) {
    if (!isBlockOpen(chapterId)) {
        return;
    }
    // isBlockOpen has just found this entry, so the optional holds a value.
    const std::size_t index = *entryOf(chapterId);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index + 1));
    reload();
}

// Stores how many checkpoints of the chapter can be ticked, for chapterTickPicture to compare
// with. Without a list the earlier count is left as it was.
void TeQuanDupMainUI::countThreeStars(std::uint32_t chapterId) {
    const auto* list = checkpointsOf(chapterId);
    if (list == nullptr) {
        return;
    }
    threeStars_[chapterId] = static_cast<std::size_t>(std::count_if(
        list->begin(), list->end(), [](const auto& record) { return record.Star >= kThreeStars; }));
}

// Finishes what waited for a chapter's list. Lists of the other type and lists this window did not
// ask for are passed over. One chapter may have several purposes waiting, and a single arrival
// serves them all.
void TeQuanDupMainUI::onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
    if (!dupType_ || arrived.type != *dupType_) {
        return;
    }
    const auto found = requested_.find(static_cast<std::uint32_t>(arrived.chapterId));
    if (found == requested_.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator. The entry goes first because
    // tickChapter may note a new request for the same chapter, and a later erase would lose it.
    const std::uint32_t chapterId = found->first;
    const std::set<Purpose> purposes = found->second;
    requested_.erase(found);
    if (purposes.contains(Purpose::TickChapter)) {
        // Other chapters may have filled the ten while the list was on its way.
        if (mayAddChapter(byChapter_, chapterId)) {
            tickChapter(chapterId, true);
        } else {
            // The press had marked the chapter as ticked before its list came. The mark is
            // withdrawn, so the next press tries to tick it again instead of unticking it.
            tickedChapters_.erase(chapterId);
            GlobalFun::showErroTips(kTooManyChapters);
            redrawChapter(chapterId);
        }
    }
    // usePlan selected these checkpoints already; only the three-star count was missing for the
    // tick picture.
    if (purposes.contains(Purpose::LoadPlan)) {
        countThreeStars(chapterId);
        redrawChapter(chapterId);
    }
    if (purposes.contains(Purpose::OpenBlock)) {
        openBlock(chapterId);
    }
}

// --- Selection ---

std::size_t TeQuanDupMainUI::selectedIn(std::uint32_t chapterId) const {
    const auto found = byChapter_.find(chapterId);
    return found == byChapter_.end() ? 0 : found->second.size();
}

bool TeQuanDupMainUI::chapterTicked(std::uint32_t chapterId) const {
    return selectedIn(chapterId) > 0;
}

// Example for a chapter with 5 three-star checkpoints: 5 selected give the full tick, 3 the
// partial one. With none selected the normal picture is set, but the box is unselected anyway.
// While the count is unknown it is 0, so any selection shows as partial.
std::string TeQuanDupMainUI::chapterTickPicture(std::uint32_t chapterId) const {
    const std::size_t selected = selectedIn(chapterId);
    const auto known = threeStars_.find(chapterId);
    const std::size_t threeStars = known == threeStars_.end() ? 0 : known->second;
    return selected == 0 || selected == threeStars ? kTickPicture : kPartialPicture;
}

// Adds to both containers and skips an id already there, so ticking a chapter after some of its
// checkpoints creates no duplicates that would inflate the stamina sum.
void TeQuanDupMainUI::selectCheckpoint(std::uint32_t chapterId, std::uint32_t checkpointId) {
    std::vector<std::uint32_t>& inChapter = byChapter_[chapterId];
    if (std::find(inChapter.begin(), inChapter.end(), checkpointId) == inChapter.end()) {
        inChapter.push_back(checkpointId);
    }
    if (std::find(selected_.begin(), selected_.end(), checkpointId) == selected_.end()) {
        selected_.push_back(checkpointId);
    }
}

// A chapter whose last checkpoint goes is removed from the map as well, so byChapter_ names just
// the chapters with something ticked. clearSelection uses its keys to know which rows to redraw.
void TeQuanDupMainUI::unselectCheckpoint(std::uint32_t chapterId, std::uint32_t checkpointId) {
    if (const auto found = byChapter_.find(chapterId); found != byChapter_.end()) {
        std::erase(found->second, checkpointId);
        if (found->second.empty()) {
            byChapter_.erase(found);
        }
    }
    std::erase(selected_, checkpointId);
}

bool TeQuanDupMainUI::isSelected(std::uint32_t chapterId, std::uint32_t checkpointId) const {
    const auto found = byChapter_.find(chapterId);
    return found != byChapter_.end() &&
           std::find(found->second.begin(), found->second.end(), checkpointId) != found->second.end();
}

// tickedChapters_ records the press on the chapter, not its checkpoints. With 2 of 5 ticked by
// hand the first press ticks the other 3, and the second unticks all 5. A press before the list
// has come is remembered too, so a second one cancels it.
void TeQuanDupMainUI::pressChapterTick(std::uint32_t chapterId) {
    if (tickedChapters_.contains(chapterId)) {
        tickedChapters_.erase(chapterId);
        // Unticked before its list came: the list adds nothing then.
        if (const auto pending = requested_.find(chapterId); pending != requested_.end()) {
            pending->second.erase(Purpose::TickChapter);
        }
        tickChapter(chapterId, false);
        return;
    }
    // Chapters still waiting for their list have nothing in byChapter_ and are not counted here,
    // which is why onCheckpoints asks again on arrival.
    if (!mayAddChapter(byChapter_, chapterId)) {
        GlobalFun::showErroTips(kTooManyChapters);
        return;
    }
    tickedChapters_.insert(chapterId);
    tickChapter(chapterId, true);
}

// Ticks or unticks all three-star checkpoints of a chapter and skips the rest. Without a list,
// ticking requests it and onCheckpoints calls this again, while unticking has nothing to remove
// and just redraws.
void TeQuanDupMainUI::tickChapter(std::uint32_t chapterId, bool ticked) {
    const auto* list = checkpointsOf(chapterId);
    if (list == nullptr) {
        if (ticked) {
            requested_[chapterId].insert(Purpose::TickChapter);
            ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(dupType_.value_or(DT_Normal)), chapterId);
        }
        redrawChapter(chapterId);
        return;
    }
    for (const ChapterDataPool::CheckpointInfo& record : *list) {
        if (record.Star < kThreeStars) {
            continue;
        }
        if (ticked) {
            selectCheckpoint(chapterId, record.DefineID);
        } else {
            unselectCheckpoint(chapterId, record.DefineID);
        }
    }
    countThreeStars(chapterId);
    updateCounters();
    updatePlanButtons();
    redrawChapter(chapterId);
}

// The chapter comes from the checkpoint's config row, since the tapped row passes only the
// checkpoint's id. Below three stars, or without a record, the press does nothing.
void TeQuanDupMainUI::pressCheckpointTick(std::uint32_t checkpointId) {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        engine::log::error("TeQuanDupMainUI: checkpoint {} has no dup_check_point row", checkpointId);
        return;
    }
    const auto chapterId = static_cast<std::uint32_t>(row->EnterChapter);
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfo(dupType_.value_or(DT_Normal), chapterId, checkpointId);
    if (record == nullptr || record->Star < kThreeStars) {
        return;
    }
    if (isSelected(chapterId, checkpointId)) {
        unselectCheckpoint(chapterId, checkpointId);
        // A chapter left with nothing ticked is unticked, so its next press ticks it again.
        if (selectedIn(chapterId) == 0) {
            tickedChapters_.erase(chapterId);
        }
    } else if (mayAddChapter(byChapter_, chapterId)) {
        selectCheckpoint(chapterId, checkpointId);
    } else {
        GlobalFun::showErroTips(kTooManyChapters);
        return;
    }
    countThreeStars(chapterId);
    updateCounters();
    updatePlanButtons();
    redrawChapter(chapterId);
}

void TeQuanDupMainUI::addCount(int delta) {
    // A step past either end stops at the end: 5 minus 10 gives 1, so the count never reaches 0
    // and a started sweep has at least one round.
    count_ = std::clamp<std::int64_t>(count_ + delta, 1, TeQuanActiveDataPool::kMaxSweepCount);
    widgets_->count->setString(std::to_string(count_));
    updateCounters();
}

void TeQuanDupMainUI::toggleOption(int option) {
    if (option < 1 || option > static_cast<int>(options_.size())) {
        return;
    }
    const auto k = static_cast<std::size_t>(option - 1);
    options_[k] = !options_[k];
    widgets_->options[k]->setSelected(options_[k]);
    updatePlanButtons();
}

// The order is stamina refill, selling, killing, buying attempts. planButton and usePlan list the
// plan's fields in the same order, and the three must stay alike or a plan would switch the wrong
// options.
TeQuanFlags TeQuanDupMainUI::options() const {
    return {options_[0], options_[1], options_[2], options_[3]};
}

// Shows how many checkpoints are selected and the stamina for the whole run. Two checkpoints
// costing 6 and 12 with a count of 5 give 90. A checkpoint without a config row is counted but
// adds no stamina.
void TeQuanDupMainUI::updateCounters() {
    std::int64_t stamina = 0;
    for (const std::uint32_t id : selected_) {
        if (const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(id)) {
            stamina += row->Stamina;
        }
    }
    widgets_->selectedCount->setString(std::to_string(selected_.size()));
    widgets_->stamina->setString(std::to_string(stamina * count_));
}

// Compares the stored plan with the window. With no plan, Save is offered and is disabled while
// nothing is ticked. With a plan, an empty selection offers Use, an exact match offers Remove, and
// any difference offers Save, even a single toggled option.
TeQuanDupMainUI::PlanButton TeQuanDupMainUI::planButton() const {
    const pkt::TequanPlan plan = TeQuanActiveDataPool::get().getPlanByType(dupType_.value_or(DT_Normal));
    if (plan.checkpointIdList.empty()) {
        return selected_.empty() ? PlanButton::SaveDisabled : PlanButton::Save;
    }
    if (selected_.empty()) {
        return PlanButton::Use;
    }
    const TeQuanFlags planned{plan.autoAddTili, plan.autoSell, plan.autoKill, plan.autoBuyTime};
    // Compared as sets because the order means nothing here: selected_ follows the order of
    // ticking, or the descending order startSweep leaves behind.
    const std::set<std::uint32_t> planIds(plan.checkpointIdList.begin(), plan.checkpointIdList.end());
    const std::set<std::uint32_t> chosen(selected_.begin(), selected_.end());
    return planned == options() && planIds == chosen ? PlanButton::Remove : PlanButton::Save;
}

// At most one of the three buttons is visible. A disabled Save stays in view, but dull and without
// reacting.
void TeQuanDupMainUI::updatePlanButtons() {
    const PlanButton shown = planButton();
    widgets_->save->setVisible(shown == PlanButton::Save || shown == PlanButton::SaveDisabled);
    widgets_->save->setEnabled(shown == PlanButton::Save);
    widgets_->save->setBright(shown == PlanButton::Save);
    widgets_->use->setVisible(shown == PlanButton::Use);
    widgets_->remove->setVisible(shown == PlanButton::Remove);
}

// --- Plans ---

void TeQuanDupMainUI::save() {
    if (selected_.empty()) {
        GlobalFun::showErroTips(kNoPlan);
        return;
    }
    // The buttons are left as they are; they change when the TEQUAN_UPDATEPLAN_BACK event arrives
    // and the stored plan is compared again.
    TeQuanMsg::sendSaveTeQuanPlan(static_cast<std::uint32_t>(dupType_.value_or(DT_Normal)), selected_,
                                  options());
}

// Replaces the selection and the options with the stored plan. The button for it shows only while
// nothing is selected, so there are no older ticks whose rows would need a redraw.
void TeQuanDupMainUI::usePlan() {
    const pkt::TequanPlan plan = TeQuanActiveDataPool::get().getPlanByType(dupType_.value_or(DT_Normal));
    byChapter_.clear();
    selected_.clear();
    tickedChapters_.clear();
    std::vector<std::uint32_t> chapters;
    for (const std::uint32_t id : plan.checkpointIdList) {
        const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(id);
        if (row == nullptr) {
            engine::log::error("TeQuanDupMainUI: planned checkpoint {} has no dup_check_point row; left out",
                               id);
            continue;
        }
        const auto chapterId = static_cast<std::uint32_t>(row->EnterChapter);
        selectCheckpoint(chapterId, id);
        // Several planned checkpoints may share a chapter; each chapter is kept once, so its list
        // is requested or its row redrawn once.
        if (std::find(chapters.begin(), chapters.end(), chapterId) == chapters.end()) {
            chapters.push_back(chapterId);
        }
    }
    for (const std::uint32_t chapterId : chapters) {
        if (ChapterDataPool::get().isCheckPointsExsited(dupType_.value_or(DT_Normal), chapterId)) {
            if (!threeStars_.contains(chapterId)) {
                countThreeStars(chapterId);
            }
            redrawChapter(chapterId);
        } else {
            // The checkpoints are selected already, but this row is redrawn only when its list
            // arrives and the three-star count is known.
            requested_[chapterId].insert(Purpose::LoadPlan);
            ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(dupType_.value_or(DT_Normal)), chapterId);
        }
    }
    options_ = {plan.autoAddTili, plan.autoSell, plan.autoKill, plan.autoBuyTime};
    for (std::size_t k = 0; k < options_.size(); ++k) {
        widgets_->options[k]->setSelected(options_[k]);
    }
    // Comes after the options are taken over, because planButton compares them too; before that, a
    // loaded plan could look like a changed one.
    updatePlanButtons();
    updateCounters();
}

void TeQuanDupMainUI::clearSelection() {
    // The ids are gathered before the clearing because the rows must be redrawn after it: they
    // take their ticks from byChapter_. The options and the stored plan are untouched, so with a
    // plan stored the button goes back to Use.
    std::vector<std::uint32_t> touched;
    for (const auto& [chapterId, ids] : byChapter_) {
        touched.push_back(chapterId);
    }
    byChapter_.clear();
    selected_.clear();
    tickedChapters_.clear();
    for (const std::uint32_t chapterId : touched) {
        redrawChapter(chapterId);
    }
    updatePlanButtons();
    updateCounters();
}

// --- Sweeping and fighting ---

void TeQuanDupMainUI::startSweep() {
    TeQuanActiveDataPool& pool = TeQuanActiveDataPool::get();
    // The options reach the pool before any check, so they are stored there even when the sweep
    // does not start.
    pool.setAutoFlay(options());
    if (!GlobalFun::funcIsOpen(kSweepFunction, true)) {
        return;
    }
    if (selected_.empty()) {
        GlobalFun::showErroTips(kNothingTicked);
        return;
    }
    // The run gets the highest ids first. This sorts the window's own selection, which changes no
    // tick, since ticks are looked up by id.
    std::sort(selected_.begin(), selected_.end(), std::greater<>());
    // List, count and type must be set before saoDang, which takes no arguments and works from
    // what the pool holds.
    pool.setTeqanCleanList(selected_);
    pool.setMaxSaoDang(count_);
    pool.setDupType(dupType_.value_or(DT_Normal));
    if (pool.saoDang()) {
        showUI(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI);
        return;
    }
    // With the run window already on screen a refused start stays silent; otherwise the player is
    // told what was missing.
    if (!GlobalFun::isUiVisible(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI)) {
        GlobalFun::showErroTips(lostTip(pool.getLostType()));
    }
}

void TeQuanDupMainUI::openInfo(std::uint32_t checkpointId) {
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfo2(dupType_.value_or(DT_Normal), checkpointId);
    if (record == nullptr) {
        engine::log::error("TeQuanDupMainUI: no record of checkpoint {} to show", checkpointId);
        return;
    }
    showUI(eUI::UI_TEQQUQAN_POINTINFO_UI, TeQuanCheckpointInfoUI::Args(*record));
}

// Checks attempts first, then stamina, then storage, and stops at the first obstacle with its own
// window or action. The enter request is sent only when all of them pass.
void TeQuanDupMainUI::fight(std::uint32_t checkpointId) {
    const std::int64_t type = dupType_.value_or(DT_Normal);
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfo2(type, checkpointId);
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (record == nullptr || row == nullptr) {
        engine::log::error("TeQuanDupMainUI: checkpoint {} has no record or no dup_check_point row",
                           checkpointId);
        return;
    }
    // With a limit of 3 and 3 used the result is 0, so the player is offered another attempt
    // instead of the fight.
    if (row->CountLimit - static_cast<std::int64_t>(record->UsedCountLimit) <= 0) {
        buyAttempt(*record);
        return;
    }
    if (PlayerData::get().getTiLi() < row->Stamina) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return;
    }
    InventoryData& inventory = InventoryData::get();
    // One full store is enough to give up the fight and close this window.
    if (inventory.HeroStoreFull() || inventory.EquipStoreFull()) {
        close();
        return;
    }
    // The window closes only if the request was accepted; otherwise it stays open with its
    // selection.
    if (ChapterMsg::reqEnterDup(record->Type, record->DefineID, row->Stamina)) {
        close();
    }
}

// Offers a further attempt if the player's level still allows one today. If not, it names the next
// level and its limit, or says that no purchase is possible.
void TeQuanDupMainUI::buyAttempt(const ChapterDataPool::CheckpointInfo& record) {
    const std::int64_t vip = playerVip();
    const std::optional<std::int64_t> most = ChapterDataPool::getDupBuyTimeMax(record.Type, vip);
    const std::int64_t used = record.UsedBuyCount;
    if (most && *most > used) {
        // The price depends on how many purchases were already made, so it is worked out for the
        // next one.
        const std::int64_t price = ChapterDataPool::getCheckpointBugCost(record.Type, used);
        // The callback runs later, when the player confirms, so it takes copies of type and id
        // instead of the reference to the record.
        const std::uint8_t type = record.Type;
        const std::uint32_t id = record.DefineID;
        GameScene* scene = getScene();
        UICallback yes = [type, id, price, scene] {
            // The balance is checked at the moment of confirming, since it may have changed while
            // the box was open.
            if (PlayerData::get().getNewUnBind() < static_cast<double>(price)) {
                // The kept scene pointer is only compared, never followed, because that scene may
                // be gone by then. After a change of scene no window opens, and no purchase is
                // requested either.
                if (GameScene* current = GameScene::current(); current != nullptr && current == scene) {
                    openWindow(
                        eUI::UI_ShopGoldNotEnough,
                        ShopGoldNotEnoughUI::Args{.title = std::string(), .moneyType = RewardType::liquan});
                }
                return;
            }
            ChapterMsg::reqBuyCheckpointTimes(type, id);
        };
        // The text counts the purchases still open today.
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = GlobalFun::getConsStr(kTextBuyConfirm, price, *most - used),
                                   .kind = kMessageBoxYesNo,
                                   .confirm = yes});
        return;
    }
    if (Config::get().IOSTISHEN) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoPurchase));
        return;
    }
    // No value means there is no limit known for the next level, so there is no higher level to
    // point to. A player at level 3 is told about level 4 and its limit.
    const std::optional<std::int64_t> next = ChapterDataPool::getDupBuyTimeMax(record.Type, vip + 1);
    if (!next) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoPurchase));
        return;
    }
    showUI(
        eUI::UI_ShopGoldNotEnough,
        ShopGoldNotEnoughUI::Args{.title = GlobalFun::getConsStr(kTextVipNeeded, vipName(vip + 1), *next)});
}

// --- Cells ---

engine::Size TeQuanDupMainUI::cellSize(std::size_t index) const {
    if (index >= entries_.size()) {
        return {0, 0};
    }
    const Entry& entry = entries_[index];
    if (!entry.block) {
        return templates_.chapter->getContentSize();
    }
    const auto* list = checkpointsOf(entry.chapterId);
    const std::size_t rows = list == nullptr ? 0 : shownCheckpoints(*list);
    return {templates_.block->getContentSize().width,
            templates_.checkpoint->getContentSize().height * static_cast<float>(rows)};
}

// Each cell holds both forms, a chapter row and a block, and fillCell shows one of them, so a cell
// can be reused for either kind of entry.
std::shared_ptr<TeQuanDupMainUI::Cell> TeQuanDupMainUI::makeCell(engine::Node& made) {
    const engine::Node::Ptr chapterNode = templates_.chapter->clone();
    chapterNode->setPosition({0, 0});
    made.addChild(chapterNode);
    const engine::Node::Ptr blockNode = templates_.block->clone();
    blockNode->setPosition({0, 0});
    made.addChild(blockNode);
    WidgetBinder binder = binderFor(*chapterNode, std::string(kLayout) + " chapter row");
    auto parts =
        std::make_shared<Cell>(
            Cell{
                .chapter =
                    ChapterRow{
                        .node = *chapterNode,
                        .title = binder.ref<engine::ui::Text>("//dup_txt"),
                        .expandControls = {binder.ref<engine::Node>("//Button_showDetail"),
                                           binder.ref<engine::Node>("//panel_showDetail")},
                        .collapseControls = {binder.ref<engine::Node>("//Button_hideDetail"),
                                             binder.ref<engine::Node>("//panel_hideDetail")},
                        .tick = binder.ref<engine::ui::CheckBox>("//Panel_check//CheckBox_1"),
                        .picture = binder.ref<engine::ui::ImageView>("//Image_guan"),
                    },
                .block = *blockNode,
                .rows = {},
            });
    // The handlers keep this plain pointer. The cell lives on the heap behind a shared pointer, so
    // its address stays the same when the pointer is handed to the table.
    Cell* cell = parts.get();
    cell->chapter.tick->setTouchEnabled(false);
    // The chapter the cell shows now: cells are reused for other entries.
    const auto onChapter = [this, cell](void (TeQuanDupMainUI::*action)(std::uint32_t)) {
        return [this, cell, action] {
            // The entry is looked up when the tap comes, not when the handler is made. The bounds
            // check covers a list that has become shorter since the cell was last filled.
            if (cell->entry < entries_.size() && !entries_[cell->entry].block) {
                (this->*action)(entries_[cell->entry].chapterId);
            }
        };
    };
    for (const char* name : {"//Button_showDetail", "//panel_showDetail"}) {
        onTap(binder.need<engine::ui::Widget>(name), onChapter(&TeQuanDupMainUI::expand));
    }
    for (const char* name : {"//Button_hideDetail", "//panel_hideDetail"}) {
        onTap(binder.need<engine::ui::Widget>(name), onChapter(&TeQuanDupMainUI::collapse));
    }
    onTap(binder.need<engine::ui::Widget>("//Panel_check"), onChapter(&TeQuanDupMainUI::pressChapterTick));
    return parts;
}

void TeQuanDupMainUI::fillCell(Cell& cell, std::size_t index) {
    if (index >= entries_.size()) {
        cell.chapter.node->setVisible(false);
        cell.block->setVisible(false);
        return;
    }
    // Must be set on every fill, as the tap handlers use it to find the chapter the cell now
    // stands for.
    cell.entry = index;
    const Entry& entry = entries_[index];
    cell.chapter.node->setVisible(!entry.block);
    cell.block->setVisible(entry.block);
    if (entry.block) {
        drawBlock(cell, entry);
    } else {
        drawChapterRow(cell, entry);
    }
}

void TeQuanDupMainUI::drawChapterRow(Cell& cell, const Entry& entry) {
    // A chapter that is not found gets the number 0, and a missing config row leaves the name
    // empty, so the row is still drawn.
    const Chapter* shown = chapter(entry.chapterId);
    const auto* row = gamedata::loader().row<gamedata::DupChapterRow>(entry.chapterId);
    const int number = shown != nullptr ? shown->number : 0;
    cell.chapter.title->setString("第" + std::to_string(number) + "章：" + (row != nullptr ? row->Name : ""));
    const bool open = isBlockOpen(entry.chapterId);
    for (engine::Node* node : cell.chapter.expandControls) {
        node->setVisible(!open);
    }
    for (engine::Node* node : cell.chapter.collapseControls) {
        node->setVisible(open);
    }
    cell.chapter.picture->loadTexture("tequanguizhu/charpterUI/" + std::to_string(chapterPicture(number)) +
                                      ".png");
    cell.chapter.tick->setSelected(chapterTicked(entry.chapterId));
    // Only the tick mark is exchanged and the box's own background is passed back in. The selected
    // state says whether a mark shows at all, the picture whether it is full or partial.
    cell.chapter.tick->loadTextures(cell.chapter.tick->getBackgroundFile(),
                                    chapterTickPicture(entry.chapterId));
}

TeQuanDupMainUI::CheckpointRow TeQuanDupMainUI::makeCheckpointRow(Cell& cell) {
    const engine::Node::Ptr node = templates_.checkpoint->clone();
    cell.block->addChild(node);
    WidgetBinder binder = binderFor(*node, std::string(kLayout) + " checkpoint row");
    CheckpointRow row{
        .node = *node,
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .mark = binder.ref<engine::Node>("//Image_106"),
        .starless = binder.ref<engine::ui::Text>("//Text_name_0"),
        .rewards = binder.ref<engine::Node>("//Panel_item"),
        .tick = binder.ref<engine::ui::CheckBox>("//Panel_check//CheckBox_1"),
        .fight = binder.ref<engine::ui::Button>("//Button_zhan"),
        .icons = {},
    };
    row.tick->setTouchEnabled(false);
    // The handlers find the row again by its place in the cell: rows are kept for the cell's life.
    const std::size_t place = cell.rows.size();
    Cell* owner = &cell;
    // The id is read from the row at the time of the tap, so a row reused for another chapter acts
    // on the checkpoint it now shows.
    onTap(binder.need<engine::ui::Widget>("//Panel_check"),
          [this, owner, place] { pressCheckpointTick(owner->rows.at(place).checkpointId); });
    onTap(binder.need<engine::ui::Widget>("//Panel_look"),
          [this, owner, place] { openInfo(owner->rows.at(place).checkpointId); });
    onTap(row.fight, [this, owner, place] { fight(owner->rows.at(place).checkpointId); });
    return row;
}

// Adds one more reward icon to the row. Icons are not removed again; drawCheckpointRow hides those
// it does not need.
TeQuanDupMainUI::RewardIcon TeQuanDupMainUI::makeIcon(CheckpointRow& row) {
    const engine::Node::Ptr node = templates_.icon->clone();
    row.rewards->addChild(node);
    WidgetBinder binder = binderFor(*node, std::string(kLayout) + " reward");
    return RewardIcon{
        .node = *node,
        .background = binder.ref<engine::ui::ImageView>("//Image_diban"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
    };
}

void TeQuanDupMainUI::drawBlock(Cell& cell, const Entry& entry) {
    const Chapter* shown = chapter(entry.chapterId);
    const auto* list = checkpointsOf(entry.chapterId);
    // The count is 0 if either the list or the chapter is missing, and the loop below relies on
    // this when it dereferences both.
    const std::size_t count = list == nullptr || shown == nullptr ? 0 : shownCheckpoints(*list);
    const float rowHeight = templates_.checkpoint->getContentSize().height;
    cell.block->setContentSize(
        {templates_.block->getContentSize().width, rowHeight * static_cast<float>(count)});
    // Rows are added but never taken away. A cell that once showed 8 checkpoints and now shows 5
    // keeps all 8 rows and hides the last 3.
    while (cell.rows.size() < count) {
        cell.rows.push_back(makeCheckpointRow(cell));
    }
    for (std::size_t k = 0; k < cell.rows.size(); ++k) {
        CheckpointRow& row = cell.rows[k];
        row.node->setVisible(k < count);
        if (k >= count) {
            continue;
        }
        // The chapter's first checkpoint lowest, its latest on top.
        row.node->setPosition({0, rowHeight * static_cast<float>(k)});
        drawCheckpointRow(row, *shown, static_cast<int>(k + 1), (*list)[k]);
    }
}

void TeQuanDupMainUI::drawCheckpointRow(CheckpointRow& row, const Chapter& chapter, int place,
                                        const ChapterDataPool::CheckpointInfo& record) {
    // Set first of all, since it is what the row's tap handlers read.
    row.checkpointId = record.DefineID;
    const auto* config = gamedata::loader().row<gamedata::DupCheckPointRow>(record.DefineID);
    const bool threeStars = record.Star >= kThreeStars;
    // The second checkpoint of chapter 3 reads "3-2" followed by its configured name; the name is
    // left out when there is no config row.
    row.name->setString(std::to_string(chapter.number) + "-" + std::to_string(place) +
                        (config != nullptr ? config->Name : ""));
    row.name->setTextColor(threeStars ? kWhite : kGrey);
    // Measured after the new text is set, because the mark and the star note stand right behind
    // the name and its width differs from row to row.
    const float after = row.name->getPositionX() + row.name->getContentSize().width;
    row.mark->setPositionX(after);
    row.starless->setPositionX(after);
    row.starless->setVisible(!threeStars);
    // Fighting is offered just where ticking is refused: below three stars the button shows and
    // pressCheckpointTick ignores the press.
    row.fight->setVisible(!threeStars);
    row.tick->setSelected(isSelected(chapter.id, record.DefineID));

    const std::vector<gamedata::DropViewEntry> drops = config != nullptr
                                                           ? dropsOf(*config, dupType_.value_or(DT_Normal))
                                                           : std::vector<gamedata::DropViewEntry>{};
    // Icons are reused like the rows: missing ones are made, and those beyond the number of drops
    // are hidden below.
    while (row.icons.size() < drops.size()) {
        row.icons.push_back(makeIcon(row));
    }
    const float slot = templates_.icon->getContentSize().width;
    for (std::size_t k = 0; k < row.icons.size(); ++k) {
        RewardIcon& icon = row.icons[k];
        icon.node->setVisible(k < drops.size());
        if (k >= drops.size()) {
            continue;
        }
        icon.node->setPositionX(slot * static_cast<float>(k));
        // One lookup gives the picture and the colour, and the colour chooses both the background
        // and the frame, so the two match.
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(drops[k].RewardType, drops[k].DefineID);
        icon.background->loadTexture(DialogParts::qualityBackground(info.color));
        icon.icon->loadTexture(info.icon);
        GlobalFun::showFragment(icon.icon, drops[k].DefineID, drops[k].RewardType);
        icon.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
}
