/*
 * Shows one score box and lets the player claim it, growing out of a given world point and
 * shrinking back into it. build() records the resting place and sets the collapsed start, onShow()
 * fills the contents and runs the growth, and closeBack() plays it in reverse. A claim either
 * hands over to the caller's callback or sends a request whose answer arrives in onClaimed(),
 * which also tells the task window to redraw the box.
 */
#include "app/ui/dayTask/IntegralBoxUI.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/dayTask/DayTaskMsg.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Button.h"

#include <string>

HG_REGISTER_WINDOW(IntegralBoxUI);

namespace {
constexpr const char* kIntegralBoxClaimedText = "英雄，你已领取过该宝箱啦";

}  // namespace

void IntegralBoxUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void IntegralBoxUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .mask = binder.ref<engine::Node>("//Panel_mask"),
        .got = binder.ref<engine::Node>("//Image_got"),
        .desc = binder.ref<engine::ui::Text>("//Label_desc"),
        .claimButton = *DialogParts::onClick(binder, "//Button_get", [this] { claim(); }),
        .slots = refsOf<engine::Node, kSlots>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Panel_reward" + std::to_string(i + 1));
        }),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { closeBack(); });
    // Exactly one of the two titles is visible: the image for ordinary score boxes, the text when
    // a callback was given. args_ must therefore be stored before build() runs.
    binder.need<engine::Node>("//Image_title")->setVisible(!args_.onClaim);
    binder.need<engine::Node>("//Label_title")->setVisible(static_cast<bool>(args_.onClaim));
    // Saved before the next step moves the content to the touched point; onShow() animates back to
    // this place.
    endPlace_ = widgets_->content->getPosition();
    if (widgets_->content->getParent() != nullptr) {
        widgets_->content->setPosition(widgets_->content->getParent()->convertToNodeSpace(args_.from));
    }
    widgets_->content->setScale(0);
    widgets_->mask->setVisible(false);
    registMember<&IntegralBoxUI::onClaimed>();
}

void IntegralBoxUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    fill();
    // Stops a shrink or growth still in progress, so that two animations do not pull on the same
    // node. The mask appears only after the move and the scaling, which run side by side for 0.3
    // seconds, have ended.
    widgets_->content->stopAllActions();
    widgets_->content->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kGrowSeconds, endPlace_),
                                                       engine::ScaleTo::create(kGrowSeconds, 1)),
                                 engine::CallFunc::create([this] { widgets_->mask->setVisible(true); })));
}

void IntegralBoxUI::fill() {
    const daytask::TaskRecord& record = args_.record;
    // A claimed box shows the mark and hides the button, a claimable one has the button active,
    // and one not yet reached keeps it visible but disabled.
    const bool claimed = record.State == daytask::got;
    widgets_->desc->setString(claimed ? kIntegralBoxClaimedText : daytask::describe(record));
    widgets_->got->setVisible(claimed);
    widgets_->claimButton->setVisible(!claimed);
    const bool enabled = claimEnabled();
    widgets_->claimButton->setEnabled(enabled);
    widgets_->claimButton->setBright(enabled);
    for (std::size_t i = 0; i < kSlots; ++i) {
        // With two rewards, slots 0 and 1 are painted and slots 2 to 4 are hidden.
        const bool shown = i < record.Reward.size();
        widgets_->slots[i]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const gamedata::MissionRewardItem& item = record.Reward[i];
        WidgetBinder slot = binderFor(*widgets_->slots[i], std::string(kLayout) + " reward");
        DialogParts::paintReward({slot.need<engine::ui::ImageView>("//Image_iconbg"),
                                  slot.need<engine::ui::ImageView>("//Image_icon"),
                                  slot.need<engine::ui::ImageView>("//Image_color")},
                                 slot.need<engine::ui::Text>("//Label_num"), item.type, item.goods,
                                 static_cast<double>(item.count), false);
        const DialogParts::ItemLook look = DialogParts::lookOf(item.type, item.goods);
        DialogParts::paintName(slot.need<engine::ui::Text>("//Label_name"), look.name, look.color);
    }
}

// Used both for the look of the button and as the guard in claim(), so the two cannot disagree.
bool IntegralBoxUI::claimEnabled() const {
    return args_.record.State == daytask::get;
}

void IntegralBoxUI::claim() {
    if (!claimEnabled()) {
        return;
    }
    if (args_.onClaim) {
        // Copied to a local first, so that the call after close() does not depend on args_ of a
        // window that is already closed.
        const auto callback = args_.onClaim;
        close();
        callback();
        return;
    }
    // The type comes from the config row when there is one, otherwise from the record itself.
    const std::int64_t type = args_.record.cfg != nullptr ? args_.record.cfg->MissionType : args_.record.Type;
    DayTaskMsg::reqMissionBoxReward(static_cast<std::uint32_t>(type), args_.record.DefineID);
}

void IntegralBoxUI::closeBack() {
    widgets_->mask->setVisible(false);
    // The touched point is converted again from world space, since endPlace_ holds only the
    // resting place. close() waits in the sequence until the shrink has finished.
    engine::Vec2 start = args_.from;
    if (widgets_->content->getParent() != nullptr) {
        start = widgets_->content->getParent()->convertToNodeSpace(args_.from);
    }
    widgets_->content->stopAllActions();
    widgets_->content->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kGrowSeconds, start),
                                                       engine::ScaleTo::create(kGrowSeconds, 0)),
                                 engine::CallFunc::create([this] { close(); })));
}

void IntegralBoxUI::onClaimed(const evt::DAYTASK_UPDATE_BTNSTATE& claimed) {
    close();
    // The true marks this as an opening; DayTaskUI::onBox() answers by repainting that box and the
    // red dots.
    EventManager::sendEvent(evt::DAYTASK_UPDATE_BOX{claimed.position, true});
}
