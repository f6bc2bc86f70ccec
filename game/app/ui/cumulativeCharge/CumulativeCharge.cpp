/*
 * Shows the progress of the spend event, its rewards, and the buttons that claim them or pay for
 * missed days. The fixed parts are painted once from the config row, then the event state is
 * requested and each state that arrives redraws the texts and buttons. Button presses are judged
 * against the last state received, and the requests they send are answered through events rather
 * than return values.
 */
#include "app/ui/cumulativeCharge/CumulativeCharge.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/cumulativeCharge/CumulativeChargeMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(CumulativeCharge);

void CumulativeCharge::build() {
    // The row is copied into the window. If row 1 is absent, row_ keeps its defaults: the goal and
    // price read 0 and no reward cells are made.
    if (const CalSpendRow* row = gamedata::loader().table<CalSpendRow>().find(1)) {
        row_ = *row;
    }
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_Root", [this] { close(); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_click_continue"));
    binder.need<engine::ui::Text>("//leiji_day")->setString(std::to_string(row_.continueday));
    binder.need<engine::ui::Text>("//BitmapFontLabel_1")->setString(std::to_string(row_.price));
    w_ = Widgets{
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .day = binder.ref<engine::ui::Text>("//Text_day"),
        .claim = binder.onClickRef<engine::ui::Button>("//but_get", [this] { pressClaim(); }),
        .makeUp = binder.onClickRef<engine::ui::Button>("//but_buchong", [this] { pressMakeUp(); }),
        .got = binder.ref<engine::Node>("//Image_got"),
    };
    // Stands in until the first state arrives and draw replaces it.
    w_->time->setString("当前已进行到第0天,第" + std::to_string(row_.continueday) + "天后可领奖");
    w_->got->setVisible(false);
    auto* list = binder.need<engine::ui::ListView>("//ListView_1");
    engine::Node* cell = binder.need<engine::Node>("//ImageView_bouns1");
    // The first cell serves only as a template: it stays hidden, and each clone is switched to
    // visible before it joins the list.
    cell->setVisible(false);
    for (const CalSpendReward& reward : row_.enc) {
        engine::Node::Ptr copy = cell->clone();
        copy->setVisible(true);
        // Binding on the copy makes the lookups below resolve to this clone's own icon, count and
        // name.
        WidgetBinder parts = binderFor(*copy, std::string(kLayout) + " reward");
        DialogParts::paintReward(
            {dynamic_cast<engine::ui::ImageView*>(copy.get()), parts.need<engine::ui::ImageView>("//ico"),
             parts.need<engine::ui::ImageView>("//bouns")},
            nullptr, reward.RewardType, reward.DefineID, static_cast<double>(reward.Allnumber), false);
        parts.need<engine::ui::Text>("//bounsnum")->setString(std::to_string(reward.Allnumber));
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.DefineID);
        DialogParts::paintName(parts.need<engine::ui::Text>("//bounsname"), look.name, look.color);
        list->pushBackCustomItem(copy);
    }
    // Both handlers are registered before the request goes out, so the reply finds the window
    // listening.
    registEvent([this](const evt::CAL_SPEND_GOODS_LIST& event) { draw(event.state); });
    registEvent([this](const evt::GET_ENC&) { showReward(); });
    SendCS_Open();
}

void CumulativeCharge::draw(const pkt::S2C_CalSpendGoodsList& state) {
    state_ = state;
    const std::string goal = std::to_string(row_.continueday);
    w_->time->setString("已进行到第" + std::to_string(state.curday) + "天,第" + goal + "天后可领奖");
    w_->day->setString(std::to_string(state.standday) + "/" + goal + "天");
    // A hidden button stays hidden for the window's life.
    makeUpHidden_ = makeUpHidden_ || state.curday > row_.continueday || state.getencstate == 2;
    // Only state 2 takes the claim button away. In other states it stays on screen, and pressClaim
    // answers an early press with a tip. The make-up button also goes once curday passes the goal:
    // with a goal of 7, day 7 keeps it and day 8 hides it.
    claimHidden_ = claimHidden_ || state.getencstate == 2;
    // The image is only ever turned on here, matching the two buttons: after one state 2 it stays
    // visible whatever later states say.
    w_->got->setVisible(state.getencstate == 2 || w_->got->isVisible());
    w_->makeUp->setVisible(!makeUpHidden_);
    w_->claim->setVisible(!claimHidden_);
}

// Does nothing until a state has arrived. State 1 sends the claim; otherwise a tip is shown, whose
// wording depends on whether making up days has a price.
void CumulativeCharge::pressClaim() {
    if (!state_) {
        return;
    }
    if (state_->getencstate == 1) {
        SendCS_GetEnc();
    } else {
        GlobalFun::showTips(state_->needprice == 0 ? kTextNotYet : kTextNotYetPriced);
    }
}

// Checks run in order: no state yet, nothing to pay, balance too low, and only then the question
// whose confirmation sends the request.
void CumulativeCharge::pressMakeUp() {
    if (!state_) {
        return;
    }
    if (state_->needprice == 0) {
        GlobalFun::showTips(kTextMakeUpFree);
        return;
    }
    // A balance equal to the price is enough: 100 held against a price of 100 goes on to the
    // question, 99 leads to the recharge prompt.
    if (PlayerData::get().getUnbind() < static_cast<double>(state_->needprice)) {
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = kAskRecharge, .kind = 2, .confirm = UICallback([this] {
                                                                        showUI(eUI::UI_CHARGE);
                                                                    })});
        return;
    }
    showUI(
        eUI::UI_CommonUIMsgBox,
        CommonUIMsBox::Args{.text = "Vashtor，当前可补签" + std::to_string(state_->retdays) + "天，需要花费" +
                                    std::to_string(state_->needprice) + "钻石，是否进行补签？",
                            .kind = 2,
                            .confirm = UICallback([] { SendCS_Supflag(); })});
}

// Runs on GET_ENC, which is sent only for a claim with result state 1. The list comes from the
// config row, not from the event's payload.
void CumulativeCharge::showReward() {
    std::vector<RewardEntry> rewards;
    for (const CalSpendReward& reward : row_.enc) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                static_cast<int>(reward.DefineID), reward.Allnumber));
    }
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}
