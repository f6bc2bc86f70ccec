/*
 * Runs the prize wheel window: a swipe becomes a draw request, and the reply is played back one
 * result at a time. swipe checks the chest and the coupons, shows the touch panel and sends;
 * chouBack resets the playback state, and showRolling then re-enters itself through an action
 * sequence until the results run out. For each result collect must run before refill, since it
 * reads the reward that refill overwrites. finishDraw or skip ends the playback, and both lead to
 * closeDraw, which hides the touch panel again. The data pool receives each refill, so setMainData
 * can redraw the wheel from it.
 */
#include "app/ui/wubao/ActivityGlazeBallUI.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"
#include "app/ui/wubao/GlazeBallEvents.h"
#include "app/ui/wubao/GlazeBallMsg.h"
#include "app/ui/wubao/GlazeBallTables.h"
#include "app/ui/wubao/WubaoWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StateReset.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(ActivityGlazeBallUI);

namespace {

// The way the last draw turned the wheel; the next showing turns it on from there.
int gLastDirection = ActivityGlazeBallUI::kClockwise;

}  // namespace

// The direction lives outside the window object and so outlasts it; this puts it back to the
// starting value on a state reset.
HG_REGISTER_STATE("ActivityGlazeBallUI direction", [] { gLastDirection = ActivityGlazeBallUI::kClockwise; });

int ActivityGlazeBallUI::lastDirection() {
    return gLastDirection;
}

namespace {

// Swipe points are measured against this centre, so they must be in the same coordinate space.
const engine::Vec2 kWheelCentre{320, 480};
// Seconds the highlight rests on the hit slot before the refill; a ten-draw uses the shorter pause
// for each result.
constexpr double kSinglePause = 0.8;
constexpr double kMultiPause = 0.5;
// Seconds for a turn of less than a full circle; turns with extra laps take kLongTurn.
constexpr double kShortTurn = 0.7;
constexpr double kLongTurn = 1.5;
constexpr float kBubbleScale = 0.53f;
constexpr double kBubbleSeconds = 5;
constexpr const char* kGlowName = "ArmatureNode_icon";
constexpr const char* kGlowEffect = "effect_arround_icon";
constexpr const char* kBurstEffect = "effect_glazeball_burst";

// Maps qualities 1 to 8 onto indexes 0 to 7, so 5 gives 4; a value outside that range, such as 0
// or 9, falls back to index 0 and keeps the array lookup in bounds.
std::size_t glazeQualityIndex(std::int64_t quality) {
    return quality >= 1 && quality <= 8 ? static_cast<std::size_t>(quality - 1) : 0;
}

RewardEntry glazeRewardEntry(const pkt::OneReward& reward) {
    return CommonAwardTips::make(static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid),
                                 reward.count);
}

}  // namespace

int ActivityGlazeBallUI::swipeDraw(engine::Vec2 from, engine::Vec2 to) {
    if (from.distance(to) <= kSwipePoints) {
        return 0;
    }
    // Cross product of the two points taken from the centre; with y pointing up, a positive value
    // is a counter-clockwise swipe. From (420, 480) to (320, 580) gives 100 * 100 - 0 * 0 = 10000,
    // a single draw; the reverse swipe gives -10000, a ten-draw. Zero also counts as ten.
    const double value = static_cast<double>(from.x - kWheelCentre.x) * (to.y - kWheelCentre.y) -
                         static_cast<double>(from.y - kWheelCentre.y) * (to.x - kWheelCentre.x);
    return value > 0 ? 1 : 10;
}

std::pair<float, double> ActivityGlazeBallUI::turnFor(float slotRotation, int direction) {
    float angle = std::fabs(slotRotation);
    if (direction == kCounterClockwise) {
        // Two laps back less the slot angle stop at the same place as the plain angle: for 90 the
        // turn is -630, which equals 90 modulo 360.
        return {angle - 720, kLongTurn};
    }
    // A near slot gets an extra lap so that the wheel visibly spins: 90 becomes 450 in 1.5
    // seconds, while 270 stays 270 in 0.7.
    if (angle < 180) {
        return {angle + 360, kLongTurn};
    }
    return {angle, kShortTurn};
}

// The movement numbers don't follow the order of the qualities; every quality other than 3, 4 and
// 6 uses movement 0.
int ActivityGlazeBallUI::glowMovement(std::int64_t quality) {
    switch (quality) {
        case 3:
            return 1;
        case 6:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

void ActivityGlazeBallUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .slots = {},
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .jifen = binder.ref<engine::ui::Text>("//jifen_v"),
        .rank = binder.ref<engine::ui::Text>("//paiming_v"),
        .countdown = binder.ref<engine::ui::Text>("//Text_daoji_time"),
        .move = binder.ref<engine::ui::Widget>("//Panel_move"),
        .touch = binder.ref<engine::ui::Widget>("//Panel_touch"),
        .turning = binder.ref<engine::Node>("//Panel_zhuan"),
        .highlight = binder.ref<engine::Node>("//Image_pos_zhong"),
        .gold = binder.ref<engine::ui::Text>("//Text_gold"),
        .goldTen = binder.ref<engine::ui::Text>("//Text_gold_2"),
        .box = binder.ref<engine::Node>("//Image_box"),
        .boxOpen = binder.ref<engine::ui::Widget>("//Image_boxOpen"),
        .bubble = binder.ref<engine::Node>("//Panel_pao"),
        .bubbleText = binder.ref<engine::ui::Text>("//Text_qipao_1"),
        .skip = binder.onClickRef("//Button_tiao", [this] { skip(); }),
        .ball = binder.ref<engine::Node>("//ArmatureQiu"),
        .fire = binder.ref<engine::Node>("//ArmatureHuo"),
        .hit = binder.ref<engine::Node>("//ArmatureZhong"),
        .burst = binder.ref<engine::Node>("//ArmaturePao"),
    };
    // Shown by swipe when a draw is sent and hidden by closeDraw, so each way a draw can end has
    // to reach closeDraw.
    w_->touch->setVisible(false);
    w_->highlight->setVisible(false);
    // Panel n and position image n belong to the same slot; the rotation of the position image is
    // what showRolling turns to.
    for (int n = 1; n <= kSlots; ++n) {
        const std::string item = "//Panel_item" + std::to_string(n);
        const std::string pos = "//Image_pos_" + std::to_string(n);
        w_->slots.push_back({
            .panel = binder.ref<engine::ui::Widget>(item),
            .board = binder.ref<engine::ui::ImageView>(item + "/Image_board"),
            .icon = binder.ref<engine::ui::ImageView>(item + "/Image_Icon"),
            .color = binder.ref<engine::ui::ImageView>(item + "/Image_color"),
            .num = binder.ref<engine::ui::Text>(item + "/Text_num"),
            .pos = binder.ref<engine::ui::ImageView>(pos),
            .copy = binder.ref<engine::ui::ImageView>(pos + "/Image_fuzhi"),
        });
    }
    w_->skip->setVisible(false);
    for (engine::Node* effect : {w_->ball, w_->fire, w_->hit, w_->burst}) {
        effect->setVisible(false);
    }
    w_->ball->addChild(GlobalFun::createUiEffect("effect_glazeball_ball"));
    w_->fire->addChild(GlobalFun::createUiEffect("effect_glazeball_fire"));
    w_->hit->addChild(GlobalFun::createUiEffect("effect_glazeball_hit"));
    burstEffect_ = GlobalFun::createUiEffect(
        kBurstEffect, 0,
        [this](engine::Armature*) {
            if (burstDone_) {
                // The callback is moved out and the member cleared before the call, so it runs
                // once and may itself start another burst without its new callback being wiped
                // afterwards.
                std::function<void()> done = std::move(burstDone_);
                burstDone_ = nullptr;
                done();
            }
        },
        false);
    w_->burst->addChild(burstEffect_);

    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_rank", [this] {
        showUI(eUI::UI_ActivityGlazeBallRank);
        sendBallRankSort(2);
        sendBallRankSort(1);
    });
    binder.onClick("//Button_shop",
                   [] { CoreHooks::helper().openMarket(static_cast<int>(Enum_Shop::wubao), 1); });
    DialogParts::onClick(w_->boxOpen, [this] {
        ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
        if (!pool.getJiHuoState()) {
            GlobalFun::showErroTips(kNoChest);
            return;
        }
        // The chest state is cleared before the request goes out, so a second tap stops at the tip
        // above instead of sending again.
        pool.setJiHuoState(0);
        changeBoxState();
        SendOpenWuBaoBaoXiang();
    });
    // The wheel's swipe area lets touches through to the slots under it.
    w_->move->setTouchEnabled(true);
    w_->move->setSwallowTouches(false);
    w_->move->addTouchEventListener([this](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began) {
            // The start point is kept until the touch ends. Only Ended leads to a swipe, so a
            // touch that finishes in another way buys nothing.
            touchStart_ = widget->getTouchBeganPosition();
        } else if (type == engine::ui::TouchEventType::Ended) {
            swipe(touchStart_, widget->getTouchEndPosition());
        }
    });

    // Read once here; swipe checks the coupons against these prices and setMainData displays them.
    oneMoney_ = GlazeBallTables::price(GlazeBallTables::kSingleDraw);
    tenMoney_ = GlazeBallTables::price(GlazeBallTables::kTenDraw);
    changeBoxState();
    qipaoShow();
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_con")->setScale(0.8f);
        binder.need<engine::Node>("//Panel_down")->setScale(0.9f);
    }

    // The slots stay unfilled until the main data notice arrives, because build itself doesn't
    // call setMainData.
    registEvent(EVT::GLAZEBALL_MAIN_MSG, EventHandler([this](const EventArgs&) { setMainData(); }), this);
    registEvent(EVT::GLAZEBALL_UPDATE_RANK, EventHandler([this](const EventArgs&) { updateRank(); }), this);
    registEvent(EVT::GLAZEBALL_UPDATE_TIME, EventHandler([this](const EventArgs&) { setDaojiTime(); }), this);
    registEvent(EVT::GLAZEBALL_CLOSE, EventHandler([this](const EventArgs&) { activityClose(); }), this);
    registEvent([this](const evt::GLAZEBALL_CHOU_BACK& reply) { chouBack(reply.results); });
}

void ActivityGlazeBallUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 1, false);
    EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_ActivityGlazeBall});
}

// The bubble timer and the pending burst callback both capture this window, so neither may fire
// after it is torn down.
void ActivityGlazeBallUI::teardown() {
    stopQiPao();
    burstDone_ = nullptr;
}

// Slots count from 1, as in the server results. Returns null for a number outside 1 to 8 or before
// build has filled the widgets, and callers rely on that to ignore unknown positions.
ActivityGlazeBallUI::Slot* ActivityGlazeBallUI::slot(int n) {
    return n >= 1 && n <= kSlots && w_ ? &w_->slots[static_cast<std::size_t>(n - 1)] : nullptr;
}

void ActivityGlazeBallUI::swipe(engine::Vec2 from, engine::Vec2 to) {
    const int draw = swipeDraw(from, to);
    if (draw == 0) {
        return;
    }
    // An unclaimed chest blocks both kinds of draw, before the price is looked at.
    if (ActivityGlazeBallDataPool::get().getJiHuoState()) {
        GlobalFun::showErroTips(kChestWaiting);
        return;
    }
    // The price is compared with the coupons whatever its reward type says.
    const double coupons = PlayerData::get().getUnbind();
    if (draw == 1) {
        // Holding exactly the price is enough. The return comes before the touch panel is shown
        // and the direction changes, so a refused draw leaves nothing to undo.
        if (coupons < static_cast<double>(oneMoney_.Count)) {
            showUI(eUI::UI_ShopGoldNotEnough);
            return;
        }
        w_->touch->setVisible(true);
        sendWuBaoChouJiang(1);
        // showRolling reads this when the reply comes, which is how the wheel turns the way the
        // player swiped.
        gLastDirection = kCounterClockwise;
        return;
    }
    if (coupons < static_cast<double>(tenMoney_.Count)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    gLastDirection = kClockwise;
    w_->touch->setVisible(true);
    // The bubble comes back through qipaoShow when the draw finishes or is skipped.
    w_->bubble->setVisible(false);
    sendWuBaoChouJiang(10);
}

// An empty list, sent for a failed draw, takes the same path: showRolling raises curShow_ to 1,
// which is past 0 results, and finishDraw closes the draw without a popup because showRewards_ is
// empty.
void ActivityGlazeBallUI::chouBack(const std::vector<pkt::Onepos>& results) {
    showRewards_.clear();
    showRewardData_ = results;
    collected_ = 0;
    applied_ = 0;
    curShow_ = 0;
    w_->jifen->setString(std::to_string(ActivityGlazeBallDataPool::get().getCurJifen()));
    showRolling();
}

void ActivityGlazeBallUI::collect(const pkt::Onepos& result) {
    // The prize is what the slot held before this result, not the reward inside the result, which
    // is the refill. If slot 3 holds A and is hit twice with refills B and C, the popup lists A
    // and B, and C stays on the wheel. A position with no known reward is still counted.
    if (const auto held = rewardList_.find(result.pos); held != rewardList_.end()) {
        showRewards_.push_back(glazeRewardEntry(held->second));
    }
    ++collected_;
}

// Updates the window's list, the widgets and the pool together; the pool copy matters because
// setMainData later replaces the list with the pool's.
void ActivityGlazeBallUI::refill(const pkt::Onepos& result) {
    rewardList_[result.pos] = result.reward;
    loadIconData(result.pos, result.reward);
    ActivityGlazeBallDataPool::get().setPostList(result.pos, result.reward);
    ++applied_;
}

// Plays one result and schedules the next. curShow_ counts from 1, so with ten results calls 1 to
// 10 each play one and call 11 finishes the draw.
void ActivityGlazeBallUI::showRolling() {
    ++curShow_;
    double pause = kSinglePause;
    const bool multi = showRewardData_.size() > 1;
    if (multi) {
        pause = kMultiPause;
        w_->skip->setVisible(true);
    }
    if (static_cast<std::size_t>(curShow_) > showRewardData_.size()) {
        finishDraw(multi);
        return;
    }
    // Copied, because the callbacks below run after this function has returned.
    const pkt::Onepos result = showRewardData_[static_cast<std::size_t>(curShow_ - 1)];
    Slot* hitSlot = slot(result.pos);
    if (hitSlot == nullptr) {
        // Not on the wheel: nothing to turn to, collect or refill.
        ++collected_;
        ++applied_;
        showRolling();
        return;
    }
    // The turn below is relative, so the panel has to start from zero for the angle to land on the
    // slot.
    w_->turning->setRotation(0);
    w_->highlight->setRotation(0);
    const auto [angle, turnTime] = turnFor(hitSlot->pos->getRotation(), gLastDirection);
    w_->ball->setVisible(true);
    if (multi) {
        w_->fire->setVisible(true);
    }
    const float slotRotation = hitSlot->pos->getRotation();
    // The ease wraps the whole sequence, pauses included. With the long turn a ten-draw result
    // takes 1.5 + 0.5 + 0.3 + 0.2 = 2.5 seconds. The last step starts the next result.
    auto steps = engine::Sequence::create(
        engine::RotateBy::create(turnTime, angle),
        engine::CallFunc::create([this, result, slotRotation, multi] {
            w_->highlight->setRotation(slotRotation);
            w_->highlight->setVisible(true);
            collect(result);
            if (!multi) {
                w_->hit->setVisible(true);
            }
        }),
        engine::DelayTime::create(pause), engine::CallFunc::create([this, result] {
            w_->highlight->setVisible(false);
            setIconVisible(result.pos, false);
            w_->hit->setVisible(false);
            refill(result);
        }),
        engine::DelayTime::create(0.3),
        engine::CallFunc::create([this, result] { setIconVisible(result.pos, true); }),
        engine::DelayTime::create(0.2), engine::CallFunc::create([this] { showRolling(); }));
    // Running everything on the turning panel lets skip cancel the whole chain by stopping that
    // node's actions.
    w_->turning->runAction(engine::EaseSineOut::create(steps));
}

void ActivityGlazeBallUI::finishDraw(bool multi) {
    qipaoShow();
    w_->ball->setVisible(false);
    w_->skip->setVisible(false);
    if (!multi) {
        closeDraw();
        return;
    }
    w_->fire->setVisible(false);
    // The popup waits for the burst to end, and the chest is then refreshed from the pool.
    playBurst([this] {
        closeDraw();
        changeBoxState();
    });
}

void ActivityGlazeBallUI::playBurst(std::function<void()> done) {
    w_->burst->setVisible(true);
    // Set before the animation starts, as the effect's callback from build looks here when it
    // completes.
    burstDone_ = [this, done = std::move(done)] {
        w_->burst->setVisible(false);
        done();
    };
    burstEffect_->getAnimation().playWithIndex(0, -1, 0);
}

void ActivityGlazeBallUI::closeDraw() {
    if (!showRewards_.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = showRewards_});
    }
    w_->touch->setVisible(false);
    curShow_ = 0;
}

// Ends the animation at once and settles the remaining results in order, so the rewards match a
// full playback.
void ActivityGlazeBallUI::skip() {
    w_->skip->setVisible(false);
    w_->turning->stopAllActions();
    // Starts at the first result without a refill. If the fourth was collected but not refilled,
    // collected_ is 4 and applied_ is 3: index 3 is only refilled, and from index 4 on both steps
    // run.
    for (std::size_t i = applied_; i < showRewardData_.size(); ++i) {
        const pkt::Onepos& result = showRewardData_[i];
        if (slot(result.pos) == nullptr) {
            collected_ = std::max(collected_, i + 1);
            ++applied_;
            continue;
        }
        if (collected_ <= i) {
            collect(result);
        }
        refill(result);
    }
    curShow_ = static_cast<int>(showRewardData_.size());
    qipaoShow();
    w_->highlight->setVisible(false);
    w_->ball->setVisible(false);
    w_->fire->setVisible(false);
    w_->hit->setVisible(false);
    playBurst([this] {
        closeDraw();
        changeBoxState();
        for (int n = 1; n <= kSlots; ++n) {
            // The stopped sequence may have hidden a panel and never reached the step that shows
            // it again.
            setIconVisible(n, true);
        }
        setMainData();
    });
}

void ActivityGlazeBallUI::setMainData() {
    const ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    rewardList_ = pool.getPostList();
    // Only positions in the pool's list are redrawn; others keep their present look.
    for (const auto& [pos, reward] : rewardList_) {
        loadIconData(pos, reward);
    }
    w_->jifen->setString(std::to_string(pool.getCurJifen()));
    updateRank();
    setDaojiTime();
    w_->gold->setString(std::to_string(oneMoney_.Count));
    w_->goldTen->setString(std::to_string(tenMoney_.Count));
}

void ActivityGlazeBallUI::loadIconData(int n, const pkt::OneReward& reward) {
    Slot* s = slot(n);
    if (s == nullptr) {
        return;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.RewardType, reward.defineid);
    s->num->setString("x" + std::to_string(reward.count));
    s->icon->loadTexture(info.icon);
    s->board->loadTexture(std::string(GlobaVar::icon_equip_bg[glazeQualityIndex(info.color)]));
    s->color->loadTexture(GlobalFun::getQuilityBorder(info.color));
    const std::string wheelImage = "wubaonew/lw_" + std::to_string(info.color) + ".png";
    s->pos->loadTexture(wheelImage);
    s->copy->loadTexture(wheelImage);
    // The index is valid because slot(n) has already rejected numbers out of range.
    engine::Node::Ptr& shown = glows_[static_cast<std::size_t>(n - 1)];
    if (shown != nullptr) {
        // The old glow is removed first, or each refill would stack another one on the panel.
        shown->removeFromParent();
    }
    engine::Armature::Ptr glow = GlobalFun::createUiEffect(kGlowEffect, glowMovement(info.color));
    glow->setName(kGlowName);
    const engine::Size size = s->panel->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    s->panel->addChild(glow);
    shown = glow;
    const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.defineid);
    s->icon->setTouchEnabled(true);
    // Uses the same 30-point distance as swipeDraw, because the wheel lets touches through to the
    // icons and one gesture can reach both.
    GlobalFun::minMoveClick(
        s->icon, [look](engine::ui::Widget*) { GlobalFun::showInfo(look.defineid, look.showType); },
        kSwipePoints);
}

void ActivityGlazeBallUI::setIconVisible(int n, bool visible) {
    if (Slot* s = slot(n)) {
        // Hides the whole panel, so the glow attached to it disappears along with the icon.
        s->panel->setVisible(visible);
    }
}

void ActivityGlazeBallUI::changeBoxState() {
    const bool ready = ActivityGlazeBallDataPool::get().getJiHuoState();
    w_->boxOpen->setVisible(ready);
    w_->box->setVisible(!ready);
    w_->bubbleText->setString(ready ? "宝箱可领取" : "顺时针转动转盘，可激活宝箱");
}

void ActivityGlazeBallUI::updateRank() {
    const ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    // The elite rank wins when both are set: elite 3 and ordinary 12 show only the elite 3.
    if (pool.getHighRank() > 0) {
        w_->rank->setString("精英榜第" + std::to_string(pool.getHighRank()) + "名");
    } else if (pool.getNormalRank() > 0) {
        w_->rank->setString("普通榜第" + std::to_string(pool.getNormalRank()) + "名");
    } else {
        w_->rank->setString(kNotRanked);
    }
}

void ActivityGlazeBallUI::setDaojiTime() {
    const ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    // Two timers are at work: one decides whether the label is visible, the other whether it shows
    // a countdown. With 60 and 0 left the label shows the settling text; with both at 0 it is
    // hidden.
    w_->countdown->setVisible(pool.getTimeCd() > 0);
    if (pool.getShowTimeCd() > 0) {
        w_->countdown->setString("活动结束倒计时：" + GlobalFun::changeCDStr_new(pool.getShowTimeCd()));
    } else if (pool.getTimeCd() > 0) {
        w_->countdown->setString(kSettling);
    }
}

void ActivityGlazeBallUI::activityClose() {
    close(eUI::UI_SHOPSCORE);
    close(eUI::UI_ActivityGlazeBallRank);
    close(eUI::UI_HELP);
    close();
}

void ActivityGlazeBallUI::qipaoShow() {
    // Drops the previous timer first, since this runs after every draw and the timers would
    // otherwise pile up.
    stopQiPao();
    GlobalFun::popDialogBoxAni(w_->bubble, kBubbleScale);
    bubbleTimer_ = frameNode->schedule(
        [this](double) { GlobalFun::popDialogBoxAni(w_->bubble, kBubbleScale); }, kBubbleSeconds);
}

// Can be called repeatedly: the handle is cleared each time, and a missing timer or frame node is
// skipped.
void ActivityGlazeBallUI::stopQiPao() {
    if (bubbleTimer_ && frameNode) {
        frameNode->unschedule(*bubbleTimer_);
    }
    bubbleTimer_.reset();
}
