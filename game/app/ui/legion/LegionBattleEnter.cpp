/*
 * Shows two touchable areas, the boss and the guild war, with a countdown to the next start or end
 * of fighting. build binds the widgets, starts the countdown if there is one and reads the
 * outlines of both areas; a touch on the content panel then goes through onTouch and pick to
 * actOn, which opens a window or sends a request by the guild's war state. Outlines and picked
 * points share the content panel's coordinates. The countdown runs by heartbeat about once a
 * second until updateTime finds no time left.
 */
#include "app/ui/legion/LegionBattleEnter.h"
#include "app/global/EVT.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionEvents.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunPolygon.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

HG_REGISTER_WINDOW(LegionBattleEnter);

namespace {

constexpr const char* kNotOpen = "LegionBattle/weikaiqi.png";
constexpr const char* kOpen = "LegionBattle/yikaiqi.png";
constexpr int kFightEndHour = 22;
constexpr int kFightStartHour = 9;
constexpr int kFightStartMinute = 30;
constexpr int kBossNoOpen = 0;
constexpr std::int64_t kUntilStart = 150235;
constexpr std::int64_t kUntilEnd = 150236;
constexpr std::int64_t kCountdown = 130108;

using legion::actor;

}  // namespace

// Clips count to the number of vertices, since taking a longer first part of a span is undefined.
bool LegionBattleEnter::isPointInPolygon(const std::vector<engine::Vec2>& vertices, std::size_t count,
                                         engine::Vec2 point) {
    return GlobalFun::isPointInPolygon(std::span(vertices).first(std::min(count, vertices.size())), point);
}

// Seconds to the next turn of the war, or zero and below when there is nothing to count. During
// fights the target is 22:00 the same day, so 21:00 gives 3600. In sign-up or reset time it is
// 9:30, moved to the next day from 22:00 on and at any hour of weekday 1: 23:00 gives 37800.
// Outside these periods the target is the current minute without its seconds, so 12:10:25 gives
// -25.
std::int64_t LegionBattleEnter::secondsLeft(std::int64_t serverTime) {
    const LegionActor& legion = actor();
    if (legion.isLastBatFinish()) {
        return -1;
    }
    GlobalFun::TimeData target = GlobalFun::getTimeData(serverTime);
    if (legion.isFightTime()) {
        target.Hour = kFightEndHour;
        target.Minute = 0;
    } else if (legion.isJoinTime() || legion.isResetTime()) {
        if (target.WeekDay == 1 || target.Hour >= kFightEndHour) {
            target.Day += 1;
        }
        target.Hour = kFightStartHour;
        target.Minute = kFightStartMinute;
    }
    target.Second = 0;
    return GlobalFun::getTimeVal(target) - serverTime;
}

void LegionBattleEnter::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::ui::Widget>("//Panel_content"),
        .timeTitle = binder.ref<engine::ui::Text>("//lbTime2Title"),
        .time = binder.ref<engine::ui::Text>("//lbTime2"),
        .areas = {binder.ref<engine::ui::ImageView>("//img1"), binder.ref<engine::ui::ImageView>("//img2")},
        .open = {binder.ref<engine::ui::ImageView>("//imgOpen1"),
                 binder.ref<engine::ui::ImageView>("//imgOpen2")},
    };
    DialogParts::setVisible(binder.need<engine::Node>("//lbTime1Title"), false);
    DialogParts::setVisible(binder.need<engine::Node>("//lbTime1"), false);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//imgTip"), 1);

    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    root->setTouchEnabled(true);
    root->addTouchEventListener([this](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) {
            return;
        }
        // A release outside the content panel closes the window.
        if (!GlobalFun::isContainPoint(widgets_->content, widget->getTouchEndPosition())) {
            GlobalFun::closeMsgBoxAni(this, widgets_->content);
        }
    });

    const LegionActor& legion = actor();
    if (legion.isWeekStart() && !legion.isLastBatFinish()) {
        // Run before registering, so the text is right from the start and a countdown already over
        // is not ticked: updateTime hides the time in that case, and the visibility is the answer
        // tested next.
        updateTime();
        if (widgets_->time->isVisible()) {
            registHearbeat();
        }
    } else {
        widgets_->timeTitle->setVisible(false);
        widgets_->time->setVisible(false);
        widgets_->open[1]->loadTexture(kNotOpen);
    }
    drawBoss();
    readPolygons();
    widgets_->content->setTouchEnabled(true);
    widgets_->content->addTouchEventListener(
        [this](engine::ui::Widget*, engine::ui::TouchEventType type) { onTouch(type); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EVT::LEGIONBOSS_STATECHANGE, EventHandler([this](const EventArgs&) { drawBoss(); }), this);
}

void LegionBattleEnter::drawBoss() {
    const bool closed = actor().getLegionBossState() == kBossNoOpen;
    UIExtends::setGray(widgets_->areas[0], closed ? 1 : 0);
    widgets_->areas[0]->setGrayed(closed);
    widgets_->open[0]->loadTexture(closed ? kNotOpen : kOpen);
}

// Outline points are child nodes numbered from Node_1; the first missing number ends the outline.
// They are removed once read, so a second call on the same layout would clear the outlines and
// find nothing to refill them.
void LegionBattleEnter::readPolygons() {
    for (int i = 0; i < 2; ++i) {
        engine::ui::ImageView* area = widgets_->areas[static_cast<std::size_t>(i)];
        // The images take no touches themselves; the content panel receives them and pick decides
        // by outline.
        area->setTouchEnabled(false);
        polygons_[i].clear();
        for (int k = 1;; ++k) {
            engine::Node* marker = binderFor(*area, std::string(kLayout) + " area")
                                       .maybe<engine::Node>("Node_" + std::to_string(k));
            if (marker == nullptr) {
                break;
            }
            polygons_[i].push_back(
                widgets_->content->convertToNodeSpace(area->convertToWorldSpace(marker->getPosition())));
            marker->removeFromParent();
        }
        if (polygons_[i].size() < 3) {
            engine::log::error("guild war entrance: area {} has {} outline points", i + 1,
                               polygons_[i].size());
        }
    }
}

// Returns the area number from 1, or nothing outside both; where outlines overlap the first area
// wins.
std::optional<int> LegionBattleEnter::pick(engine::Vec2 worldPoint) const {
    const engine::Vec2 point = widgets_->content->convertToNodeSpace(worldPoint);
    for (int i = 0; i < 2; ++i) {
        const std::vector<engine::Vec2>& outline = polygons_[i];
        if (outline.empty()) {
            continue;
        }
        // The test takes the last vertex first.
        std::vector<engine::Vec2> vertices;
        vertices.reserve(outline.size());
        vertices.push_back(outline.back());
        // An outline A, B, C, D is passed as D, A, B, C.
        vertices.insert(vertices.end(), outline.begin(), outline.end() - 1);
        if (isPointInPolygon(vertices, vertices.size(), point)) {
            return i + 1;
        }
    }
    return std::nullopt;
}

// A tap needs press and release in the same area. Moving past the slack on either axis drops the
// pick for good, even if the finger returns.
void LegionBattleEnter::onTouch(engine::ui::TouchEventType type) {
    engine::ui::Widget& panel = widgets_->content;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            start_ = panel.getTouchBeganPosition();
            picked_ = pick(start_);
            break;
        case engine::ui::TouchEventType::Moved: {
            const engine::Vec2 at = panel.getTouchMovePosition();
            if (std::fabs(at.x - start_.x) > kPickSlack || std::fabs(at.y - start_.y) > kPickSlack) {
                picked_.reset();
            }
            break;
        }
        case engine::ui::TouchEventType::Ended: {
            const std::optional<int> end = pick(panel.getTouchEndPosition());
            const std::optional<int> began = picked_;
            picked_.reset();
            // Testing began first matters: two misses are both empty and would compare equal.
            if (began && end == began) {
                actOn(*began);
            }
            break;
        }
        case engine::ui::TouchEventType::Canceled:
            picked_.reset();
            break;
    }
}

// The boss area leaves the window open if the boss is closed; the war area ends in close whatever
// was sent or opened.
void LegionBattleEnter::actOn(int area) {
    if (area == kBossArea) {
        if (actor().getLegionBossState() == kBossNoOpen) {
            GlobalFun::showErroTips("今日活动未开启！");
            return;
        }
        showUI(eUI::UI_LegionBoss_MainUI);
        sendLegionBoss_Main();
        close();
        return;
    }
    const LegionActor& legion = actor();
    if (legion.isJoinBattle()) {
        switch (legion.getBatState()) {
            case LEGION_BATTLE_STATE::JOIN:
                LegionBattleMsg::getSelfCityDef();
                break;
            case LEGION_BATTLE_STATE::BATTLE:
                LegionBattleMsg::getBatteInfo();
                break;
            case LEGION_BATTLE_STATE::RESET_FORMATION:
                LegionBattleMsg::getSelfCityDef();
                LegionBattleMsg::getBatResult();
                break;
            default:
                break;
        }
    } else if (!legion.isWeekStart() || legion.isLastBatFinish()) {
        LegionBattleMsg::getLegionRank(LegionRankKind::LEGION_ALL);
    } else if (legion.isJoinTime(true) && legion.canJoinBattle(true)) {
        // canJoinBattle is asked just when isJoinTime has passed.
        showUI(eUI::UI_LegionBattleCity, LegionBattleCityArgs{.showSignUp = true, .city = std::nullopt});
    }
    close();
}

void LegionBattleEnter::heartbeat(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ < 1) {
        return;
    }
    // Dropping the part beyond a second does not add up to an error, as the countdown is worked
    // out anew from the server time.
    elapsed_ = 0;
    updateTime();
}

void LegionBattleEnter::updateTime() {
    widgets_->timeTitle->setString(GlobalFun::getConsStr(actor().isFightTime() ? kUntilEnd : kUntilStart));
    const std::int64_t left = secondsLeft(GlobalFun::getServerTime());
    if (left <= 0) {
        unregistHearbeat();
        widgets_->timeTitle->setVisible(false);
        widgets_->time->setVisible(false);
        return;
    }
    // 3725 seconds split into 1, 2 and 5.
    widgets_->time->setString(GlobalFun::getConsStr(kCountdown, left / 3600, left % 3600 / 60, left % 60));
    widgets_->timeTitle->setVisible(true);
    widgets_->time->setVisible(true);
}
