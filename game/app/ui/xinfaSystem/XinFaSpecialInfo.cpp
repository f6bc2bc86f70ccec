/*
 * Shows two privilege cards and turns a tap on one into a tip, an activation request or the
 * recharge window, as the privilege's state decides. The states, remaining times and durations
 * live in XinfaDataPool; the window keeps no copy and reads them again on each draw, tick and tap.
 * The state-change event redraws the active durations, while the update-time event drives the
 * countdowns. cardOf() fixes the card order, which draw() and onTick() repeat with plain indexes.
 */
#include "app/ui/xinfaSystem/XinFaSpecialInfo.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"
#include "app/ui/xinfaSystem/XinfaMsg.h"
#include "app/ui/xinfaSystem/XinfaRules.h"

HG_REGISTER_WINDOW(XinFaSpecialInfo);

namespace {

// The card index of a privilege type.
std::size_t cardOf(int type) {
    // Any type other than ZZType lands on card 1, so a third type would share that card.
    return type == tequanType::ZZType ? 0 : 1;
}

}  // namespace

void XinFaSpecialInfo::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void XinFaSpecialInfo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_Root", [this] { leave(); });
    // This is cardOf() in reverse: index 0 takes the layout's ZZType card and index 1 the HGType
    // one, so that later lookups by type reach the right widgets.
    cards_ = partsOf<Card, 2>([&](std::size_t i) {
        const std::string card =
            "//Image_card" +
            std::to_string(i == cardOf(tequanType::ZZType) ? tequanType::ZZType : tequanType::HGType);
        return Card{
            .price = binder.ref<engine::ui::Text>(card + "/Text_price"),
            .time = binder.ref<engine::ui::Text>(card + "/Text_time"),
            .duration = binder.ref<engine::Node>(card + "/Panel_duration"),
            .days = binder.ref<engine::ui::Text>(card + "/Panel_duration/Text_days"),
        };
    });
    for (const int type : {tequanType::ZZType, tequanType::HGType}) {
        binder.onClick("//Image_card" + std::to_string(type), [this, type] { tapCard(type); });
        Card& one = (*cards_)[cardOf(type)];
        one.price->setString(xinfa::priceText(type));
        // The time label stays hidden until a tick reports seconds left, the duration panel until
        // draw() finds the privilege active.
        one.time->setVisible(false);
        one.duration->setVisible(false);
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_hint"));
    registMember<&XinFaSpecialInfo::onTick>();
    registEvent(EVT::XINFA_TEQUAN_CHANGESTATE, EventHandler([this](const EventArgs&) { draw(); }));
}

void XinFaSpecialInfo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    draw();
}

void XinFaSpecialInfo::draw() {
    const XinfaDataPool& pool = XinfaDataPool::get();
    // The pairs must stand in cardOf() order, ZZType first, because the loop uses one index for
    // both states and cards.
    const std::array<std::pair<int, std::int64_t>, 2> states{
        {{pool.getZZjihuo(), pool.getZZDuration()}, {pool.getHGjihuo(), pool.getHGDuration()}}};
    for (std::size_t index = 0; index < cards_->size(); ++index) {
        const bool active = states[index].first == XinfaDataPool::kActive;
        (*cards_)[index].duration->setVisible(active);
        // The days text is refreshed just while the panel shows; an inactive card keeps its old
        // text out of sight.
        if (active) {
            (*cards_)[index].days->setString(std::to_string(xinfa::daysLeft(states[index].second)) + "天");
        }
    }
}

void XinFaSpecialInfo::tapCard(int type) {
    XinfaDataPool& pool = XinfaDataPool::get();
    const int state = type == tequanType::ZZType ? pool.getZZjihuo() : pool.getHGjihuo();
    // The same-price check runs only for a card in state kNone. A card in another state passes
    // false, so another purchase at that price does not hold it up.
    switch (xinfa::cardAction(state, state == XinfaDataPool::kNone && pool.isHaveSameMoney(type))) {
        case xinfa::CardAction::SamePriceWaiting:
            showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kSamePrice});
            return;
        case xinfa::CardAction::Activate:
            // The tip states the payment time limit at the moment the request goes out; the card
            // itself changes later, through the state-change event.
            GlobalFun::showErroTips(kPayWithin);
            XinfaMsg::send_CS_HeartSystemActivation(static_cast<std::uint32_t>(type));
            return;
        case xinfa::CardAction::OpenRecharge:
            // Paid in the recharge window only; its row of this price pays the waiting activation.
            showUI(eUI::UI_CHARGE);
            return;
        case xinfa::CardAction::AlreadyActive:
            GlobalFun::showErroTips(kActive);
            return;
    }
}

void XinFaSpecialInfo::onTick(const evt::XINFA_UPDATE_TIME& tick) {
    const XinfaDataPool& pool = XinfaDataPool::get();
    const auto countdown = [](engine::ui::Text* text, std::int64_t seconds) {
        // Zero seconds leaves the label as it is; hiding it is the job of the other tick codes.
        if (seconds > 0) {
            text->setVisible(true);
            text->setString("倒计时：" + GlobalFun::changeCDStr_new(seconds));
        }
    };
    // Codes 1 and 2 update the countdown of card 0 and card 1, codes 3 and 4 hide the same labels.
    // Any other code hides both.
    switch (tick.code) {
        case 1:
            countdown((*cards_)[0].time, pool.getZZTime());
            break;
        case 2:
            countdown((*cards_)[1].time, pool.getHGTime());
            break;
        case 3:
            (*cards_)[0].time->setVisible(false);
            break;
        case 4:
            (*cards_)[1].time->setVisible(false);
            break;
        default:
            (*cards_)[0].time->setVisible(false);
            (*cards_)[1].time->setVisible(false);
            break;
    }
}

void XinFaSpecialInfo::leave() {
    close();
    XinfaMsg::send_CS_HeartSystemMain(args_.heroUuid);
}
