/*
 * Lists the key-paying tasks, lets the player jump to one or claim its keys, and announces keys
 * that were paid. Each HSJB_UPDATE_CELLDATA event brings a full task list, which is joined with
 * the config table, sorted and compared with the list shown before. That comparison is how a
 * successful claim is noticed, so shown_ must hold the previous list until it is done. The dialog
 * opens empty and fills when an event arrives.
 */
#include "app/ui/activity/HSJBGetKeyUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextFormat.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/HSJBMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(HSJBGetKeyUI);

namespace {

constexpr const char* kKeyTaskButtonGlow = "effect_arround_button";

// A missing or non-numeric field reads as 0, so a row without JumpTo has a go button that does
// nothing.
std::int64_t keyTaskNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

namespace HSJBKeyRules {

// A table that cannot be read is logged and then handled like a missing row: the result is empty
// and shownList leaves the task out.
std::optional<HSJBTaskRow> row(std::uint32_t taskid) {
    const gamedata::Json* found = nullptr;
    try {
        found = gamedata::GameDataLoader::get().getConfigByID("hunshou_mission_cd",
                                                              static_cast<std::int64_t>(taskid));
    } catch (const std::exception& error) {
        engine::log::error("key tasks: the table hunshou_mission_cd cannot be read: {}", error.what());
    }
    if (found == nullptr || !found->is_object()) {
        return std::nullopt;
    }
    const auto text = found->find("Describe");
    return HSJBTaskRow{taskid,
                       keyTaskNumber(*found, "MissionType"),
                       text != found->end() && text->is_string() ? text->get<std::string>() : std::string(),
                       keyTaskNumber(*found, "Param1"),
                       keyTaskNumber(*found, "OrderWeight"),
                       keyTaskNumber(*found, "JumpTo"),
                       keyTaskNumber(*found, "money")};
}

std::vector<HSJBShownTask> shownList(const std::vector<pkt::TianLongXianBaoDailyTask>& tasks) {
    std::vector<HSJBShownTask> list;
    for (const pkt::TianLongXianBaoDailyTask& task : tasks) {
        if (std::optional<HSJBTaskRow> config = row(task.taskid)) {
            // One number sorts by state and weight together. Weights 10, 20 and 30 with states 2,
            // 0 and 1 give the keys 110, 20 and -170, so the third task comes first and the first
            // one last. The groups stay apart as long as the weights differ by less than 100.
            const std::int64_t key = config->OrderWeight + (task.state == 1   ? -200
                                                            : task.state == 2 ? 100
                                                                              : 0);
            list.push_back({task, *config, key});
        }
    }
    // Stable, so tasks with equal keys keep the order in which they came from the server.
    std::stable_sort(list.begin(), list.end(),
                     [](const HSJBShownTask& a, const HSJBShownTask& b) { return a.key < b.key; });
    return list;
}

// Works out payments by comparing two lists, as the event does not name them. If task 101 was
// claimable and paid 5 keys, then 101 in state 2, or 102 with the same MissionType, yields 5; 101
// still in state 1 with no 102 yields nothing. This relies on the steps of a chain having
// consecutive ids and being listed one at a time. An empty `before` yields no payments.
std::vector<std::int64_t> paidKeys(const std::vector<HSJBShownTask>& before,
                                   const std::vector<HSJBShownTask>& after) {
    std::vector<std::int64_t> paid;
    for (const HSJBShownTask& old : before) {
        const auto found = std::find_if(after.begin(), after.end(), [&old](const HSJBShownTask& now) {
            // Just tasks that were claimable can have been paid, and the same type is required so
            // that a neighbouring id of another chain does not match.
            if (now.row.MissionType != old.row.MissionType || old.task.state != 1) {
                return false;
            }
            return (now.task.taskid == old.task.taskid && now.task.state == 2) ||
                   now.task.taskid == old.task.taskid + 1;
        });
        if (found != after.end()) {
            paid.push_back(old.row.money);
        }
    }
    return paid;
}

std::string progress(std::int64_t done, std::int64_t target) {
    return GlobalFun::GetWan(static_cast<double>(done), 10000) + "/" +
           GlobalFun::GetWan(static_cast<double>(target), 10000);
}

}  // namespace HSJBKeyRules

void HSJBGetKeyUI::init(const UIArgs& args) {
    GameUI::init(args);
    shown_.clear();
    registEvent([this](const evt::HSJB_UPDATE_CELLDATA& update) { reloadData(update.tasks); }, this);
}

// The cell model is cloned into cell_ before it is taken out of the layout, so the template lives
// on for reloadData without showing in the dialog.
void HSJBGetKeyUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_continue"));
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    cell_ = model->clone();
    model->removeFromParent();
    binder.onClick("//Panel_content", [this] { GlobalFun::closeMsgBoxAni(this, frameNode.get()); });
}

void HSJBGetKeyUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(frameNode.get());
    // Forgets the tasks of an earlier showing; otherwise the first update would be compared with
    // them and could announce keys claimed in the meantime.
    shown_.clear();
    reloadData(std::nullopt);
}

// Counterpart to the glow made in updateCellData; both use the same effect name, so they must be
// changed together.
void HSJBGetKeyUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kKeyTaskButtonGlow));
}

// The data has to be settled first, because the cells are built from shown_. All cells are made
// anew on each update, which also discards their old click handlers and glows.
void HSJBGetKeyUI::reloadData(const std::optional<std::vector<pkt::TianLongXianBaoDailyTask>>& tasks) {
    initData(tasks);
    widgets_->list->removeAllItems();
    for (const HSJBShownTask& task : shown_) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(task.task.taskid));
        updateCellData(*cell, task);
        widgets_->list->pushBackCustomItem(cell);
    }
    widgets_->list->refreshView();
}

// No value means nothing is known yet and just empties the list. Otherwise the payments are worked
// out against the old shown_, and only then is it replaced; the other way round both lists would
// be equal and no popup would appear. Each paid task opens its own popup.
void HSJBGetKeyUI::initData(const std::optional<std::vector<pkt::TianLongXianBaoDailyTask>>& tasks) {
    if (!tasks) {
        shown_.clear();
        return;
    }
    std::vector<HSJBShownTask> list = HSJBKeyRules::shownList(*tasks);
    for (const std::int64_t keys : HSJBKeyRules::paidKeys(shown_, list)) {
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{
                       .rewards = {CommonAwardTips::make(static_cast<int>(MoneyType::baokukey),
                                                         static_cast<int>(HSJBKeyRules::kKeyId), keys)}});
    }
    shown_ = std::move(list);
}

void HSJBGetKeyUI::updateCellData(engine::Node& cell, const HSJBShownTask& shown) {
    WidgetBinder binder = binderFor(cell, std::string(kLayout) + " task");
    const HSJBTaskRow& row = shown.row;
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(gamedata::formatText(row.Describe, {gamedata::TextArg(row.Param1)}));
    auto* progress = binder.need<engine::ui::Text>("//Text_progress");
    progress->setString(HSJBKeyRules::progress(shown.task.completedegree, row.Param1));
    // Puts the progress 3 units behind the name's right edge, whatever its anchor: at x 100 with
    // width 80, anchor 0 gives 183 and anchor 0.5 gives 143. The name's text must be set before
    // this, since its width is used.
    progress->setPositionX(name->getPositionX() +
                           name->getContentSize().width * (1 - name->getAnchorPoint().x) + 3);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(MoneyType::baokukey, HSJBKeyRules::kKeyId);
    // Turns a quality counted from 1 into an array index and keeps it in range: 0 and 1 give index
    // 0, 3 gives 2, and values above kQualityCount give the last entry.
    const auto quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, GlobaVar::kQualityCount) - 1);
    binder.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    UIExtends::setImage(icon, info.icon);
    DialogParts::onClick(icon, [] {
        const auto [defineid, showType] =
            GlobalFun::rewardType2ItemShowType(HSJBKeyRules::kKeyId, MoneyType::baokukey);
        GlobalFun::showInfo(defineid, showType);
    });
    GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_frame"), info.color, std::nullopt);
    binder.need<engine::ui::Text>("//Text_count")->setString(std::to_string(row.money));
    auto* go = binder.need<engine::ui::Button>("//Button_go");
    auto* get = binder.need<engine::ui::Button>("//Button_get");
    engine::Node* got = binder.need<engine::Node>("//Image_got");
    // The states exclude one another, so one of the three shows at a time: 0 go, 1 claim, 2
    // claimed. Another state would hide them all.
    go->setVisible(shown.task.state == 0);
    get->setVisible(shown.task.state == 1);
    got->setVisible(shown.task.state == 2);
    const std::int64_t jump = row.JumpTo;
    // Takes the jump target by value. With target 0 the click does nothing and the dialog stays
    // open.
    DialogParts::onClick(go, [this, jump] {
        if (jump != 0) {
            TransitionManager::jumpToUI(jump);
            GlobalFun::closeMsgBoxAni(this, frameNode.get());
        }
    });
    const std::uint32_t taskid = shown.task.taskid;
    const auto etype = static_cast<std::uint32_t>(row.MissionType);
    // Copies the two ids instead of holding on to `shown`, which refers to an entry of shown_ that
    // the next update replaces.
    DialogParts::onClick(get, [taskid, etype] {
        // Checked on the click, not while drawing, because the activity can end with the dialog
        // still open.
        if (!getHSJBIsOpen()) {
            openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = "Vashtor,活动已结束！"});
            return;
        }
        // Nothing changes in the cell here; the button and the list follow with the next update
        // event.
        SendCS_TianLongXianBaoDailyTaskLingQu(taskid, etype);
    });
    // The name set below is what this lookup finds, so a cell updated twice does not get a second
    // glow on top of the first.
    if (shown.task.state == 1 &&
        binderFor(*get, std::string(kLayout) + " task").maybe<engine::Node>("Effect_glow") == nullptr) {
        // The effect may fail to load; the button then works without a glow.
        if (auto glow = GlobalFun::createUiEffect(kKeyTaskButtonGlow, 0)) {
            glow->setName("Effect_glow");
            glow->setPosition({get->getContentSize().width / 2, get->getContentSize().height / 2});
            get->addChild(glow);
        }
    }
}
