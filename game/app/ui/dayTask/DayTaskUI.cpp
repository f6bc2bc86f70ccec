/*
 * Draws the daily-task window from lists copied out of DayTaskData. build() binds the widgets, the
 * cloned rows and the event handlers, and onShow() paints the score and the boxes, but the task
 * list stays empty until a tab click or page event reaches selectTab(), which calls reload().
 * Presses on rows and boxes change no task state here: they jump, send a claim or open another
 * window, and later events redraw through reload(), drawScore() and drawBox(). Rows remember only
 * an index into list_, so list_ and the table have to be refreshed together.
 */
#include "app/ui/dayTask/DayTaskUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/dayTask/DayTaskEvents.h"
#include "app/ui/dayTask/DayTaskWindowIds.h"
#include "app/ui/dayTask/DayTaskrewardPreviousUI.h"
#include "app/ui/dayTask/IntegralBoxUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/ui/Button.h"

#include <algorithm>
#include <any>
#include <cstdio>

HG_REGISTER_WINDOW(DayTaskUI);

namespace {

constexpr double kDayTaskSpacer = 100;
constexpr double kDayTaskWanUnit = 10000;
// Tasks whose EnumName equals this are exempt from the cap in progressText(), so their value may
// stand above or below the target.
constexpr const char* kDayTaskRankingEnum = "A_DouHunChangMaxRanking";
constexpr const char* kDayTaskRewardIndent = "           ";

// Joins the rewards behind a fixed indent: items named A and B with counts 2 and 5 give the indent
// followed by "Ax2, Bx5". An empty reward list gives the indent alone.
std::string dayTaskRewardText(const daytask::TaskRecord& record) {
    std::string text = kDayTaskRewardIndent;
    bool first = true;
    for (const gamedata::MissionRewardItem& item : record.Reward) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += GlobalFun::getRewardUiInfo(item.type, item.goods).name + "x" + std::to_string(item.count);
    }
    return text;
}

}  // namespace

// The score is unsigned, so only the upper end needs a cap: 70 gives 70 / 140 * 100 = 50, while
// 140 and 200 both give 100.
float DayTaskUI::barPercent(std::uint32_t score) {
    return static_cast<float>(std::min(100.0, static_cast<double>(score) / kFullScore * 100.0));
}

std::string DayTaskUI::progressText(const daytask::TaskRecord& record) {
    const std::int64_t target = record.cfg == nullptr ? 0 : record.cfg->Param1;
    std::int64_t value = record.progress();
    // The null test must come first, since EnumName is read through cfg. Without a config row the
    // target is 0 and the value is capped to it; with a target of 5, a progress of 7 becomes 5
    // unless the task is the ranking one.
    if (record.cfg == nullptr || record.cfg->EnumName != kDayTaskRankingEnum) {
        value = std::min(value, target);
    }
    return GlobalFun::GetWan(static_cast<double>(value), kDayTaskWanUnit) + "/" +
           GlobalFun::GetWan(static_cast<double>(target), kDayTaskWanUnit);
}

// Both arguments count from 1 and are clamped before they index the name tables, so position 3
// with state 2 gives "common/baoxiangyin_kai.png", and position 9 falls back to the fourth metal.
std::string DayTaskUI::boxImage(int position, int state) {
    static constexpr const char* kMetals[kBoxes] = {"tie", "tong", "yin", "jin"};
    static constexpr const char* kStates[3] = {"guan", "kai", "kong"};
    const auto metal = static_cast<std::size_t>(std::clamp(position, 1, static_cast<int>(kBoxes)) - 1);
    const auto look = static_cast<std::size_t>(std::clamp(state, 1, 3) - 1);
    return std::string("common/baoxiang") + kMetals[metal] + "_" + kStates[look] + ".png";
}

void DayTaskUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The layout numbers its widgets from 1 while the arrays start at 0, hence the i + 1 in each
    // name. w_ has to be filled before anything below it, because the listeners and rows_ all
    // reach widgets through it.
    w_ = Widgets{
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t i) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_tab" + std::to_string(i + 1));
        }),
        .tabRed = refsOf<engine::Node, 2>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_tab" + std::to_string(i + 1) + "Red");
        }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .scorePanel = binder.ref<engine::Node>("//Panel_score"),
        .dailyArea = binder.ref<engine::Node>("//Panel_dailyArea"),
        .achievementArea = binder.ref<engine::Node>("//Panel_achievementArea"),
        .listPanel = binder.ref<engine::Node>("//Panel_list"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
        .score = binder.ref<engine::ui::Text>("//Label_score"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_score"),
        .boxes = refsOf<engine::ui::ImageView, kBoxes>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_box" + std::to_string(i + 1));
        }),
        .boxLabels = refsOf<engine::ui::Text, kBoxes>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Label_box" + std::to_string(i + 1));
        }),
    };
    for (int i = 0; i < 2; ++i) {
        // Captured by value as 1 or 2, the numbering that selectTab() and tab_ use; 0 is kept for
        // "no tab chosen yet".
        const int tab = i + 1;
        w_->tabs[static_cast<std::size_t>(i)]->addClickEventListener(
            [this, tab](engine::ui::Widget*) { selectTab(tab); });
    }
    w_->rowTemplate->setVisible(false);
    for (std::size_t i = 0; i < kBoxes; ++i) {
        const int position = static_cast<int>(i) + 1;
        w_->boxes[i]->setTouchEnabled(true);
        w_->boxes[i]->addClickEventListener([this, position](engine::ui::Widget*) { touchBox(position); });
    }
    binder.onClick("//Button_back", [this] { hide(); });
    // Hiding the check box only blocks the touch. A page event could still ask for tab 2, so
    // selectTab() tests the same flag.
    if (Config::get().IOSTISHEN) {
        w_->tabs[1]->setVisible(false);
    }

    // count and draw read list_, while bind collects a clone's widgets and attaches its listeners.
    // The listeners look up parts.index when pressed, so a clone that is drawn again for another
    // record acts on the record it shows now.
    rows_.create(
        *this, *w_->listPanel, w_->rowTemplate->sharedPtr(),
        {.count = [this] { return list_.size(); },
         .bind =
             [this](WidgetBinder& parts) {
                 auto held = std::make_shared<RowParts>(RowParts{
                     .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
                     .desc = parts.ref<engine::ui::Text>("//Label_desc"),
                     .progress = parts.ref<engine::ui::Text>("//Label_progress"),
                     .reward = parts.ref<engine::ui::Text>("//Label_reward"),
                     .go = parts.ref<engine::ui::Widget>("//Button_go"),
                     .get = parts.ref<engine::ui::Widget>("//Button_get"),
                     .got = parts.ref<engine::Node>("//Image_got"),
                 });
                 // The listeners capture the plain pointer and do not extend the life of the
                 // parts. The shared pointer returned at the end of bind is what keeps them alive
                 // while the row can be touched.
                 RowParts* raw = held.get();
                 raw->go->addClickEventListener([this, raw](engine::ui::Widget*) { pressRow(raw->index); });
                 raw->get->addClickEventListener([this, raw](engine::ui::Widget*) { pressRow(raw->index); });
                 raw->icon->setTouchEnabled(true);
                 raw->icon->addClickEventListener([this, raw](engine::ui::Widget*) {
                     // list_ may have been replaced by a shorter one since this row was drawn.
                     if (raw->index >= list_.size()) {
                         return;
                     }
                     const daytask::TaskRecord& record = list_[raw->index];
                     // An achievement icon opens the preview with all of the rewards, while a
                     // daily icon goes on to show the details of a single item.
                     if (tab_ == 2) {
                         std::vector<DayTaskrewardPreviousUI::Entry> entries;
                         for (const auto& item : record.Reward) {
                             entries.push_back(
                                 DayTaskrewardPreviousUI::makeData(item.type, item.goods, item.count));
                         }
                         showUI(eUI::UI_DayTaskrewardPrevious, DayTaskrewardPreviousUI::Args{entries});
                         return;
                     }
                     // Score entries are skipped and the first other reward ends the loop: for
                     // score, item A, item B only A is shown. A task that gives nothing but score
                     // opens nothing.
                     for (const auto& item : record.Reward) {
                         if (item.type != static_cast<std::int64_t>(RewardType::DaliyScore)) {
                             const auto [id, showType] =
                                 GlobalFun::rewardType2ItemShowType(item.goods, item.type);
                             GlobalFun::showInfo(id, showType);
                             return;
                         }
                     }
                 });
                 return held;
             },
         .draw =
             [this](RowParts& parts, std::size_t index) {
                 parts.index = index;
                 drawRow(parts, list_[index]);
             }},
        static_cast<float>(kDayTaskSpacer));
    registMember<&DayTaskUI::onPage>();
    registMember<&DayTaskUI::onBox>();
    registEvent([this](const evt::DAYTASK_UPDATE_CELLDATA& update) { reload(update.afresh); }, this);
    registEvent(EVT::DAYTASK_UPDATE_JIFEN, EventHandler([this](const EventArgs&) { drawScore(); }), this);
}

void DayTaskUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 1);
    // Must precede drawScore(), which takes the thresholds under the boxes from boxes_.
    boxes_ = DayTaskData::get().getJiFenTask();
    drawScore();
    for (std::size_t i = 0; i < kBoxes; ++i) {
        drawBox(i + 1, false);
    }
}

void DayTaskUI::drawScore() {
    const std::uint32_t score = DayTaskData::get().getCurJiFen();
    w_->score->setString(std::to_string(score));
    w_->bar->setPercent(barPercent(score));
    for (std::size_t i = 0; i < kBoxes; ++i) {
        // A box without a record or a config row gets an empty label; a Param1 of 20 reads "20积分".
        const bool held = i < boxes_.size() && boxes_[i].cfg != nullptr;
        w_->boxLabels[i]->setString(held ? std::to_string(boxes_[i].cfg->Param1) + "积分" : "");
    }
}

void DayTaskUI::drawBox(std::size_t position, bool opening) {
    boxes_ = DayTaskData::get().getJiFenTask();
    // Positions count from 1. onBox() casts to size_t, so a negative position wraps to a huge
    // value and is rejected by the upper test.
    if (position < 1 || position > kBoxes) {
        return;
    }
    engine::ui::ImageView* box = w_->boxes[position - 1];
    // A position with no record behind it is drawn like a box that cannot be claimed yet.
    const int state = position <= boxes_.size() ? boxes_[position - 1].State : static_cast<int>(daytask::go);
    UIExtends::setImage(box, boxImage(static_cast<int>(position), state), false);
    box->setVisible(true);
    // The opening is shown by the empty image alone; the box effects are not drawn headless.
    (void)opening;
}

void DayTaskUI::drawRow(RowParts& parts, const daytask::TaskRecord& record) {
    parts.desc->setString(daytask::describe(record));
    parts.progress->setString(progressText(record));
    UIExtends::setImage(parts.icon, GlobalFun::getBasicIcon(std::to_string(record.cfg->Icon)), false);
    parts.reward->setString(dayTaskRewardText(record));
    // State picks which of the two buttons or the claimed mark is visible. All three are set on
    // every draw, because the clone may still show the look of its previous record.
    parts.go->setVisible(record.State == daytask::go);
    parts.get->setVisible(record.State == daytask::get);
    parts.got->setVisible(record.State == daytask::got);
}

// The tab being viewed never shows its own dot. The daily dot covers both the daily tasks and the
// score boxes, so with tab 2 open a claimable box alone lights it. While tab_ is still 0 either
// dot may show.
void DayTaskUI::drawTabReds() {
    const DayTaskData& pool = DayTaskData::get();
    const bool daily = pool.checkRiChangeHaveGetReward() || pool.checkJiFenHaveGetReward();
    const bool achievements = pool.checkChengJiuHaveGetReward();
    w_->tabRed[0]->setVisible(tab_ != 1 && daily);
    w_->tabRed[1]->setVisible(tab_ != 2 && achievements);
}

void DayTaskUI::selectTab(int tab) {
    if (tab == 2 && Config::get().IOSTISHEN) {
        tab = 1;
    }
    // tab_ is set before reload(), which picks the list and the red dots by it. The view likewise
    // gets the size of the new tab's area first, so that the reload works with that size.
    tab_ = tab;
    w_->tabs[0]->setSelected(tab == 1);
    w_->tabs[1]->setSelected(tab == 2);
    w_->scorePanel->setVisible(tab == 1);
    const engine::Node* area = tab == 1 ? w_->dailyArea : w_->achievementArea;
    rows_.view()->setViewSize(area->getContentSize());
    reload(true);
}

void DayTaskUI::reload(bool afresh) {
    // Until a tab is chosen there is no list to show, so update events that arrive earlier are
    // dropped here; selectTab() does a full reload later.
    if (tab_ == 0) {
        return;
    }
    const DayTaskData& pool = DayTaskData::get();
    // Replaced before reloadData(), whose count and draw callbacks read list_.
    list_ = tab_ == 1 ? pool.getRiChangeTask() : pool.getChengJiuTask();
    if (tab_ == 1 && afresh) {
        boxes_ = pool.getJiFenTask();
    }
    if (afresh) {
        rows_.view()->reloadData();
    } else {
        // A refresh that is not afresh keeps the player's scroll position: the offset is read
        // before the reload and put back after it.
        const engine::Vec2 offset = rows_.view()->getContentOffset();
        rows_.view()->reloadData();
        rows_.view()->setContentOffset(offset);
    }
    drawTabReds();
}

void DayTaskUI::onPage(const evt::DAYTASK_UPDATE_PAGE& page) {
    selectTab(page.page);
}

void DayTaskUI::onBox(const evt::DAYTASK_UPDATE_BOX& box) {
    // Claiming a box can also clear the daily dot, so the dots are redrawn along with the box.
    drawBox(static_cast<std::size_t>(box.position), box.opening);
    drawTabReds();
}

void DayTaskUI::pressRow(std::size_t index) {
    if (index >= list_.size()) {
        return;
    }
    const daytask::TaskRecord& record = list_[index];
    if (record.State == daytask::go) {
        // The column names a feature jump, not a get-way row.
        TransitionManager::jump_(record.cfg->JumpTo);
    } else if (record.State == daytask::get) {
        // The row keeps its claim button after this call, since list_ is not touched until an
        // update event reloads it.
        SendC2S_GetMissionCDReward(record.cfg->MissionType, record.DefineID);
    }
}

void DayTaskUI::touchBox(int position) {
    // Fetched again so that the window opens with the state the pool holds now, not the one from
    // the last redraw.
    boxes_ = DayTaskData::get().getJiFenTask();
    if (position < 1 || position > static_cast<int>(boxes_.size())) {
        return;
    }
    engine::ui::ImageView* box = w_->boxes[static_cast<std::size_t>(position) - 1];
    // The centre of the box is passed in world space because the other window has its own parent
    // node. For an image of 100 by 80 the local point is (50, 40), which is then converted.
    showUI(eUI::UI_IntegralBox,
           IntegralBoxUI::Args{.record = boxes_[static_cast<std::size_t>(position) - 1],
                               .from = box->convertToWorldSpace(
                                   {box->getContentSize().width / 2, box->getContentSize().height / 2})});
}

float DayTaskUI::shownBarPercent() const {
    return w_->bar->getPercent();
}

// Reads the file back from the widget, so it reports what was last painted and not what boxImage()
// would give now.
std::string DayTaskUI::shownBoxImage(int position) const {
    if (position < 1 || position > static_cast<int>(kBoxes)) {
        return "";
    }
    return w_->boxes[static_cast<std::size_t>(position) - 1]->getRenderFile();
}
