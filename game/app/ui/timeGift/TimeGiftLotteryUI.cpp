/*
 * Plays the draw as a chain of timed actions in which each stage starts the next. The slots spin,
 * are revealed one after another, and once the last digit has landed, copies of the digits fly to
 * the result panel. There the sum grows into view, and after a pause the window closes and opens
 * the award list. Counters for revealed and landed slots tie the stages together, so each callback
 * must run exactly once per slot.
 */
#include "app/ui/timeGift/TimeGiftLotteryUI.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/timeGift/TimeGiftDataPool.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

HG_REGISTER_WINDOW(TimeGiftLotteryUI);
// A gift's numbers as the claim reply draws them.
HG_WINDOW_SAMPLE(TimeGiftLotteryUI, [] {
    // These numbers add up to 12, so the result row shows the sign, a 1 and a 2.
    return UIArgs::of(TimeGiftLotteryUI::Args{.gift = 1, .numbers = {3, 4, 5}});
});

namespace {

std::string lotteryDigit(std::int64_t digit) {
    return "timeGift/" + std::to_string(digit) + ".png";
}

}  // namespace

// A sum of 12 gives the sign, 1 and 2; 7 gives the sign and 7; 0 gives the sign and 0. The tens
// part is used as one image name, so the sum must stay below 100, which three digits with their
// maximum of 27 guarantee.
std::vector<std::string> TimeGiftLotteryUI::sumImages(std::int64_t sum) {
    std::vector<std::string> images{"timeGift/X.png"};
    const std::int64_t tens = sum / 10;
    if (tens > 0) {
        images.push_back(lotteryDigit(tens));
    }
    images.push_back(lotteryDigit(sum - 10 * tens));
    return images;
}

// Stores the arguments for build, which checks the numbers, so this has to run first.
void TimeGiftLotteryUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void TimeGiftLotteryUI::build() {
    // The pool applies the same check before opening the window, but other callers can pass any
    // numbers. Past this point there are exactly three, and reveal indexes them without a check of
    // its own.
    const std::optional<std::int64_t> sum = TimeGiftDataPool::lotterySum(args_.numbers);
    if (!sum) {
        engine::log::error("TimeGiftLotteryUI: the draw needs three numbers 0 to 9; {} given",
                           args_.numbers.size());
        close();
        return;
    }
    sum_ = *sum;
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .endNum = binder.ref<engine::Node>("//Panel_endNum"),
        .light = binder.ref<engine::Node>("//ArmatureNode_light"),
    };
    widgets_->endNum->setVisible(false);
    widgets_->light->setVisible(false);
    slots_.clear();
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        auto& digit = binder.ref<engine::ui::ImageView>("//Image_num" + n);
        Slot& slot = slots_.emplace_back(Slot{.numPanel = binder.ref<engine::Node>("//Panel_num" + n),
                                              .digit = digit,
                                              .anim = binder.ref<engine::Node>("//ArmatureNode_anim" + n),
                                              .frame = binder.ref<engine::Node>("//ArmatureNode_kuang" + n),
                                              .rest = digit.getPosition()});
        slot.anim->setVisible(false);
        slot.frame->setVisible(false);
    }
    widgets_->wind->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                                       engine::CallFunc::create([this] { showAnim(); })));
}

void TimeGiftLotteryUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

// The static digit slides down by kDrop while the spin plays above it. The slots finish spinning
// together, and each then takes the next whole second as its extra wait. The reveals thus come
// about 1, 2 and 3 seconds after this call.
void TimeGiftLotteryUI::showAnim() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.frame->setVisible(true);
        slot.digit->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.1), engine::MoveTo::create(0.4, {slot.rest.x, slot.rest.y - kDrop})));
        slot.anim->setVisible(true);
        slot.anim->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSpinSeconds), engine::CallFunc::create([this, i] {
                // Read and raised in the callback, so the slot whose callback runs first gets no
                // extra wait, the next 1 second and the last 2.
                const double delay = revealDelay_;
                revealDelay_ += 1;
                slots_[i].anim->runAction(engine::Sequence::create(
                    engine::DelayTime::create(delay), engine::CallFunc::create([this, i] { reveal(i); })));
            })));
    }
}

void TimeGiftLotteryUI::reveal(std::size_t index) {
    Slot& slot = slots_[index];
    slot.anim->setVisible(false);
    // Numbers are handed out in order of reveal, so the first slot to open shows the first number
    // drawn.
    const std::size_t r = revealed_++;
    const std::uint32_t n = args_.numbers[r];
    auto fly = engine::ui::ImageView::create();
    fly->loadTexture(lotteryDigit(n));
    fly->setName("flyNum_" + std::to_string(r + 1));
    // The flying copy stays hidden until showFlyNum, while the slot's own digit plays the landing.
    fly->setVisible(false);
    const engine::Node* from = slots_[r].numPanel;
    const engine::Size size = from->getContentSize();
    // This is the panel's middle if the panel is anchored at its lower left corner and shares the
    // parent's coordinates.
    fly->setPosition(from->getPosition().x + size.width / 2, from->getPosition().y + size.height / 2);
    widgets_->wind->addChild(fly);
    flying_.push_back(fly);
    slot.digit->loadTexture(lotteryDigit(n));
    // The digit slid out below, and now starts kDrop above its place so that it falls in from the
    // top.
    slot.digit->setPosition(slot.rest.x, slot.rest.y + kDrop);
    slot.digit->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.9), engine::MoveTo::create(0.5, slot.rest),
        engine::CallFunc::create([this, index] {
            // Each slot counts itself once on landing. Only the last of the three starts the next
            // stage, so the copies don't leave before every digit is in place.
            ++landed_;
            slots_[index].frame->setVisible(false);
            if (landed_ == slots_.size()) {
                widgets_->wind->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.5), engine::CallFunc::create([this] { showFlyNum(); })));
            }
        })));
}

void TimeGiftLotteryUI::showFlyNum() {
    const engine::Vec2 target{widgets_->endNum->getPosition().x, widgets_->endNum->getPosition().y + 35};
    for (const std::shared_ptr<engine::ui::ImageView>& flown : flying_) {
        engine::ui::ImageView* fly = flown.get();
        fly->setVisible(true);
        // The plain pointer is backed by the shared pointer kept in flying_, so that list must not
        // be cleared while the copies are moving.
        fly->runAction(engine::Sequence::create(engine::MoveTo::create(0.5, target),
                                                engine::CallFunc::create([fly] { fly->setVisible(false); })));
    }
    // The wait equals the flight time, so the sum appears as the copies vanish; change both
    // together.
    widgets_->endNum->runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                                         engine::CallFunc::create([this] { showEnd(); })));
}

// Measures all images first, then places them side by side around the middle. For a panel 200 wide
// and images of 40, 30 and 30, the row starts at 50 and the images stand at 50, 90 and 120.
void TimeGiftLotteryUI::showEnd() {
    shown_ = sumImages(sum_);
    std::vector<engine::ui::ImageView::Ptr> images;
    float width = 0;
    for (const std::string& name : shown_) {
        auto image = engine::ui::ImageView::create();
        image->loadTexture(name);
        // With the anchor in the lower left corner, x is the image's left edge, which the running
        // sum below relies on.
        image->setAnchorPoint({0, 0});
        width += image->getContentSize().width;
        images.push_back(image);
    }
    float x = (widgets_->endNum->getContentSize().width - width) / 2;
    for (const auto& image : images) {
        image->setPosition(x, 0);
        x += image->getContentSize().width;
        widgets_->endNum->addChild(image);
    }
    widgets_->light->setVisible(true);
    widgets_->endNum->setVisible(true);
    widgets_->endNum->setScale(0);
    // Copied so that the steps after close() don't read the window's own fields.
    const std::int64_t gift = args_.gift;
    const std::int64_t sum = sum_;
    widgets_->endNum->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.5, 1.5f), engine::ScaleTo::create(0.2, 1.0f),
        engine::DelayTime::create(1.0), engine::CallFunc::create([this, gift, sum] {
            const BeginnerGiftRow* row = TimeGiftDataPool::getConfigInfo(gift);
            close();
            if (row == nullptr) {
                return;
            }
            std::vector<RewardEntry> rewards;
            for (const gamedata::RewardEntry& reward : row->ChargeReward) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                        static_cast<int>(reward.DefineID),
                                                        reward.Count * sum));
            }
            openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        })));
}
