/*
 * Runs the showers of falling packets over the main scene. Hidden copies of one model button are
 * made once and reused for each shower. `REDPACKETS_STARTMOVE` drops the first copy, each drop
 * schedules the next, and `endMove` counts the copies that have landed. After the last one the
 * pool is told, and it may answer with another start event.
 */
#include "app/ui/redPackets/RedPacketsMainUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsEvents.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

#include <random>

HG_REGISTER_WINDOW(RedPacketsMainUI);

namespace {

// Picks a centre that keeps the whole packet on screen: width 100 on a screen of 640 gives 50 to
// 590. The `max` covers a packet wider than the screen, because the distribution requires its
// lower bound not to exceed the upper.
float fallingPacketX(float width, float screen) {
    // kept across resets: counters and random engines whose values only have to differ
    static std::mt19937 generator{std::random_device{}()};
    const int low = static_cast<int>(width / 2);
    const int high = std::max(low, static_cast<int>(screen - width / 2));
    return static_cast<float>(std::uniform_int_distribution<int>(low, high)(generator));
}

}  // namespace

void RedPacketsMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* model = binder.need<engine::ui::Widget>("//Button_model");
    model->setVisible(false);
    engine::Node* root = frameNode.get();
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        std::shared_ptr<engine::ui::Widget> copy = engine::ui::cloneAs<engine::ui::Widget>(*model);
        copy->setVisible(false);
        copy->setName("Button_packet" + std::to_string(i + 1));
        root->addChild(copy);
        copies_[i] = copy;
        // Every copy stands for the same packet, the front of the pool's queue, so the handler
        // needs no index.
        DialogParts::onClick(copy.get(), [] { RedPacketsDataPool::touchPacket(); });
    }
    index_ = 1;
    endCount_ = 1;
    registEvent(EVT::REDPACKETS_STARTMOVE, EventHandler([this](const EventArgs&) { startMove(index_); }),
                this);
    // Comes last because it can send `REDPACKETS_STARTMOVE` for packets already waiting, which
    // needs the copies, the index and the handler in place.
    RedPacketsDataPool::setIsOpen(true);
}

void RedPacketsMainUI::teardown() {
    RedPacketsDataPool::setIsOpen(false);
}

// Drops copy `i`, counted from 1, from just above the screen to just below it. Two sequences run
// side by side: one falls and reports the landing, the other waits `kNextSeconds` and starts the
// next copy, so drops can overlap. The last copy starts no further one.
void RedPacketsMainUI::startMove(int i) {
    if (i < 1 || i > static_cast<int>(copies_.size())) {
        return;
    }
    engine::ui::Widget* packet = copies_[static_cast<std::size_t>(i - 1)].get();
    const auto& director = engine::Director::get();
    const engine::Size size = packet->getContentSize();
    // The copy is reused, so actions left from an earlier drop must not move it or call back
    // again.
    packet->stopAllActions();
    packet->setVisible(true);
    packet->setAnchorPoint({0.5F, 0.5F});
    const float x = fallingPacketX(size.width, director.visibleWidth());
    packet->setPosition({x, director.visibleHeight() + size.height / 2});
    packet->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::MoveTo::create(kFallSeconds, {x, -size.height / 2}),
                                 engine::CallFunc::create([this] { endMove(); })),
        engine::Sequence::create(engine::DelayTime::create(kNextSeconds), engine::CallFunc::create([this, i] {
                                     if (i != static_cast<int>(copies_.size())) {
                                         index_ = i + 1;
                                         startMove(index_);
                                     }
                                 }))));
    // Only the first copy announces, so a shower is announced once.
    if (i == 1) {
        RedPacketsDataPool::showTips();
    }
}

// The count starts at 1, so with ten copies the tenth landing makes it 11 and ends the shower.
// Both counters are reset before `endEvent`, because the start event it may send begins at
// `index_`.
void RedPacketsMainUI::endMove() {
    ++endCount_;
    if (endCount_ > static_cast<int>(copies_.size())) {
        index_ = 1;
        endCount_ = 1;
        RedPacketsDataPool::endEvent();
    }
}
