/*
 * Draws the war map and keeps its countdown and attack count current. The cities are copies of the
 * player's own city button, placed from a fixed table by the number of matched guilds; a touch on
 * one records the guild as the target and asks the server for its city. Events refresh the guild
 * name and attack count, and a heartbeat refreshes the time until it runs out. `build` does all
 * the drawing once, so the war information must already be with the legion actor when the window
 * opens.
 */
#include "app/ui/legion/LegionBattleMain.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

#include <string>

HG_REGISTER_WINDOW(LegionBattleMain);

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr int kAboveMap = 12;

using legion::actor;

// Tuesday is war day 1, Sunday war day 6.
std::string warDay() {
    // This relies on `WeekDay` running from 1 on Monday to 7 on Sunday: Tuesday gives 2 - 1 = 1
    // and Sunday 7 - 1 = 6.
    return gamedata::getConsStr(151018, {GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay - 1});
}

}  // namespace

// Each list has exactly `matched` points, which is what keeps the index in `drawMap` in range. A
// new case must keep to that.
std::optional<std::vector<LegionBattleMain::Point>> LegionBattleMain::cityPositions(std::size_t matched) {
    switch (matched) {
        case 1:
            return std::vector<Point>{{513, 509}};
        case 2:
            return std::vector<Point>{{450, 638}, {392, 350}};
        case 3:
            return std::vector<Point>{{323, 644}, {513, 509}, {312, 324}};
        case 4:
            return std::vector<Point>{{323, 644}, {519, 541}, {523, 292}, {250, 279}};
        default:
            return std::nullopt;
    }
}

void LegionBattleMain::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .legion = binder.ref<engine::ui::Text>("//lbLegion"),
        .day = binder.ref<engine::ui::Text>("//lbDesc1"),
        .time = binder.ref<engine::ui::Text>("//lbDesc2"),
        .atkTime = binder.ref<engine::ui::Text>("//lbAtkTime"),
        .hall = binder.onClickRef<engine::ui::Button>("//btnHall", [] { GlobalFun::showTips(151051); }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .titleNode = binder.ref<engine::Node>("//ProjectNode_2"),
    };
    binder.need<engine::ui::Text>("//lbServer")->setString("");
    binder.onClick("//btnReturn", [this] { pressReturn(); });
    binder.onClick("//btnBuyTimes", [] { actor().buyBattleTimes(); });
    engine::Node* bottom = binder.need<engine::Node>("//Panel_bottom");

    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EVT::LEGION_REFRESH_ATKTIME, EventHandler([this](const EventArgs&) { drawAtkTimes(); }),
                this);
    registEvent(EVT::LEGION_UPDATE_INFO,
                EventHandler([this](const EventArgs&) { widgets_->legion->setString(actor().getName()); }),
                this);

    binder.need<engine::Node>("//imgAtkTime")->setVisible(actor().isFight());
    widgets_->legion->setString(actor().getName());
    drawMap();
    widgets_->day->setString(warDay());
    drawAtkTimes();
    // The flag and the heartbeat are set before the first `countdown`, which clears both again
    // when no time is left. In the reverse order a finished day would go on ticking.
    ticking_ = true;
    registHearbeat();
    countdown();
    EventManager::sendEvent(evt::CHAT_SLOTEVENT{true});
    EventManager::sendEvent(evt::CHAT_SET_CHANNEL{true, CT_Faction});
    // Raised after `drawMap` has added the cities, so that the title and the bottom bar stay above
    // them.
    widgets_->titleNode->setLocalZOrder(kAboveMap);
    bottom->setLocalZOrder(kAboveMap);
}

void LegionBattleMain::drawMap() {
    const auto& info = actor().getBatInfo();
    // Without war information the map keeps no cities and no title, and nothing in this window
    // draws them later.
    if (!info) {
        return;
    }
    title_.create(*this, widgets_->titleNode, eUI::UI_LegionBattleMain);
    title_.refreshLbNum(*info, eUI::UI_LegionBattleMain);
    const std::optional<std::vector<Point>> positions = cityPositions(info->info.size());
    engine::Node* parent = widgets_->hall->getParent();
    if (!positions || parent == nullptr) {
        return;
    }
    const engine::Size area = parent->getContentSize();
    for (std::size_t i = 0; i < info->info.size(); ++i) {
        const pkt::FactionPvpBattleInfo& guild = info->info[i];
        // The copy brings the name and server labels along, which is why they can be looked up
        // inside each city below.
        auto city = engine::ui::cloneAs<engine::ui::Button>(*widgets_->hall);
        if (city == nullptr) {
            engine::log::error("war map: the own city button cannot be copied for the enemy cities");
            return;
        }
        const int index = static_cast<int>(i + 1);
        city->setName("btnCity" + std::to_string(index));
        city->setTag(index);
        // Scales the design point to the parent's real size: (513, 509) in an area of 1280 by 1920
        // becomes (1026, 1018).
        city->setPosition((*positions)[i].x / kDesignWidth * area.width,
                          (*positions)[i].y / kDesignHeight * area.height);
        city->loadTextureNormal(std::string(config::dirRes::ui) + kCityImage);
        WidgetBinder cityBinder = binderFor(*city, "war map city " + std::to_string(index));
        auto* name = cityBinder.need<engine::ui::Text>("//lbLegion");
        name->setString(guild.facname);
        name->enableOutline({0, 0, 0, 255});
        auto* server = cityBinder.need<engine::ui::Text>("//lbServer");
        server->setString(GlobalFun::getServer(static_cast<int>(guild.gsid)).name);
        server->enableOutline({0, 0, 0, 255});
        // The index is captured by value and counts from 1, as the actor's target and the city
        // request expect.
        city->addTouchEventListener([this, index](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) {
                touchCity(index);
            }
        });
        parent->addChild(city);
        cities_.push_back(city);
    }
}

void LegionBattleMain::touchCity(int guildIndex) {
    // The target is stored as well as sent, because later steps, such as closing the fight result,
    // read it back from the actor.
    actor().setAtkIndex(guildIndex);
    LegionBattleMsg::getAtkCityInfo(static_cast<std::uint8_t>(guildIndex));
}

void LegionBattleMain::pressReturn() {
    // `build` always switches the chat slot on; it is switched off here only when the stored
    // setting is "0". A close through the `LEGION_CLOSE_UI` event does not pass through here and
    // leaves the slot alone.
    if (GlobalFun::GetKey("ChatBubble") == "0") {
        EventManager::sendEvent(evt::CHAT_SLOTEVENT{false});
    }
    close();
}

void LegionBattleMain::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
}

void LegionBattleMain::heartbeat(double seconds) {
    if (!ticking_) {
        return;
    }
    elapsed_ += seconds;
    // Frames of 0.4 seconds add up to 0.4, 0.8 and 1.2, so the third one redraws. The remainder is
    // dropped, which does no harm because `countdown` asks for the time left afresh instead of
    // counting down itself.
    if (elapsed_ > 1) {
        countdown();
        elapsed_ = 0;
    }
}

void LegionBattleMain::countdown() {
    const auto [text, left] = actor().getTimeStr(130108);
    // At exactly 0 the last text is still written and the ticking ends; a negative value leaves
    // the label as it was.
    if (left >= 0) {
        widgets_->time->setString(text);
    }
    if (left <= 0) {
        ticking_ = false;
        unregistHearbeat();
    }
}

void LegionBattleMain::drawAtkTimes() {
    widgets_->atkTime->setString(std::to_string(actor().getBatAtkTimes()));
}

void LegionBattleMain::teardown() {
    // Also runs when `countdown` has already unregistered the heartbeat, so a second call must be
    // harmless.
    unregistHearbeat();
    title_.destroy();
}
