/*
 * Shows the pass header and the task list of the open tab, and sends the reward claims. A tab
 * change arrives in `onFuncEvent`, which sets `tab_` and calls `takeList`; that copies the pool's
 * tasks into `tasks_` and reloads the rows, and each row is painted by `drawCell`. Taps go the
 * other way: a cell finds its task in `tasks_` by id and passes it to `go` or `claim`. Claiming
 * changes nothing here by itself; the pool events registered in `build` refresh the window.
 */
#include "app/ui/velkaris/VelkarisTaskUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMsg.h"
#include "app/ui/velkaris/VelkarisViews.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(VelkarisTaskUI);

std::string VelkarisTaskUI::note(int tab) {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    switch (tab) {
        case vlk_taskType::daily:
            return "日常任务每日0点刷新,未领取奖励不作补发";
        case vlk_taskType::trial:
            // Only the trial note depends on the badge: without it the text tells how to activate
            // the tasks instead of warning about unclaimed rewards.
            return pool.getMainSenior() > 0 ? "试炼任务每7天刷新,未领取奖励不作补发"
                                            : "购买内院后激活试炼任务,试炼任务每7天刷新";
        // Covers any tab that is neither daily nor trial. The end date comes from the season's
        // base data, or from time 0 while there is none.
        default: {
            const auto& main = pool.getMainBaseData();
            const GlobalFun::TimeData end = GlobalFun::getTimeData(main ? main->encendtime : 0);
            return "学期任务在" + std::to_string(end.Year) + "年" + std::to_string(end.Month) + "月" +
                   std::to_string(end.Day) + "日前可完成,未领取奖励不作补发";
        }
    }
}

void VelkarisTaskUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The three templates are cloned and removed from the layout here, so the samples never show
    // and `w_` keeps the copies that later cells are cloned from.
    w_ = Widgets{
        .buy = binder.onClickRef<engine::ui::Button>("//Button_buy",
                                                     [this] { showUI(eUI::UI_VELKARIS_BUYLEVELUI); }),
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .seasonDigits = binder.ref<engine::Node>("//Panel_XueQiText"),
        .digitTemplate = VelkarisViews::takeOut(binder.need<engine::Node>("//Image_XueQi")),
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_1"),
        .progress = binder.ref<engine::ui::Text>("//Text_loading"),
        .stageLevel = binder.ref<engine::ui::Text>("//Text_reward_lv"),
        .stageStrip = binder.ref<engine::ui::ScrollView>("//ScrollView_JinJieReward"),
        .rewardTemplate = VelkarisViews::takeOut(binder.need<engine::Node>("//Panel_rewardModel")),
        .redPoints = refsOf<engine::Node, 3>([&](std::size_t i) -> engine::Node& {
            // Element 0 belongs to CheckBox_1, so tab t is found at t - 1.
            return binder.ref<engine::Node>("//CheckBox_" + std::to_string(i + 1) + "/Image_redpoint");
        }),
        .note = binder.ref<engine::ui::Text>("//Text_tip_1"),
        .list = binder.ref<engine::Node>("//Panel_List"),
        .cellTemplate = VelkarisViews::takeOut(binder.need<engine::Node>("//Panel_model")),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(VelkarisViews::kHelpRow); });
    // Must be read before the first `fillRewardStrip`, which narrows the strip to its content.
    // Read later, a short reward list would become the limit for longer ones.
    stageWidth_ = w_->stageStrip->getContentSize().width;
    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= 3; ++i) {
        const std::string tab = "//CheckBox_" + std::to_string(i);
        buttons.push_back({binder.need<engine::ui::Widget>(tab),
                           binder.need<engine::Node>(tab + "/Label_check"),
                           binder.need<engine::Node>(tab + "/Label_uncheck"), nullptr,
                           binder.need<engine::Node>(tab + "/Label_disable")});
    }

    // The three callbacks give the row count, build a cell and paint a cell. They read `tasks_`
    // when called, so replacing the list and reloading is enough to update the rows.
    rows_.create(
        *this, *w_->list, w_->cellTemplate,
        {[this] { return tasks_.size(); },
         [this](WidgetBinder& part) {
             auto cell = std::make_shared<Cell>(Cell{
                 .name = part.ref<engine::ui::Text>("//Text_name"),
                 .info = part.ref<engine::ui::Text>("//Text_info"),
                 .bar = part.ref<engine::ui::Text>("//Text_bar"),
                 .go = part.ref<engine::ui::Button>("//Button_Go"),
                 .claim = part.ref<engine::ui::Button>("//Button_lingqu"),
                 .claimed = part.ref<engine::ui::Button>("//Button_wancheng"),
                 .over = part.ref<engine::ui::Button>("//Button_jieshu"),
             });
             part.need<engine::ui::Text>("//Text_extp_other")->setString("");
             for (engine::ui::Text* text : {cell->name.get(), cell->info.get(), cell->bar.get()}) {
                 text->setTextColor({kCellText.r, kCellText.g, kCellText.b, 255});
             }
             part.need<engine::ui::ImageView>("//headItem/ico")->loadTexture("velkaris/icon_EXP.png");
             part.need<engine::ui::ImageView>("//headItem/imgbg")
                 ->loadTexture(DialogParts::qualityBackground(5));
             part.need<engine::ui::ImageView>("//headItem/frame")
                 ->loadTexture(GlobalFun::getQuilityBorder(5));
             // Weak, so that the click handlers do not keep the cell alive.
             const std::weak_ptr<Cell> weak = cell;
             // The task is looked up at the moment of the tap, because a cell can be repainted for
             // another task and `takeList` replaces the whole list. A task no longer listed gives
             // null and the tap does nothing. The pointer goes into `tasks_` and holds only until
             // the next `takeList`.
             const auto shownTask = [this, weak]() -> const VelkarisTask* {
                 const auto alive = weak.lock();
                 for (const VelkarisTask& task : tasks_) {
                     if (alive && task.taskid == alive->taskid) {
                         return &task;
                     }
                 }
                 return nullptr;
             };
             DialogParts::onClick(cell->go, [this, shownTask] {
                 if (const VelkarisTask* task = shownTask()) {
                     go(*task);
                 }
             });
             DialogParts::onClick(cell->claim, [this, shownTask] {
                 if (const VelkarisTask* task = shownTask()) {
                     claim(*task);
                 }
             });
             // Kept so that `cellView` can search the built cells.
             cells_.push_back(cell);
             return cell;
         },
         [this](Cell& cell, std::size_t index) { drawCell(cell, tasks_[index]); }});
    // Made after `rows_` is set up, since a page change ends in `takeList`, which reloads the
    // rows.
    tabs_ = CheckPageUI::create(this, buttons);

    registEvent(EVT::VELKARIS_MAINUI_UPDATE, EventHandler([this](const EventArgs&) {
                    drawHeader();
                    drawRedPoints();
                    takeList();
                }),
                this);
    // A successful claim moves the red points and the buttons, so both are drawn again. The
    // experience in the tip comes from the config row, and without a row there is no tip.
    registEvent(
        [this](const evt::VELKARIS_GETEP_SUCC& claimed) {
            drawRedPoints();
            takeList();
            if (const VlkMissionRow* row = VelkarisTables::mission(claimed.taskid)) {
                showUI(eUI::UI_CommonUIShowTips,
                       CommonUIShowTips::Args{.text = "Vashtor，获得" + std::to_string(row->exp) + "经验"});
            }
        },
        this);
}

std::optional<VelkarisTaskUI::CellView> VelkarisTaskUI::cellView(std::uint32_t taskid) const {
    for (const std::shared_ptr<Cell>& cell : cells_) {
        // A cell that is off the stage may still carry the id of a task it showed earlier, so only
        // one whose text is running counts.
        if (cell->taskid != taskid || !cell->bar->isRunning()) {
            continue;
        }
        return CellView{cell->bar->getString(),
                        cell->name->getString(),
                        cell->info->getString(),
                        cell->bar->isVisible(),
                        cell->go->isVisible(),
                        cell->claim->isVisible(),
                        cell->claimed->isVisible(),
                        cell->over->isVisible(),
                        cell->go,
                        cell->claim};
    }
    return std::nullopt;
}

void VelkarisTaskUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 6, true);
    drawHeader();
    drawRedPoints();
    // Cleared before the page is set; otherwise showing the window again on the same tab would be
    // taken for a repeated tap and the list would not be loaded.
    shown_ = false;
    tabs_->setShowPage(tab_);
}

void VelkarisTaskUI::onFuncEvent(int index) {
    // With `tab_` 1 and `shown_` false, index 1 loads the list; a second 1 is ignored, and 2 loads
    // again.
    if (shown_ && index == tab_) {
        return;
    }
    shown_ = true;
    tab_ = index;
    takeList();
}

void VelkarisTaskUI::takeList() {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    // The new list has to be in place before `reload`, whose callbacks read the count and the
    // tasks from it.
    tasks_ = pool.getTaskData(tab_);
    w_->note->setString(note(tab_));
    rows_.reload();
}

void VelkarisTaskUI::drawHeader() {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    const auto& main = pool.getMainBaseData();
    // Buying levels is off at the top level and also while there is no base data.
    VelkarisViews::setButtonOn(w_->buy, main && main->lv < vlk_maxLevel());
    VelkarisViews::setXueQiNumImg(w_->seasonDigits, w_->digitTemplate.get(), main ? main->collegeindex : 1);
    w_->level->setString(std::to_string(pool.getShowLevel()));
    w_->bar->setPercent(static_cast<float>(pool.getProgressPrecent()));
    w_->progress->setString(pool.getProgressShowTip());
    // The pool supplies both the rewards of the stage and the level at which they can be claimed;
    // the strip shows the first, the text the second.
    const auto [stage, stageLevel] = pool.getJieDuanRewardData();
    w_->stageLevel->setString(std::to_string(stageLevel) + "级可领取");
    VelkarisViews::fillRewardStrip(*this, w_->stageStrip, w_->rewardTemplate.get(), stage, stageWidth_);
}

void VelkarisTaskUI::drawRedPoints() {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    for (int tab = 1; tab <= 3; ++tab) {
        const std::vector<VelkarisTask>& list = pool.getTaskData(tab);
        // State 1 means ready to claim. All three tabs are checked, not just the open one, so a
        // mark can point to a tab the player has not opened.
        w_->redPoints[static_cast<std::size_t>(tab - 1)]->setVisible(std::any_of(
            list.begin(), list.end(), [](const VelkarisTask& task) { return task.taskstate == 1; }));
    }
}

void VelkarisTaskUI::drawCell(Cell& cell, const VelkarisTask& task) {
    // Set on every paint: the click handlers and `cellView` identify the cell's task by this id.
    cell.taskid = task.taskid;
    // A task without a config row is still drawn, with target 0, experience 0 and an empty name.
    const VlkMissionRow* cfg = task.cfg;
    cell.bar->setString(GlobalFun::GetWan(task.taskindex) + "/" +
                        GlobalFun::GetWan(cfg != nullptr ? cfg->Param1 : 0));
    cell.info->setString("获得经验：" + std::to_string(cfg != nullptr ? cfg->exp : 0));
    cell.name->setString(cfg != nullptr ? cfg->Describe : std::string());
    const XueQiState state = VelkarisDataPool::get().getXueQiState().first;
    // Outside the Start state, unclaimed tasks are over. A task in state 1 then shows only the
    // ended button, while one in state 2 keeps its claimed button.
    const bool over = state != XueQiState::Start && task.taskstate != 2;
    cell.go->setVisible(!over && task.taskstate == 0);
    cell.claim->setVisible(!over && task.taskstate == 1);
    cell.claimed->setVisible(!over && task.taskstate == 2);
    cell.over->setVisible(over);
    cell.bar->setVisible(!over);
}

void VelkarisTaskUI::go(const VelkarisTask& task) {
    if (task.cfg == nullptr) {
        return;
    }
    // `LvelLimit` is passed on as the function to test; 0 or less means the task has no such
    // condition.
    if (task.cfg->LvelLimit > 0 && !GlobalFun::funcIsOpen(task.cfg->LvelLimit, true)) {
        return;
    }
    if (task.cfg->JumpTo.empty()) {
        return;
    }
    // The jump comes before the closing because `task` lives in this window's `tasks_`; nothing
    // reads it afterwards.
    TransitionManager::jumpToUI(task.cfg->JumpTo);
    GlobalFun::closePopView();
}

void VelkarisTaskUI::claim(const VelkarisTask& task) {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    if (pool.checkActivityIsClose()) {
        return;
    }
    // The listed tasks were fetched for `tab_`, so the tab number stands in for the group when the
    // config row is missing.
    const std::int64_t group = task.cfg != nullptr ? task.cfg->group : tab_;
    // Trial rewards need the badge. Without it the player is asked about buying one and no claim
    // is sent.
    if (group == vlk_taskType::trial && pool.getMainSenior() == 0) {
        VelkarisViews::askForBadge(*this);
        return;
    }
    sendCS_CS_VelkarTaskReward(task.taskid, group);
}
