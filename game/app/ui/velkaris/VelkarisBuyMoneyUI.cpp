/*
 * Offers the two senior badges and shows for each whether it can still be bought. Prices and
 * reward icons are set once in build; the button and the bought text follow the offers in
 * VelkarisDataPool and are redrawn on show and on each VELKARIS_JIHUO event. A press goes through
 * buy, which checks the season and the existing offers, and may ask for confirmation, before
 * choose sends the request.
 */
#include "app/ui/velkaris/VelkarisBuyMoneyUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMsg.h"
#include "app/ui/velkaris/VelkarisViews.h"

#include "engine/ui/ImageView.h"

#include <algorithm>
#include <string>
#include <vector>

HG_REGISTER_WINDOW(VelkarisBuyMoneyUI);

namespace {

// The 500 of currency each badge shows are coupons.
const std::array<std::vector<VelkarisBuyMoneyUI::Shown>, 2> kBadgeRewards{{
    {{4, 40571, 0}, {4, 40572, 0}, {RewardType::unbind, 0, 500}},
    {{4, 40570, 0}, {4, 40571, 0}, {4, 40572, 0}, {RewardType::unbind, 0, 500}},
}};
// The number of reward cells on each badge panel. The first badge lists three rewards, so its
// fourth cell is hidden; a fifth reward in the table above would not be drawn.
constexpr std::size_t kBadgeSlots = 4;

}  // namespace

void VelkarisBuyMoneyUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(VelkarisViews::kHelpRow); });
    badges_.clear();
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Node* panel = binder.need<engine::Node>("//Panel_BuyItem_" + std::to_string(i + 1));
        WidgetBinder part = binderFor(*panel, std::string(kLayout) + " badge " + std::to_string(i + 1));
        Badge& badge = badges_.emplace_back(Badge{
            .buy = part.ref<engine::ui::Button>("//Button_Buy"),
            .money = part.ref<engine::ui::Text>("//Button_Buy/Text_Money"),
            .bought = part.ref<engine::Node>("//Text_yijihuo"),
        });
        part.need<engine::Node>("//Text_time")->setVisible(false);
        badge.money->setString(std::to_string(velkarisBuyMoney[i]) + "元");
        // Badge ids start at 1 while the panels are indexed from 0; drawOffers turns the id back
        // with offer.id - 1.
        const int id = static_cast<int>(i) + 1;
        DialogParts::onClick(badge.buy, [this, id] { buy(id); });
        for (std::size_t slot = 0; slot < kBadgeSlots; ++slot) {
            engine::Node* cell = part.need<engine::Node>("//Panel_icon" + std::to_string(slot + 1));
            const bool used = slot < kBadgeRewards[i].size();
            cell->setVisible(used);
            if (!used) {
                continue;
            }
            const Shown& shown = kBadgeRewards[i][slot];
            WidgetBinder icon = binderFor(*cell, std::string(kLayout) + " badge reward");
            DialogParts::paintReward({icon.need<engine::ui::ImageView>("//Image_iconbg"),
                                      icon.need<engine::ui::ImageView>("//Image_icon"),
                                      icon.need<engine::ui::ImageView>("//Image_color")},
                                     icon.need<engine::ui::Text>("//Text_num"), shown.rewardType,
                                     shown.defineId, static_cast<double>(shown.count), false);
            // A count of 0 in the table above means a reward shown without a number, as for the
            // items there; the coupons show their 500.
            icon.need<engine::Node>("//Text_num")->setVisible(shown.count > 0);
        }
    }
    registEvent([this](const evt::VELKARIS_JIHUO&) { drawOffers(); }, this);
}

void VelkarisBuyMoneyUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 6, true);
    drawOffers();
}

void VelkarisBuyMoneyUI::drawOffers() {
    // Each badge is first set to buyable, because the offer list may lack it; a badge without an
    // offer keeps its button.
    for (Badge& badge : badges_) {
        badge.buy->setVisible(true);
        badge.bought->setVisible(false);
    }
    for (const SeniorBadgeOffer& offer : VelkarisDataPool::get().getSeniorData()) {
        // The check has to come before the index: an id of 0 would give an index below the first
        // badge, and 3 one past the last.
        if (offer.id < 1 || offer.id > badges_.size()) {
            continue;
        }
        Badge& badge = badges_[offer.id - 1];
        // State 0 shows the button and state 1 the bought text. With any other state both are
        // hidden.
        badge.buy->setVisible(offer.state == 0);
        badge.bought->setVisible(offer.state == 1);
    }
}

void VelkarisBuyMoneyUI::buy(int badge) {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    if (pool.checkActivityIsClose()) {
        return;
    }
    const std::vector<SeniorBadgeOffer>& offers = pool.getSeniorData();
    // One active badge blocks both buttons, whichever badge was pressed.
    if (std::any_of(offers.begin(), offers.end(), [](const SeniorBadgeOffer& o) { return o.state == 1; })) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kActive});
        return;
    }
    // An offer in state 0 asks for confirmation first, even when it belongs to the badge that was
    // pressed.
    if (std::any_of(offers.begin(), offers.end(), [](const SeniorBadgeOffer& o) { return o.state == 0; })) {
        // The callback holds only the badge id and calls a static method, so it does not depend on
        // this window still being open when the player confirms.
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = kChange, .kind = 2, .confirm = [badge] { choose(badge); }});
        return;
    }
    choose(badge);
}

void VelkarisBuyMoneyUI::choose(int badge) {
    if (VelkarisDataPool::get().isHaveSameMoney(badge)) {
        openWindow(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kSamePrice});
        return;
    }
    sendCS_BuySenior(badge);
}
