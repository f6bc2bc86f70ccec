/*
 * Keeps the card records the server sends, answers whether a card is bought or already claimed,
 * and draws a two-slot page from them. A SC_ActivityYueKa message replaces the stored list,
 * refreshes the red point and redraws the page if there is one. A claim goes out through getReward
 * and is settled by the next such message. Drawing also sets what each button does, so press
 * follows the state last drawn. The records sit in MonthCardData rather than in the page, so the
 * recharge window can ask about them with no page open.
 */
#include "app/ui/activity/MonthCard.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kClaim = 1;
constexpr int kBuy = 2;

ActivityPageSlot<MonthCard>& monthCardSlot() {
    static ActivityPageSlot<MonthCard> pages([] { MonthCardData::get().firstTip = false; });
    return pages;
}

std::uint8_t kindOf(MonthCardKind kind) {
    return static_cast<std::uint8_t>(kind);
}

}  // namespace

MonthCardData& MonthCardData::get() {
    static MonthCardData data;
    return data;
}

HG_REGISTER_POOL("MonthCardData", [] {
    monthCardSlot().drop();
    MonthCardData::get().reset();
});

namespace MonthCardPage {
MonthCard* instance() {
    return monthCardSlot().instance().get();
}
}  // namespace MonthCardPage

// The pointer leads into the stored list, so it must not be kept past the next card message or a
// reset.
const pkt::YueKaZhouKa* MonthCard::getCardData(std::uint8_t kind) {
    const MonthCardData& data = MonthCardData::get();
    const pkt::YueKaZhouKa* found = nullptr;
    if (data.cards) {
        for (const pkt::YueKaZhouKa& card : *data.cards) {
            if (card.enctype == kind) {
                found = &card;
            }
        }
    }
    return found;
}

// One record of the kind with days left is enough here, while checkIsCollect goes by the first
// record of the kind and getCardData by the last. With one record per kind the three agree.
bool MonthCard::checkIsBuyed(std::uint8_t kind) {
    const MonthCardData& data = MonthCardData::get();
    if (!data.cards) {
        return false;
    }
    for (const pkt::YueKaZhouKa& card : *data.cards) {
        if (card.enctype == kind && card.left > 0) {
            return true;
        }
    }
    return false;
}

bool MonthCard::checkIsCollect(std::uint8_t kind) {
    const MonthCardData& data = MonthCardData::get();
    if (data.cards) {
        for (const pkt::YueKaZhouKa& card : *data.cards) {
            if (card.enctype == kind) {
                return card.get > 0;
            }
        }
    }
    return false;
}

// One claim is tracked at a time: a second call before the answer overwrites pendingKind, and the
// award window is then decided for the later kind.
void MonthCard::getReward(std::uint8_t kind) {
    ActivityMsg::sendMonthCardClaim(kind);
    MonthCardData& data = MonthCardData::get();
    data.pending = true;
    data.pendingKind = kind;
}

// Lit while Card50 or CardForever has days left and is unclaimed; Card25 plays no part. It reads
// the stored records alone, so the message handler can call it without a page.
bool MonthCard::checkShowRedPoint() {
    const auto open = [](MonthCardKind kind) {
        return checkIsBuyed(kindOf(kind)) && !checkIsCollect(kindOf(kind));
    };
    const bool on = open(MonthCardKind::Card50) || open(MonthCardKind::CardForever);
    MonthCardData& data = MonthCardData::get();
    ActivityPages::applyTip(data.firstTip, ActivityType::MonthCard, on);
    return on;
}

void RecvS2C_getMonthCardInfo(const pkt::SC_ActivityYueKa& msg) {
    if (Config::get().IOSTISHEN) {
        return;
    }
    MonthCardData& data = MonthCardData::get();
    // Has to be read before the list is replaced. With get at 0 here and 1 in the new list the
    // award window opens; with 1 in both it stays shut.
    const bool collectedBefore = data.pending && MonthCard::checkIsCollect(data.pendingKind);
    data.cards = msg.list;
    MonthCard::checkShowRedPoint();
    if (data.pending) {
        // The message carries no result: the claim took only when the card reads claimed today now and
        // did not before.
        if (!collectedBefore && MonthCard::checkIsCollect(data.pendingKind)) {
            openWindow(
                eUI::UI_CommonAwardTips,
                CommonAwardTips::Args{.rewards = {CommonAwardTips::make(RewardType::unbind, 0, 200),
                                                  CommonAwardTips::make(RewardType::liquan, 0, 200000)}});
        }
        // Cleared whichever way the comparison went, so a later card message cannot open the
        // window for this claim again.
        data.pending = false;
    }
    if (MonthCard* page = MonthCardPage::instance()) {
        page->updateUI();
    }
}

// Slot 1 must be pushed before slot 2, because drawSlot picks them by index. It uses at(), so
// drawing before build throws.
void MonthCard::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    binder.need<engine::ui::ImageView>("//Panel_card1//Image_card")->loadTexture("activity/yueka_25.png");
    binder.need<engine::ui::ImageView>("//Panel_card2//Image_card")->loadTexture("activity/yueka_30.png");
    slots_.push_back(
        {.claimed = binder.ref<engine::ui::ImageView>("//Panel_card1/Image_claimed"),
         .button = binder.onClickRef<engine::ui::Button>("//Panel_card1//Button_act", [this] { press(1); }),
         .days = std::nullopt});
    slots_.push_back(
        {.claimed = binder.ref<engine::ui::ImageView>("//Panel_card2/Image_claimed"),
         .button = binder.onClickRef<engine::ui::Button>("//Panel_card2//Button_act", [this] { press(2); }),
         .days = binder.ref<engine::ui::Text>("//Panel_card2/Text_days")});
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_card")->setScale(0.9F);
    }
}

// Picks one of four states from the record. With left 12 and get 0 the button claims; with left 12
// and get 1 the claimed mark replaces the button; with left 0 the button buys.
void MonthCard::drawSlot(int which, std::uint8_t kind) {
    const Slot& slot = slots_.at(which == 1 ? 0 : 1);
    int& action = which == 1 ? action1_ : action2_;
    const WidgetRef<engine::ui::Widget> claimedMark = slot.claimed;
    const WidgetRef<engine::ui::Button> button = slot.button;
    const pkt::YueKaZhouKa* card = getCardData(kind);
    // Without a record the button keeps its present picture and visibility; only its action is
    // set.
    if (card == nullptr) {
        claimedMark->setVisible(false);
        action = kBuy;
    } else if (card->left > 0 && card->get == 0) {
        claimedMark->setVisible(false);
        button->setVisible(true);
        button->loadTextures("activity/dianjilingqu.png", "activity/dianjilingqu.png", "");
        action = kClaim;
    } else if (card->left > 0) {
        // The action keeps its former value here, which does not matter to the player as the
        // button is hidden.
        claimedMark->setVisible(true);
        button->setVisible(false);
    } else {
        claimedMark->setVisible(false);
        button->setVisible(true);
        button->loadTextures("activity/dianjigoumai.png", "activity/dianjigoumai.png", "");
        action = kBuy;
    }
    if (slot.days && card != nullptr) {
        (*slot.days)->setString(GlobalFun::getConsStr(110227, static_cast<std::int64_t>(card->left)));
    }
}

void MonthCard::updateUI() {
    drawSlot(1, kindOf(MonthCardKind::CardForever));
    drawSlot(2, kindOf(MonthCardKind::Card50));
    checkShowRedPoint();
}

// Before the first drawing both actions are 2, so a press then opens the recharge window.
void MonthCard::press(int which) {
    if (slotAction(which) == kClaim) {
        getReward(kindOf(which == 1 ? MonthCardKind::CardForever : MonthCardKind::Card50));
    } else {
        openWindow(eUI::UI_CHARGE);
    }
}

namespace {

void loadMonthCard() {
    ShopMsg::Ports& store = ShopMsg::ports();
    store.monthCardBought = [](std::uint8_t kind) { return MonthCard::checkIsBuyed(kind); };
    store.monthCardCollected = [](std::uint8_t kind) { return MonthCard::checkIsCollect(kind); };
    store.claimMonthCard = [](std::uint8_t kind) { MonthCard::getReward(kind); };
    monthCardSlot().listen();
    ScriptPacketManager::RegistScriptPacket(RecvS2C_getMonthCardInfo);
    MainSceneExit::keepForReconnect("MonthCardData", [] { MonthCardData::get().reset(); });
    // The ports and the packet handler are set up before this test, so they exist with the flag on
    // too. The handler then stores nothing, and both questions about a card are answered with
    // false.
    if (Config::get().IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::MonthCard, [] { return monthCardSlot().create(); }, toInt(ActivityType::MonthCard),
        "周卡",
        [](std::int64_t id) {
            if (id == toInt(ActivityType::MonthCard) && MonthCardPage::instance() != nullptr) {
                MonthCardPage::instance()->updateUI();
            }
        });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/MonthCard", loadMonthCard);
