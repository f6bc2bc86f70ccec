/*
 * Fills a popup with prizes and slides it into view. init() must run before build(): it trims the
 * prize list and chooses used_, the slot numbers the prizes go into; build() then binds the
 * widgets, makes one hidden light per slot and calls refreshDisplayInfo() and playAction(). used_
 * counts slots from 1 while widgets_->slots and lights_ are indexed from 0, so lookups subtract 1.
 * title(), shownSlots() and litSlots() read the widgets back, so they need build() to have run.
 */
#include "app/ui/luckyHappy/LuckyRewardUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

HG_REGISTER_WINDOW(LuckyRewardUI);

namespace {

// The slots a number of prizes fills, by that number (capped at 4).
std::vector<int> luckyRewardSlots(std::size_t count) {
    // One prize goes to slot 2 and two prizes to slots 2 and 3, so slot 1 is used only from three
    // prizes on. Five prizes count as four here; no prizes give an empty list, which leaves every
    // slot hidden.
    switch (std::min<std::size_t>(count, LuckyRewardUI::kSlots)) {
        case 1:
            return {2};
        case 2:
            return {2, 3};
        case 3:
            return {1, 2, 3};
        case 4:
            return {1, 2, 3, 4};
        default:
            return {};
    }
}

}  // namespace

void LuckyRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    if (args_.rewards.size() > kKept) {
        args_.rewards.resize(kKept);
    }
    // The list is never longer than the rewards kept, which is what lets refreshDisplayInfo() read
    // args_.rewards[k] for each k of used_ without a bounds check.
    used_ = luckyRewardSlots(args_.rewards.size());
}

void LuckyRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    root->setTouchEnabled(true);
    root->addClickEventListener([this](engine::ui::Widget*) {
        // The function is copied to a local before close(), so the call afterwards does not depend
        // on this window's members still being there. An empty function is skipped, as calling one
        // would throw.
        std::function<void()> onClose = args_.onClose;
        close();
        if (onClose) {
            onClose();
        }
    });
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//ImageView_762"),
        .beganPos = binder.ref<engine::Node>("//Panel_beganPos"),
        .title = binder.ref<engine::ui::Text>("//Panel_26//Label_name"),
        .slots = {},
    };
    for (int i = 0; i < kSlots; ++i) {
        const std::string path = "//ImageView_762//Panel_icon_" + std::to_string(i + 1);
        const Slot& slot = widgets_->slots.emplace_back(Slot{
            .panel = binder.ref<engine::Node>(path),
            .frame = binder.ref<engine::ui::ImageView>(path + "//Image_frame"),
            .icon = binder.ref<engine::ui::ImageView>(path + "//Image_icon"),
            .plate = binder.ref<engine::ui::ImageView>(path + "//Image_diban"),
            .name = binder.ref<engine::ui::Text>(path + "//Text_name"),
            .count = binder.ref<engine::ui::Text>(path + "//Text_count"),
        });
        // The panel is at order 5 and its light at 4 in the same parent, so the light is drawn
        // behind the prize.
        slot.panel->setLocalZOrder(5);
        engine::ui::Sprite::Ptr light = engine::ui::Sprite::create(kLight);
        light->setScale(0.5f);
        light->setPosition(slot.panel->getPosition());
        light->setVisible(false);
        widgets_->content->addChild(light, 4);
        lights_[static_cast<std::size_t>(i)] = light;
    }
    // Only a list that is present but empty means that nothing lucky was won. An absent list still
    // gets the lucky title, although no slot is lit then.
    const bool plain = args_.luckyPositions && args_.luckyPositions->empty();
    widgets_->title->setString(plain ? kPlainTitle : kLuckyTitle);
    refreshDisplayInfo();
    playAction();
}

void LuckyRewardUI::refreshDisplayInfo() {
    // Hiding every slot first leaves visible only those named in used_.
    for (const Slot& slot : widgets_->slots) {
        slot.panel->setVisible(false);
    }
    for (std::size_t k = 0; k < used_.size(); ++k) {
        const Slot& slot = widgets_->slots[static_cast<std::size_t>(used_[k]) - 1];
        const engine::Node::Ptr& light = lights_[static_cast<std::size_t>(used_[k]) - 1];
        const RewardEntry& reward = args_.rewards[k];
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.type, reward.defineid);
        slot.panel->setVisible(true);
        DialogParts::paintHead({slot.plate.get(), slot.icon.get(), slot.frame.get()}, look, reward.type,
                               reward.defineid);
        slot.icon->ignoreContentAdaptWithSize(true);
        DialogParts::paintName(slot.name, look.name, look.color);
        slot.count->setString(GlobalFun::getConsStr(110229, reward.count));
        // Lucky positions count prizes, not slots. With two prizes and luckyPositions {2}, k = 1
        // gives position 2, and the light that shows is the one of slot 3.
        const int position = static_cast<int>(k) + 1;
        const bool lit = args_.luckyPositions &&
                         std::find(args_.luckyPositions->begin(), args_.luckyPositions->end(), position) !=
                             args_.luckyPositions->end();
        light->setVisible(lit);
        if (lit) {
            // One full turn takes five seconds and repeats without end.
            light->runAction(engine::RepeatForever::create(engine::RotateBy::create(5, 360)));
        }
    }
}

void LuckyRewardUI::playAction() {
    // The content keeps its own x and starts at the height of beganPos, fully transparent, so that
    // the move and the fade below begin from there.
    const float x = widgets_->content->getPositionX();
    widgets_->content->setPositionY(widgets_->beganPos->getPositionY());
    UIExtends::setAllChildrenOpacity(widgets_->content, 0);
    // Moving to half the visible height and fading in run together for 0.3 seconds. The delay at
    // the end closes nothing; that is left to the tap handler in build().
    widgets_->content->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(
                                  0.3, {x, engine::Director::get().visibleHeight() / 2})),
                              engine::FadeIn::create(0.3)),
        engine::DelayTime::create(1.5)));
}

std::string LuckyRewardUI::title() const {
    return widgets_->title->getString();
}

std::vector<int> LuckyRewardUI::shownSlots() const {
    std::vector<int> shown;
    for (int i = 0; i < kSlots; ++i) {
        if (widgets_->slots[static_cast<std::size_t>(i)].panel->isVisible()) {
            shown.push_back(i + 1);
        }
    }
    return shown;
}

std::vector<int> LuckyRewardUI::litSlots() const {
    std::vector<int> lit;
    for (int i = 0; i < kSlots; ++i) {
        if (lights_[static_cast<std::size_t>(i)]->isVisible()) {
            lit.push_back(i + 1);
        }
    }
    return lit;
}
