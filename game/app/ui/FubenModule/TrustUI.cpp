#include "app/ui/FubenModule/TrustUI.h"

#include "app/global/EventManager.h"
#include "app/ui/FubenModule/ChapterDataPool.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Controls.h"

#include <string>

HG_REGISTER_WINDOW(FubenTrustUI);

namespace {

using DialogParts::find;

constexpr int kTickTag = 7401;

}  // namespace

void FubenTrustUI::init(const UIArgs& args) {
    GameUI::init(args);
    state_ = DialogParts::integerArg(args, 0).value_or(eTrustState::eStartTrust);
}

void FubenTrustUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        close();
        return;
    }
    addCCNode(root);
    root_ = root.get();
    DialogParts::setVisible(find<engine::Node>(root_, "start_panel"), state_ == eTrustState::eStartTrust);
    DialogParts::setVisible(find<engine::Node>(root_, "trusting_panel"), state_ == eTrustState::eTrusting);
    DialogParts::setVisible(find<engine::Node>(root_, "continue_panel"), state_ == eTrustState::eEndTrust);
    times_ = find<engine::ui::Text>(root_, "Label_times");

    auto* potions = find<engine::ui::CheckBox>(root_, "checkbox");
    DialogParts::onClick(find<engine::ui::Widget>(root_, "Button_start"), [this, potions] {
        ChapterDataPool& pool = ChapterDataPool::get();
        pool.setAutoUseStrength(potions != nullptr && potions->isSelected());
        pool.setOpenTrust(true);
        EventManager::sendEvent(EVT::CHAPTER_START_TRUST);
        close();
    });
    DialogParts::onClick(find<engine::ui::Widget>(root_, "Button_cancel"), [this] { close(); });
    DialogParts::onClick(find<engine::ui::Widget>(root_, "Button_continue"), [this] {
        if (counting_) {
            continueTrust();
        }
    });
    DialogParts::onClick(find<engine::ui::Widget>(root_, "Button_end"), [this] {
        if (!counting_) {
            return;
        }
        stopTick();
        ChapterDataPool::get().setOpenTrust(false);
        ChapterDataPool::get().setAutoUseStrength(false);
        close();
    });

    if (state_ == eTrustState::eEndTrust) {
        remaining_ = kCountdown;
        counting_ = true;
        DialogParts::setText(times_, std::to_string(remaining_));
        auto ticking = engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(1.0), engine::CallFunc::create([this] { tick(); })));
        ticking->setTag(kTickTag);
        root_->runAction(ticking);
    }
}

void FubenTrustUI::tick() {
    --remaining_;
    DialogParts::setText(times_, std::to_string(remaining_));
    if (remaining_ <= 0) {
        continueTrust();
    }
}

void FubenTrustUI::stopTick() {
    counting_ = false;
    if (root_ != nullptr) {
        root_->stopActionByTag(kTickTag);
    }
}

void FubenTrustUI::continueTrust() {
    stopTick();
    EventManager::sendEvent(EVT::CHAPTER_CONTINUE_TRUST);
    close();
}
