/*
 * Shows the panel that matches the state and turns the player's choice into pool flags and events.
 * Starting stores both flags and sends CHAPTER_START_TRUST, while ending trust mode clears them.
 * In the eEndTrust state a repeating action on the layout root calls tick once a second, and both
 * its last tick and the continue button lead to continueTrust.
 */
#include "app/ui/FubenModule/TrustUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Controls.h"

#include <string>

HG_REGISTER_WINDOW(FubenTrustUI);

namespace {

constexpr int kTickTag = 7401;

}  // namespace

void FubenTrustUI::init(const UIArgs& args) {
    GameUI::init(args);
    state_ = readArgs<Args>(args).state;
}

void FubenTrustUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        close();
        return;
    }
    binder.need<engine::Node>("//start_panel")->setVisible(state_ == eTrustState::eStartTrust);
    binder.need<engine::Node>("//trusting_panel")->setVisible(state_ == eTrustState::eTrusting);
    binder.need<engine::Node>("//continue_panel")->setVisible(state_ == eTrustState::eEndTrust);
    widgets_ = Widgets{
        .times = binder.ref<engine::ui::Text>("//Label_times"),
        .root = binder.root(),
    };

    auto* potions = binder.need<engine::ui::CheckBox>("//checkbox");
    DialogParts::onClick(binder, "//Button_start", [this, potions] {
        ChapterDataPool& pool = ChapterDataPool::get();
        // Both flags are stored before the event goes out, so a listener that reads the pool finds
        // the new choice.
        pool.setAutoUseStrength(potions->isSelected());
        pool.setOpenTrust(true);
        EventManager::sendEvent(EVT::CHAPTER_START_TRUST);
        close();
    });
    DialogParts::onClick(binder, "//Button_cancel", [this] { close(); });
    DialogParts::onClick(binder, "//Button_continue", [this] {
        // True just while the countdown runs, so a click after it has ended or been stopped sends
        // no second event.
        if (counting_) {
            continueTrust();
        }
    });
    DialogParts::onClick(binder, "//Button_end", [this] {
        if (!counting_) {
            return;
        }
        stopTick();
        ChapterDataPool::get().setOpenTrust(false);
        ChapterDataPool::get().setAutoUseStrength(false);
        close();
    });

    // The text reads 3 at once, then 2, 1 and 0 a second apart; the tick that writes 0 also
    // continues.
    if (state_ == eTrustState::eEndTrust) {
        remaining_ = kCountdown;
        counting_ = true;
        widgets_->times->setString(std::to_string(remaining_));
        auto ticking = engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(1.0), engine::CallFunc::create([this] { tick(); })));
        ticking->setTag(kTickTag);
        widgets_->root->runAction(ticking);
    }
}

void FubenTrustUI::tick() {
    --remaining_;
    widgets_->times->setString(std::to_string(remaining_));
    if (remaining_ <= 0) {
        continueTrust();
    }
}

// Clearing counting_ turns off the continue and end buttons, and the tag finds the action that
// build started.
void FubenTrustUI::stopTick() {
    counting_ = false;
    widgets_->root->stopActionByTag(kTickTag);
}

void FubenTrustUI::continueTrust() {
    stopTick();
    EventManager::sendEvent(EVT::CHAPTER_CONTINUE_TRUST);
    close();
}
