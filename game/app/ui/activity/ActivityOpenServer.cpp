#include "app/ui/activity/ActivityOpenServer.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/OpenServerLevelPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

constexpr const char* kRaceEffect = "effect_icon_liuguang";

ActivityPageSlot<ActivityOpenServer>& openServerSlot() {
    static ActivityPageSlot<ActivityOpenServer> pages;
    return pages;
}

ActivityOpenServerData& race() {
    return ActivityOpenServerData::get();
}

void registerOpenServerPage() {
    g_regActivityPage(
        ActivityType::OpenServerLv, [] { return openServerSlot().create(); },
        toInt(ActivityType::OpenServerLv), GlobalFun::getConsStr(167004),
        [](std::int64_t id) {
            if (id == toInt(ActivityType::OpenServerLv) && ActivityOpenServerPage::instance() != nullptr) {
                SendCS_OpenserverUpgMain();
            }
            ActivityOpenServerRedPoint();
        });
}

void Recv_SC_OpenserverUpgMainRet(const pkt::SC_OpenserverUpgMainRet& msg) {
    ActivityOpenServerData& data = race();
    data.endtime = msg.endtime;
    data.actover = msg.actover;
    if (msg.openflag == 1) {
        if (!Config::get().IOSTISHEN && data.rows.empty() && !data.registered) {
            registerOpenServerPage();
            data.registered = true;
        }
        data.rows = msg.getreward;
        std::stable_sort(data.rows.begin(), data.rows.end(),
                         [](const auto& a, const auto& b) { return a.level < b.level; });
        if (ActivityOpenServer* page = ActivityOpenServerPage::instance()) {
            page->updateUI();
        }
    } else {
        ActivityDataPool::get().delActivityToList(toInt(ActivityType::OpenServerLv));
    }
    ActivityOpenServerRedPoint();
}

void Recv_SC_GetOpenserverUpgRewarRet(const pkt::SC_GetOpenserverUpgRewarRet& msg) {
    if (msg.state != 1) {
        return;
    }
    SendCS_OpenserverUpgMain();
    if (const std::optional<OpenServerUpgRow> row = ActivityOpenServer::getCfgDataByLevel(msg.level)) {
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{.rewards = {CommonAwardTips::make(static_cast<int>(row->rewardType),
                                                                           50002, row->count)}});
    }
}

}  // namespace

ActivityOpenServerData& ActivityOpenServerData::get() {
    static ActivityOpenServerData data;
    return data;
}

HG_REGISTER_POOL("ActivityOpenServerData", [] {
    ActivityOpenServerData::get().reset();
    openServerSlot().drop();
});

namespace ActivityOpenServerPage {
ActivityOpenServer* instance() {
    return openServerSlot().instance().get();
}
}  // namespace ActivityOpenServerPage

void ActivityOpenServerRedPoint() {
    ActivityOpenServerData& data = race();
    const std::int64_t level = PlayerData::get().getLevel();
    const bool claimable = std::any_of(data.rows.begin(), data.rows.end(), [level](const auto& row) {
        return row.level <= level && row.state == 1;
    });
    const bool tip = claimable && data.actover != 1;
    ActivityPages::applyTip(data.firstTip, ActivityType::OpenServerLv, tip);
}

std::optional<OpenServerUpgRow> ActivityOpenServer::getCfgDataByLevel(std::int64_t level) {
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("OpenServerUpg");
    } catch (const std::exception& error) {
        engine::log::error("opening level race: the table OpenServerUpg cannot be read: {}", error.what());
    }
    if (table == nullptr) {
        return std::nullopt;
    }
    for (const auto& [key, row] : table->rows()) {
        if (!row || !row->is_object() || row->value("level", std::int64_t{-1}) != level) {
            continue;
        }
        const auto reward = row->find("reward");
        if (reward == row->end() || !reward->is_array() || reward->empty() || !(*reward)[0].is_object()) {
            engine::log::error("opening level race: the row of level {} has no reward", level);
            return std::nullopt;
        }
        const gamedata::Json& first = (*reward)[0];
        return OpenServerUpgRow{level, first.value("RewardType", std::int64_t{0}),
                                first.value("Count", std::int64_t{0})};
    }
    return std::nullopt;
}

void ActivityOpenServer::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    binder.need<engine::ui::Text>("//Text_desc")->setString(GlobalFun::getConsStr(167001));
    binder.need<engine::Node>("//Text_bottom")->setVisible(false);
    widgets_ = Widgets{
        .end = binder.ref<engine::ui::Text>("//Text_end"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    engine::Node* area = binder.need<engine::Node>("//Panel_list");
    const engine::Size size = model->getContentSize();
    const float top = area->getContentSize().height;
    for (std::size_t i = 0; i < race().rows.size(); ++i) {
        engine::Node::Ptr cell = model->clone();
        cell->setVisible(true);
        cell->setPosition(
            {static_cast<float>(i % 2) * size.width, top - static_cast<float>(i / 2 + 1) * size.height});
        area->addChild(cell);
        WidgetBinder parts(ActivityPages::host(), *cell, std::string(kLayout) + " cell");
        cells_.push_back({.node = cell,
                          .level = parts.ref<engine::ui::Text>("//Text_level"),
                          .count = parts.ref<engine::ui::Text>("//Text_count"),
                          .claimed = parts.ref<engine::Node>("//Image_claimed"),
                          .button = parts.ref<engine::ui::Button>("//Button_get")});
    }
    updateUI();
}

void ActivityOpenServer::updateUI() {
    const ActivityOpenServerData& data = race();
    for (std::size_t i = 0; i < cells_.size() && i < data.rows.size(); ++i) {
        drawCell(cells_[i], data.rows[i]);
    }
    if (data.actover == 1) {
        widgets_->end->setString(GlobalFun::getConsStr(167003));
    } else {
        const GlobalFun::TimeData end = GlobalFun::getTimeData(data.endtime);
        widgets_->end->setString(GlobalFun::getConsStr(167002, end.Year, end.Month, end.Day, end.Hour));
    }
    ActivityDataPool::get().resetTip();
}

void ActivityOpenServer::drawCell(Cell& cell, const pkt::OpenserverUpgState& row) {
    const std::optional<OpenServerUpgRow> config = getCfgDataByLevel(row.level);
    cell.level->setString(GlobalFun::getConsStr(110349, row.level));
    cell.count->setString(config ? std::to_string(config->count) : "");
    cell.claimed->setVisible(row.state == 2);
    const WidgetRef<engine::ui::Button> button = cell.button;
    const bool over = race().actover == 1;
    const bool reached = static_cast<std::int64_t>(row.level) <= PlayerData::get().getLevel();
    const bool reacts = !over && reached && row.state != 2;
    const std::uint32_t level = row.level;
    DialogParts::onClick(button,
                         reacts ? std::function<void()>([level] { SendCS_GetOpenserverUpgReward(level); })
                                : std::function<void()>{});
    // Binding makes the button touchable; only a reached, unclaimed level of a running race reacts.
    button->setTouchEnabled(reacts);
    button->setBright(over ? row.state != 2 : !(reached && row.state == 2));
    if (reacts && cell.effect == nullptr) {
        auto light = engine::Node::create();
        light->setName(kRaceEffect);
        light->setScaleX(1.6F);
        light->setScaleY(0.5F);
        cell.node->addChild(light);
        cell.effect = light;
    } else if (!reacts && cell.effect != nullptr) {
        cell.effect->removeFromParent();
        cell.effect = nullptr;
    }
}

namespace {

const EventHandler& openServerNewDay() {
    static const EventHandler handler([](const EventArgs&) { SendCS_OpenserverUpgMain(); });
    return handler;
}

void loadOpenServer() {
    openServerSlot().listen();
    ScriptPacketManager::RegistScriptPacket(Recv_SC_OpenserverUpgMainRet);
    ScriptPacketManager::RegistScriptPacket(Recv_SC_GetOpenserverUpgRewarRet);
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, openServerNewDay());
    EnterMainCall::replace("ActivityOpenServerRedPoint", [] { ActivityOpenServerRedPoint(); });
    MainSceneExit::keepForReconnect("ActivityOpenServerData", [] { ActivityOpenServerData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityOpenServer", loadOpenServer);
