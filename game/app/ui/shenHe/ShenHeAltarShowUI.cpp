/*
 * Shows the result of a summon by playing its cards one after another and then offering a repeat.
 * init stores the card ids, build binds the layout and makes the first showNext call, and from
 * there showNext drives itself: each card's flight ends in a callback that starts the next.
 * revealed_ is the shared progress counter, and once it passes the number of cards the button
 * panel fades in. A repeat sends a new request and closes this window, so the next result arrives
 * in a fresh one.
 */
#include "app/ui/shenHe/ShenHeAltarShowUI.h"

#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/shenHe/ShenHeAltarUI.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Text.h"

#include <cstdio>

HG_REGISTER_WINDOW(ShenHeAltarShowUI);
HG_WINDOW_SAMPLE(ShenHeAltarShowUI, [] {
    return UIArgs::of(pkt::SC_ShenHe_ZhaoJiangRet{0, {44001, 44002, 44003, 44002, 44001}});
});

namespace {

constexpr double kAltarFlySeconds = 0.5;
// Two turns of 0.25 s fill the 0.5 s flight, so a card stops turning just as it lands. Change this
// together with kAltarFlySeconds.
constexpr double kAltarTurnSeconds = 0.25;
constexpr double kAltarFadeSeconds = 0.5;

}  // namespace

std::string ShenHeAltarShowUI::titleFor(std::size_t cards) {
    // Each card stands for 10000 silver and 50 stones in the text, so five cards read 50000, 250
    // and 5. The cast to long long matches the %lld conversions.
    const long long n = static_cast<long long>(cards);
    char text[128];
    std::snprintf(text, sizeof text, "成功购买%lld银币和%lld斗武石，并赠送%lld个神核", n * 10000, n * 50, n);
    return text;
}

// Must run before build, which takes the title, the single or five layout and the first reveal
// from cards_.
void ShenHeAltarShowUI::init(const UIArgs& args) {
    GameUI::init(args);
    cards_ = readArgs<pkt::SC_ShenHe_ZhaoJiangRet>(args).defineid;
}

void ShenHeAltarShowUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    binder.need<engine::ui::Text>("//Label_title")->setString(titleFor(cards_.size()));
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .bottom = binder.ref<engine::Node>("//Panel_bottom"),
        .cellTemplate = binder.ref<engine::Node>("//Panel_cell"),
        .single = binder.ref<engine::Node>("//Panel_single"),
        .five = refsOf<engine::Node, kSlots>([&](std::size_t i) -> auto& {
            // Slot names in the layout count from 1, so index 0 binds Panel_slot1.
            return binder.ref<engine::Node>("//Panel_slot" + std::to_string(i + 1));
        }),
    };
    // One flag picks both the card panel and the repeat button, so a single result offers a single
    // repeat. An empty list counts as single too: showNext then goes straight to the buttons.
    const bool many = cards_.size() > 1;
    binder.need<engine::Node>("//Panel_five")->setVisible(many);
    widgets_->single->setVisible(!many);
    binder.need<engine::Node>("//Panel_againFive")->setVisible(many);
    binder.need<engine::Node>("//Panel_againOne")->setVisible(!many);
    binder.need<engine::ui::Text>("//Label_price5")->setString(std::to_string(ShenHeAltarUI::kFivePrice));
    binder.need<engine::ui::Text>("//Label_price1")->setString(std::to_string(ShenHeAltarUI::kSinglePrice));
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_again5", [this] { repeat(2); });
    binder.onClick("//Button_again1", [this] { repeat(1); });
    widgets_->content->setVisible(false);
    widgets_->bottom->setVisible(false);
    showNext();
}

// The argument is the summon kind sent to the server, not a number of cards: 2 is the five-fold
// summon, and other values are priced as a single one. On too small a balance the shop hint opens
// and this window stays.
void ShenHeAltarShowUI::repeat(std::uint8_t time) {
    const std::int64_t price = time == 2 ? ShenHeAltarUI::kFivePrice : ShenHeAltarUI::kSinglePrice;
    if (PlayerData::get().getNewUnBind() < static_cast<double>(price)) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = "", .moneyType = RewardType::liquan});
        return;
    }
    sendShenHeZhaoJiang(time);
    close();
}

void ShenHeAltarShowUI::showNext() {
    // The counter goes up first, so it is the 1-based number of the card being shown and the index
    // is one less. With five cards, calls 1 to 5 each place a card and call 6 falls through to the
    // buttons.
    ++revealed_;
    widgets_->content->setVisible(true);
    if (revealed_ <= cards_.size()) {
        const std::int64_t card = cards_[revealed_ - 1];
        engine::Node* slot = cards_.size() == 1
                                 ? widgets_->single.get()
                                 : (revealed_ <= kSlots ? widgets_->five[revealed_ - 1].get() : nullptr);
        if (slot == nullptr) {
            // Only five slots: a sixth card is not shown.
            showNext();
            return;
        }
        if (engine::ui::Widget* cell = shenhe::addCell(*slot, *widgets_->cellTemplate)) {
            cell->setPosition({0, 0});
            WidgetBinder cellBinder = binderFor(*cell, std::string(kLayout) + " cell");
            shenhe::drawItem(cellBinder, RewardType::commodity, card);
            shenhe::drawNeedMarks(cellBinder, card);
        }
        shown_.push_back(card);
        // The resting place has to be read before the slot is moved to the start of its flight, or
        // the card would fly to where it already is.
        const engine::Vec2 home = slot->getPosition();
        slot->setPosition({320, 960});
        // Move and spin run together, and the callback follows when both are done. That callback
        // is what continues the chain; without it neither the next card nor the buttons would
        // appear.
        slot->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::MoveTo::create(kAltarFlySeconds, home),
                engine::Repeat::create(engine::RotateBy::create(kAltarTurnSeconds, 360), 2)),
            engine::CallFunc::create([this] { showNext(); })));
        return;
    }
    // Reached once the cards have run out. The wait and the fade take 0.5 s each, so the buttons
    // are fully visible one second after the last card lands.
    widgets_->bottom->setVisible(true);
    widgets_->bottom->setOpacity(0);
    widgets_->bottom->runAction(engine::Sequence::create(engine::DelayTime::create(kAltarFlySeconds),
                                                         engine::FadeTo::create(kAltarFadeSeconds, 255)));
}
