/*
 * Plays the result of a lucky draw. `build()` binds the layout, hides its parts and calls
 * `showAction()`, which starts the effect, flies the prizes into their cells and sets the timer
 * for `showEnd()`. Only `showEnd()` sets `ended_`, and until then touches on the background are
 * ignored. After that, a touch closes this window and opens the main one with the same reply.
 */
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityActionUI.h"

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMainUI.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/actions/Actions.h"

#include <string>

HG_REGISTER_WINDOW(LuckyDrawActivityActionUI);

void LuckyDrawActivityActionUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void LuckyDrawActivityActionUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .back = binder.ref<engine::ui::Widget>("//Panel_back"),
        .tapToGoOn = binder.ref<engine::Node>("//Image_continue"),
        .cells = partsOf<luckydraw::PrizeCell, kCells>([&](std::size_t i) {
            // The layout counts its cells from 1, so index 0 binds `item1`.
            const std::string path = "//item" + std::to_string(i + 1);
            return luckydraw::bindPrizeCell(binder, binder.ref<engine::Node>(path), path);
        }),
    };
    engine::Node* holder = binder.need<engine::Node>("//ArmatureNode_1");
    engine::Armature::Ptr animation = GlobalFun::createUiEffect(luckydraw::kDrawEffect, 0, {}, false);
    animation_ = animation;
    holder->addChild(animation);
    widgets_->back->setVisible(false);
    widgets_->tapToGoOn->setVisible(false);
    // All cells start hidden because a single draw fills just one; `fly` shows those it uses.
    for (const luckydraw::PrizeCell& cell : widgets_->cells) {
        cell.node->setVisible(false);
    }
    widgets_->back->setTouchEnabled(true);
    widgets_->back->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended || !ended_) {
            return;
        }
        // Copied before `close()`, since `args_` belongs to the window being closed.
        const pkt::SC_LuckyDrawRet reply = args_.reply;
        close();
        showUI(eUI::UI_LuckyDrawActivityMain, LuckyDrawActivityMainUI::Args{.reply = reply});
    });
    showAction();
}

void LuckyDrawActivityActionUI::showAction() {
    widgets_->back->setVisible(true);
    widgets_->back->setOpacity(0);
    widgets_->back->runAction(engine::FadeTo::create(0.5, 255));
    animation_->getAnimation().playWithIndex(0);
    GlobalFun::delayPerform(
        widgets_->back, [this] { animation_->getAnimation().playWithIndex(1); }, kSecondMovement);
    const std::vector<pkt::LuckyEncOne> prizes = luckydraw::drawnPrizes(args_.reply);
    // The end sign waits for the last prize: one prize lands at 1.1 + 0.3 = 1.4 s and the sign
    // comes at 1.5 s; five have landed by 2.6 s and it comes at 2.7 s.
    const double n = static_cast<double>(args_.reply.enclist.size());
    GlobalFun::delayPerform(
        widgets_->back, [this] { showEnd(); }, kEndBase + kPerPrize * n);
    const auto fly = [](const luckydraw::PrizeCell& cell, const pkt::LuckyEncOne& prize, double delay) {
        cell.node->setVisible(true);
        luckydraw::paintPrize(cell, prize);
        // Place and scale are read before the cell is moved and shrunk, as they are where the
        // flight must end.
        const engine::Vec2 place = cell.node->getPosition();
        const float scale = cell.node->getScale();
        cell.node->setPosition({320, 530});
        cell.node->setScale(0);
        cell.node->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Spawn::create(engine::MoveTo::create(kFly, place),
                                                                    engine::ScaleTo::create(kFly, scale))));
    };
    // Both counts must agree. With any other number no prize flies, but `showEnd()` still comes,
    // so the window can be left.
    if (args_.reply.enclist.size() == 1 && prizes.size() == 1) {
        fly(widgets_->cells[2], prizes[0], kSingleDelay);
    } else if (args_.reply.enclist.size() == kCells && prizes.size() == kCells) {
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            // The five set off one after another, the first at 1.1 s and the last at 2.3 s.
            fly(widgets_->cells[i], prizes[i], kFiveDelay + kPerPrize * static_cast<double>(i + 1));
        }
    }
}

void LuckyDrawActivityActionUI::showEnd() {
    ended_ = true;
    widgets_->tapToGoOn->setVisible(true);
    GlobalFun::BlinkAni(widgets_->tapToGoOn, 1);
}

bool LuckyDrawActivityActionUI::continueShown() const {
    return widgets_->tapToGoOn->isVisible();
}

// Cells are reported by their layout numbers, so a single draw gives 3.
std::vector<int> LuckyDrawActivityActionUI::shownPrizeCells() const {
    std::vector<int> shown;
    for (int i = 0; i < kCells; ++i) {
        if (widgets_->cells[static_cast<std::size_t>(i)].node->isVisible()) {
            shown.push_back(i + 1);
        }
    }
    return shown;
}
