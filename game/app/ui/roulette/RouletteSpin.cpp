/*
 * Turns a wheel's arrow through a fixed spin and paints the wheel's prizes. start() only arms the
 * spin; each heartbeat() runs at most one step, and the step's closing callback picks the next
 * state and marks it ready. The order is speeding up, full turns, slowing and finish(), which
 * calls the prize callback after a delay. The callbacks hold this object's address, so it has to
 * stay in place while the arrow's actions run.
 */
#include "app/ui/roulette/RouletteSpin.h"

#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/roulette/RouletteDataPool.h"

#include "engine/ui/Text.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <vector>

namespace {

constexpr double kSpinLeadIn = 0.2;
constexpr double kFullTurnSeconds = 0.225;
// Slot 4 gets 4 * 0.0375 = 0.15 seconds for its approach, so farther slots take longer.
constexpr double kApproachPerSlot = 0.0375;
constexpr int kSpinFullTurns = 2;
// Degrees and seconds of the eight speeding-up turns; the slowing turns are 45 degrees each over the
// reversed times.
constexpr float kSpeedUpDegrees[] = {10, 20, 30, 40, 50, 60, 70, 80};
// Paired by index with the degrees above: together one full circle in 0.96 seconds.
constexpr double kSpeedUpSeconds[] = {0.19, 0.17, 0.15, 0.13, 0.11, 0.09, 0.07, 0.05};

}  // namespace

void RouletteSpin::start(WidgetRef<engine::Node> arrow, int slot, std::function<void()> onPrize) {
    arrow_ = arrow;
    // Ends an earlier spin, and with it a prize callback that is still waiting out its delay on
    // this arrow.
    arrow->stopAllActions();
    arrow->setRotation(0);
    target_ = slot;
    turns_ = 0;
    state_ = State::SpeedingUp;
    stepReady_ = true;
    onPrize_ = std::move(onPrize);
}

void RouletteSpin::heartbeat() {
    if (!stepReady_ || !arrow_) {
        return;
    }
    // Cleared before the step starts, so later heartbeats do nothing until the step's last
    // callback sets it again.
    stepReady_ = false;
    runStep();
}

void RouletteSpin::runStep() {
    std::vector<engine::FiniteTimeActionPtr> steps;
    switch (state_) {
        case State::SpeedingUp:
            steps.push_back(engine::DelayTime::create(kSpinLeadIn));
            for (std::size_t i = 0; i < std::size(kSpeedUpDegrees); ++i) {
                steps.push_back(engine::RotateBy::create(kSpeedUpSeconds[i], kSpeedUpDegrees[i]));
            }
            // The turns before this add up to 360 degrees, so going back to 0 does not make the
            // arrow jump.
            steps.push_back(engine::CallFunc::create([this] {
                (*arrow_)->setRotation(0);
                state_ = State::FullTurns;
                stepReady_ = true;
            }));
            break;
        case State::FullTurns:
            steps.push_back(engine::RotateBy::create(kFullTurnSeconds, 360));
            steps.push_back(engine::CallFunc::create([this] {
                (*arrow_)->setRotation(0);
                // With two full turns, the first pass leaves the state as it is and the next
                // heartbeat repeats it; the second pass moves on to slowing.
                ++turns_;
                if (turns_ >= kSpinFullTurns) {
                    state_ = State::Slowing;
                }
                stepReady_ = true;
            }));
            break;
        case State::Slowing:
            // Slot 3 turns 2 * 45 + 22.5 = 112.5 degrees in 0.1125 seconds. The eight slowing
            // turns then add one whole circle, so the arrow still points at 112.5. A slot below 1
            // skips the approach and ends at 0.
            if (target_ >= 1) {
                steps.push_back(engine::RotateBy::create(
                    target_ * kApproachPerSlot, static_cast<float>(RouletteDataPool::stopAngle(target_))));
            }
            // Walks the times backwards, from 0.05 up to 0.19 seconds. The index is unsigned, so
            // the loop tests i > 0 and reads i - 1.
            for (std::size_t i = std::size(kSpeedUpSeconds); i > 0; --i) {
                steps.push_back(engine::RotateBy::create(kSpeedUpSeconds[i - 1], 45));
            }
            steps.push_back(engine::CallFunc::create([this] { finish(); }));
            break;
        case State::Idle:
            return;
    }
    (*arrow_)->runAction(engine::Sequence::create(std::move(steps)));
}

void RouletteSpin::finish() {
    // Whole turns are dropped, so the rest angle reads as the slot's.
    (*arrow_)->setRotation(target_ >= 1 ? static_cast<float>(RouletteDataPool::stopAngle(target_)) : 0.0F);
    state_ = State::Idle;
    turns_ = 0;
    stepReady_ = false;
    // Moved out and captured by value: the action owns its callback, and the member is free for
    // the next start().
    auto prize = std::move(onPrize_);
    (*arrow_)->runAction(
        engine::Sequence::create(engine::DelayTime::create(kPrizeDelay), engine::CallFunc::create([prize] {
                                     // start() accepts an empty function, and calling one would
                                     // throw.
                                     if (prize) {
                                         prize();
                                     }
                                 })));
}

RouletteWheel RouletteWheel::bind(GameUI& host, engine::Node& panel, const std::string& source) {
    WidgetBinder binder(host, panel, source + " wheel");
    RouletteWheel wheel{
        .arrow = binder.ref<engine::Node>("//Image_arrow"),
        .ball = binder.ref<engine::ui::ImageView>("//Image_ball"),
        .light = binder.ref<engine::Node>("//Image_light"),
        .draw = binder.ref<engine::ui::Widget>("//Button_draw"),
        .slots = {},
    };
    // The panels are numbered from 1, so slots[0] is Panel_item1 and stands for slot 1.
    for (int i = 1; i <= RouletteDataPool::kSlots; ++i) {
        wheel.slots.emplace_back(binder.ref<engine::Node>("//Panel_item" + std::to_string(i)));
    }
    return wheel;
}

void RouletteWheel::fill(GameUI& host, const std::vector<gamedata::RewardRecord>& prizes,
                         const std::string& source) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Six prizes hide slots 7 and 8; prizes beyond the last slot are not shown. Setting it
        // both ways brings a slot back when a later list is longer.
        slots[i]->setVisible(i < prizes.size());
        if (i >= prizes.size()) {
            continue;
        }
        const gamedata::RewardRecord& prize = prizes[i];
        WidgetBinder cell(host, *slots[i], source + " prize");
        DialogParts::paintReward({cell.need<engine::ui::ImageView>("//Image_iconbg"),
                                  cell.need<engine::ui::ImageView>("//Image_icon"),
                                  cell.need<engine::ui::ImageView>("//Image_color")},
                                 cell.need<engine::ui::Text>("//Label_num"), prize.enctype, prize.id,
                                 static_cast<double>(prize.num), false);
        cell.need<engine::Node>("//Image_vip")->setVisible(false);
    }
}

// Changes only the look. Touch is not switched off here, so a press on a dull button still reaches
// its handler, which can tell the player why there is no draw.
void RouletteWheel::setLive(bool live) const {
    draw->setBright(live);
    UIExtends::setGray(ball, live ? 0 : 1);
    light->setVisible(live);
}
