/*
 * Lets the player choose a horse, bet an amount on it, or use a race item on one of the horses.
 * HorseCards fills the shared cards from the pool's horse list and reports touches as card numbers
 * from 1 to 4, which horseOn turns into a horse id at the moment of use. For a bet, the first
 * window hands that id to the amount window, whose confirm sends the request; both stay open until
 * the player closes them or a HORSE_POUR or HORSE_END event does. The item window sends its
 * request on the touch itself and closes at once.
 */
#include "app/ui/horse/HorsePourUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseDraw.h"
#include "app/ui/horse/HorseEvents.h"
#include "app/ui/horse/HorseMsg.h"
#include "app/ui/horse/HorseWindowIds.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(HorsePourIntoUI);
HG_REGISTER_WINDOW(HorsePourGoldUI);
HG_REGISTER_WINDOW(HorseEventUI);
// The item the race uses.
HG_WINDOW_SAMPLE(HorseEventUI, [] {
    // The window reads just the item id, the text id and the first reward entry, so the sample
    // needs a non-empty reward: here a price of 10.
    HorseEventRow item;
    item.defineid = 3;
    item.itemIconId = 103;
    item.itemstring = 165003;
    item.reward = {{RewardType::unbind, 0, 10}};
    return UIArgs::of(item);
});

// ---- horse cards ----

void HorseCards::build(WidgetBinder& binder, const std::function<void(int)>& touched) {
    std::vector<HorseRecord>& horses = HorseDataPool::get().getTeamList();
    cards_.clear();
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "//horse_" + std::to_string(i);
        // Every card gets an entry, even one without a horse, so that index i - 1 in the list
        // stays card i for showLiang.
        Card& card = cards_.emplace_back(Card{
            .card = binder.ref<engine::ui::Widget>(name),
            .highlight = binder.ref<engine::Node>(name + "/Image_liang"),
        });
        card.card->setVisible(false);
        card.highlight->setVisible(false);
        // With three horses, card 4 stays hidden and gets no touch handler.
        if (static_cast<std::size_t>(i) > horses.size()) {
            continue;
        }
        const HorseRecord& horse = horses[static_cast<std::size_t>(i - 1)];
        card.card->setVisible(true);
        binder.need<engine::Node>(name + "/Image_zhuwei")->setVisible(horse.BuyFlag == 1);
        binder.need<engine::ui::Text>(name + "/win_text")->setString(std::to_string(horse.WinNum));
        // The table may lack this horse id. The card then shows its number with a blank name, and
        // the animation name is empty.
        const HorseDataRow* row = HorseDraw::horseRow(horse.Horse_Id);
        binder.need<engine::ui::Text>(name + "/horse_name")
            ->setString(std::to_string(i) + "号：" + (row != nullptr ? row->horsename : ""));
        HorseDraw::playOn(binder.need<engine::Node>(name + "/Panel_ma"),
                          row != nullptr ? row->horseEffect + "_daiji" : "");
        // The callback is copied into the handler, because the reference passed to build may be to
        // a temporary that is gone by the time of a touch.
        DialogParts::onClick(card.card, [touched, i] { touched(i); });
    }
}

// Cards count from 1 and the list from 0, so card 2 lights entry 1. A number that matches no card
// leaves all of them dark.
void HorseCards::showLiang(int card) {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i].highlight->setVisible(static_cast<int>(i) + 1 == card);
    }
}

// The list is read afresh on each call, so the answer follows the pool's present order and not the
// one the cards were drawn from. Callers take 0 as "do nothing".
std::uint16_t HorseCards::horseOn(int card) {
    const std::vector<HorseRecord>& horses = HorseDataPool::get().getTeamList();
    return card >= 1 && static_cast<std::size_t>(card) <= horses.size()
               ? horses[static_cast<std::size_t>(card - 1)].Horse_Id
               : 0;
}

// ---- bet, horse choice ----

void HorsePourIntoUI::init(const UIArgs& args) {
    GameUI::init(args);
    // No card (0) is the first.
    selected_ = std::clamp(readArgs<int>(args), 1, 4);
}

void HorsePourIntoUI::build() {
    WidgetBinder binder = bindLayout(HorseCards::kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.need<engine::Node>("//txt_dec")->setVisible(false);
    cards_.build(binder, [this](int card) {
        selected_ = card;
        cards_.showLiang(card);
    });
    cards_.showLiang(selected_);
    auto* bet = binder.onClick("//Button_pourInto", [this] {
        // The selection is always within 1 to 4, but that card may have no horse, as when the list
        // is still empty. The id is then 0 and the amount window does not open.
        if (const std::uint16_t horse = HorseCards::horseOn(selected_)) {
            showUI(eUI::UI_HORSE_POURGOLD_UI, horse);
        }
    });
    // Once a bet is placed the window still shows the horses, but offers no way to bet again.
    bet->setVisible(!HorseDataPool::get().isBuy);
    // The amount window opens over this one without closing it, so this window needs its own
    // handler to go away when the bet is taken.
    registEvent(EVT::HORSE_POUR, EventHandler([this](const EventArgs&) {
                    GlobalFun::showErroTips(HorsePourGoldUI::kBetTaken);
                    close();
                }),
                this);
    registEvent(EVT::HORSE_END, EventHandler([this](const EventArgs&) { close(); }), this);
    GlobalFun::AttachMsgBoxAni(binder.need<engine::Node>("//Panel_bg"));
}

// ---- bet, amount ----

std::int64_t HorsePourGoldUI::addGold(std::int64_t amount, std::int64_t change, std::int64_t ceiling) {
    const std::int64_t next = amount + change;
    // The ceiling is tested before the minimum, so it wins when it is below 10. With a ceiling of
    // 50, 10 + 100 gives 50; with a ceiling of 0, 10 + 10 gives 0, which confirm then turns down.
    if (next > ceiling) {
        return ceiling;
    }
    // A step below the minimum leaves the amount as it was: 10 - 10 stays 10, and 15 - 10 stays 15
    // instead of dropping to 10.
    return next >= static_cast<std::int64_t>(kLeast) ? next : amount;
}

std::string HorsePourGoldUI::placeName(int place) {
    static constexpr const char* kNumerals[] = {"一", "二", "三", "四"};
    return place >= 1 && place <= 4 ? std::string("第") + kNumerals[place - 1] + "名" : "";
}

void HorsePourGoldUI::init(const UIArgs& args) {
    GameUI::init(args);
    horseId_ = readArgs<std::uint16_t>(args);
    // The ceiling is read once on opening; the label, the presses and the check in confirm all use
    // this same value.
    ceiling_ = HorseDataPool::get().getuplimit();
}

void HorsePourGoldUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.need<engine::ui::Text>("//Label_maxGold")->setString(std::to_string(ceiling_));
    // press writes through this optional without testing it, so it has to be filled before a
    // button can be touched.
    widgets_ = Widgets{
        .count = binder.ref<engine::ui::Text>("//Label_count"),
    };
    widgets_->count->setString(std::to_string(amount_));
    binder.onClick("//Button_add10", [this] { press(10); });
    binder.onClick("//Button_add100", [this] { press(100); });
    binder.onClick("//Button_subtract10", [this] { press(-10); });
    const HorseDataPool& pool = HorseDataPool::get();
    const std::string ticket = GlobalFun::getRewardUiInfo(RewardType::horsebind, 0).icon;
    for (int place = 1; place <= 4; ++place) {
        const std::string panel = "//Panel_rank_" + std::to_string(place);
        const auto index = static_cast<std::size_t>(place - 1);
        const double rate = index < pool.getRateData().size() ? pool.getRateData()[index] : 0;
        // The pool holds this factor in hundredths: 150 is shown as 1.5 times the bet. A place
        // with no entry in either list shows 0.
        const double factor = index < pool.getJifen().size() ? pool.getJifen()[index] / 100.0 : 0;
        binder.need<engine::ui::Text>(panel + "/rank_title")->setString(placeName(place));
        binder.need<engine::ui::Text>(panel + "/rank_gold")
            ->setString("助威金额X" + HorseDraw::shortNumber(rate) + "倍 ");
        binder.need<engine::ui::Text>(panel + "/rank_juan")
            ->setString("助威金额X" + HorseDraw::shortNumber(factor) + "倍 ");
        binder.need<engine::ui::ImageView>(panel + "/imge_juan")->loadTexture(ticket);
    }
    binder.onClick("//Button_ok", [this] { confirm(); });
    registEvent(EVT::HORSE_POUR, EventHandler([this](const EventArgs&) {
                    GlobalFun::showErroTips(kBetTaken);
                    close();
                }),
                this);
    registEvent(EVT::HORSE_END, EventHandler([this](const EventArgs&) { close(); }), this);
    GlobalFun::AttachMsgBoxAni(binder.need<engine::Node>("//Panel_bg"));
}

void HorsePourGoldUI::press(std::int64_t change) {
    amount_ = addGold(amount_, change, ceiling_);
    widgets_->count->setString(std::to_string(amount_));
}

// The race state comes first, then the player's funds, then the amount, and the first failure ends
// the check. Nothing closes here after sending; the window waits for HORSE_POUR.
void HorsePourGoldUI::confirm() {
    if (HorseDataPool::get().horseType != 0) {
        GlobalFun::showErroTips(kStarted);
        return;
    }
    if (!PlayerData::get().UnbindEnough(static_cast<double>(amount_))) {
        return;
    }
    // A zero amount can only come from a ceiling of 0, since addGold refuses steps below 10. The
    // starting amount of 10 is above the ceiling when that is under 10 and no button was pressed.
    if (amount_ <= 0) {
        GlobalFun::showErroTips(kZero);
    } else if (amount_ > ceiling_) {
        GlobalFun::showErroTips(kAboveCeiling);
    } else {
        // The amount is above zero here, so the cast to an unsigned type cannot turn a negative
        // number into a huge bet.
        sendBottomPour(horseId_, static_cast<std::uint32_t>(amount_));
    }
}

// ---- item, horse choice ----

void HorseEventUI::init(const UIArgs& args) {
    GameUI::init(args);
    item_ = readArgs<HorseEventRow>(args);
}

void HorseEventUI::build() {
    WidgetBinder binder = bindLayout(HorseCards::kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    // The layout is shared with the bet's horse choice, so its title image is swapped and its bet
    // button hidden.
    auto* title = binder.need<engine::ui::ImageView>("//Image_title");
    title->ignoreContentAdaptWithSize(true);
    title->loadTexture("horse/ui_shiyongdaoju.png");
    binder.need<engine::Node>("//Button_pourInto")->setVisible(false);
    // An item without a price still opens, with 0 in its text; touchCard is what refuses to use
    // it.
    const std::int64_t price = item_.reward.empty() ? 0 : item_.reward.front().Count;
    binder.need<engine::ui::Text>("//txt_dec")->setString(GlobalFun::getConsStr(item_.itemstring, price));
    // No highlight is shown, because a touch is already the decision and not a selection to
    // confirm.
    cards_.build(binder, [this](int card) { touchCard(card); });
    registEvent(EVT::HORSE_END, EventHandler([this](const EventArgs&) { close(); }), this);
    GlobalFun::AttachMsgBoxAni(binder.need<engine::Node>("//Panel_bg"));
}

void HorseEventUI::touchCard(int card) {
    const std::uint16_t horse = HorseCards::horseOn(card);
    if (horse == 0) {
        return;
    }
    // This must come before front(), which is undefined on an empty list.
    if (item_.reward.empty()) {
        engine::log::error("HorseEventUI: item {} has no price", item_.defineid);
        return;
    }
    const gamedata::RewardEntry& price = item_.reward.front();
    if (!PlayerData::get().isGoodsEnough(price.RewardType, static_cast<double>(price.Count))) {
        return;
    }
    // The item id is narrowed to the 16 bits the request carries. The window closes without
    // waiting for a reply, so one opening sends at most one item.
    sendHorseCheer(horse, static_cast<std::uint16_t>(item_.defineid));
    close();
}
