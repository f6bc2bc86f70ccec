/*
 * Shows the gift's tiers one at a time and turns taps into claim requests or the recharge window.
 * build seeds states_ from the table, binds the widgets and requests the state; merge and claimed
 * then update states_ from events and redraw. drawPanel paints the selected tier from states_,
 * chargemoney_ and openflag_, while bellStep handles the bell pictures and reward effects. Taps
 * count only once inputOn_ is set, half a second after the first show, and closing_ stops redraws
 * of a window on its way out.
 */
#include "app/ui/newshouchong/NewShouChongUI.h"

#include "app/global/EventManager.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/newshouchong/NewShouChongMsg.h"
#include "app/ui/newshouchong/NewShouChongTables.h"

#include <vector>

HG_REGISTER_WINDOW(NewShouChongUI);

namespace {

// Null when the table has no row for the tier; callers test for it before use.
const NewFirstChargeRow* newShouChongRow(int tier) {
    return gamedata::loader().table<NewFirstChargeRow>().find(tier);
}

}  // namespace

// Two rewards use nodes 1 and 3 and leave the middle one hidden. A count outside 1 to 3 gives no
// slots, so nothing is drawn.
std::vector<NewShouChongUI::Slot> NewShouChongUI::rewardSlots(std::size_t rewards) {
    switch (rewards) {
        case 1:
            return {{2, 320}};
        case 2:
            return {{1, 218}, {3, 422}};
        case 3:
            return {{1, 165}, {2, 320}, {3, 475}};
        default:
            return {};
    }
}

// A tier missing from states_ reads as not claimable rather than as an error.
std::uint8_t NewShouChongUI::tierState(int tier) const {
    const auto found = states_.find(tier);
    return found == states_.end() ? NewShouChongMsg::kStateNone : found->second;
}

// Capped at the three reward nodes of the layout: five configured rewards count as 3, a missing
// row as 0.
std::size_t NewShouChongUI::rewardCount(int tier) const {
    const NewFirstChargeRow* row = newShouChongRow(tier);
    return row == nullptr ? 0 : std::min<std::size_t>(row->reward.size(), 3);
}

void NewShouChongUI::build() {
    // These keys decide which tiers the window knows: merge and claimed only update entries that
    // already exist.
    for (const auto& [key, row] : gamedata::loader().table<NewFirstChargeRow>().rows()) {
        states_[static_cast<int>(row->defineid)] = NewShouChongMsg::kStateNone;
    }
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    auto* content = binder.need<engine::ui::Layout>("//Panel_Content");
    // Taps on the content are not taps outside it.
    content->setTouchEnabled(true);
    w_ = Widgets{
        .root = binder.onClickRef("//Panel_Root",
                                  [this] {
                                      if (inputOn_ && !closing_) {
                                          // Set before the animation starts, so a second tap
                                          // cannot start another close and drawPanel leaves the
                                          // window alone.
                                          closing_ = true;
                                          GlobalFun::closeMsgBoxAni(this, w_->content);
                                      }
                                  }),
        .content = *content,
        .tiers = refsOf<engine::ui::Button, 3>([&](std::size_t k) -> engine::ui::Button& {
            // The array counts from 0 but widget names and tiers from 1, hence k + 1 here and in
            // the handler.
            return binder.onClickRef<engine::ui::Button>("//Button_Charge" + std::to_string(k + 1),
                                                         [this, k] {
                                                             if (inputOn_) {
                                                                 selectTier(static_cast<int>(k) + 1);
                                                             }
                                                         });
        }),
        .rewards = refsOf<engine::Node, 3>([&](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>("//Panel_reward_" + std::to_string(k + 1));
        }),
        .anims = refsOf<engine::Node, 3>([&](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>("//Panel_reward_" + std::to_string(k + 1) + "/arm_1");
        }),
        .textLine = binder.ref<engine::Node>("//Panel_Text"),
        .tipTexts = refsOf<engine::ui::Text, 3>([&](std::size_t k) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_tip_" + std::to_string(k + 1));
        }),
        .openCharge = binder.onClickRef<engine::ui::Button>("//Button_OpenCharge",
                                                            [this] {
                                                                if (inputOn_) {
                                                                    showUI(eUI::UI_CHARGE);
                                                                }
                                                            }),
        .claim = binder.onClickRef<engine::ui::Button>("//Button_LingQu",
                                                       [this] {
                                                           if (inputOn_) {
                                                               // selected_ is read at the time of the tap, so one
                                                               // button serves whichever tier is shown.
                                                               NewShouChongMsg::SendCS_ShouChongGetReward(
                                                                   selected_);
                                                           }
                                                       }),
        .claimed = binder.ref<engine::Node>("//Image_YiLingQu"),
    };
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_57"));
    for (std::size_t i = 0; i < 3; ++i) {
        // All three bells start lit. The first selectTier dims those not claimable, which leaves
        // claimable ones lit without a separate pass.
        w_->tiers[i]->loadTextureNormal(kBellLit);
        w_->anims[i]->setVisible(false);
    }
    w_->claim->setVisible(false);
    w_->claimed->setVisible(false);
    // The listeners are registered before the request goes out, so its reply finds them in place.
    registEvent([this](const evt::NEW_SHOUCHONG_MAIN& event) { merge(event.reply); });
    registEvent([this](const evt::NEW_SHOUCHONG_LINGQU& event) { claimed(event.reply); });
    NewShouChongMsg::SendCS_ShouChongMain();
    // Draws from the seeded states without waiting for the reply; openflag_ is still unset, so
    // this does not count as a closed gift.
    drawPanel();
}

void NewShouChongUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(w_->content);
    // Later shows refresh at once; only the first one waits kInputDelay before enabling input.
    if (!firstShow_) {
        selectTier(selected_);
        return;
    }
    firstShow_ = false;
    GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            // inputOn_ must be set before selectTier, because bellStep returns early without it.
            // Until then replies are stored and drawn, but bells and effects stay untouched.
            inputOn_ = true;
            selectTier(selected_);
        },
        kInputDelay);
}

void NewShouChongUI::merge(const pkt::SC_ShouChongMainRet& reply) {
    // Allows reward effects from now on; before this the states are only the seeded defaults.
    received_ = true;
    for (const pkt::shouChongData& tier : reply.gearsstate) {
        const auto found = states_.find(tier.id);
        // A tier id that is not in the table is skipped instead of being added.
        if (found == states_.end()) {
            continue;
        }
        // A tier never goes back.
        if (tier.state == NewShouChongMsg::kStateClaimable || tier.state == NewShouChongMsg::kStateClaimed) {
            found->second = tier.state;
        }
    }
    openflag_ = reply.openflag;
    chargemoney_ = reply.chargemoney;
    // Updates every bell, not just the selected one, since a reply can make several tiers
    // claimable.
    for (int tier = 1; tier <= 3; ++tier) {
        bellStep(tier, false);
    }
    drawPanel();
}

void NewShouChongUI::claimed(const pkt::SC_ShouChongGetRewardRet& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    const auto found = states_.find(reply.id);
    if (found != states_.end()) {
        found->second = NewShouChongMsg::kStateClaimed;
    }
    if (const NewFirstChargeRow* row = newShouChongRow(reply.id)) {
        std::vector<RewardEntry> rewards;
        // Lists all configured rewards, whereas the panel itself draws three at most.
        for (const gamedata::RewardEntry& reward : row->reward) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                    static_cast<int>(reward.DefineID), reward.Count));
        }
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    }
    drawPanel();
    bellStep(selected_, false);
}

void NewShouChongUI::drawPanel() {
    if (closing_) {
        return;
    }
    // The size test keeps an empty or short table from passing as all claimed, since the loop
    // would find no unclaimed entry.
    bool allClaimed = states_.size() >= 3;
    for (const auto& [tier, state] : states_) {
        allClaimed = allClaimed && state == NewShouChongMsg::kStateClaimed;
    }
    // An unset openflag_ means no reply has come yet and must not close the window.
    if ((openflag_ && *openflag_ != 1) || allClaimed) {
        // After the last claim no new state reply is requested, so the window takes the top button
        // away itself.
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{NewShouChongMsg::kTopButton, false});
        closing_ = true;
        GlobalFun::closeMsgBoxAni(this, w_->content);
        return;
    }
    // Hidden first because the nodes in use change with the reward count: going from three rewards
    // to two must clear node 2.
    for (engine::Node* node : w_->rewards) {
        node->setVisible(false);
    }
    if (const NewFirstChargeRow* row = newShouChongRow(selected_)) {
        const std::vector<Slot> slots = rewardSlots(rewardCount(selected_));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Reward i goes to the node named by slot i, not to node i: with two rewards the
            // second lands on node 3, index 2, at x 422.
            engine::Node* node = w_->rewards[static_cast<std::size_t>(slots[i].node - 1)];
            node->setVisible(true);
            node->setPosition(slots[i].x, node->getPosition().y);
            const gamedata::RewardEntry& reward = row->reward[i];
            WidgetBinder head = binderFor(*node, std::string(kLayout) + " reward");
            DialogParts::paintReward({head.need<engine::ui::ImageView>("//Image_iconbg"),
                                      head.need<engine::ui::ImageView>("//Image_icon"),
                                      head.need<engine::ui::ImageView>("//Image_color")},
                                     head.need<engine::ui::Text>("//Text_num"), reward.RewardType,
                                     reward.DefineID, static_cast<double>(reward.Count), false);
        }
    }
    w_->openCharge->setVisible(false);
    w_->claimed->setVisible(false);
    w_->claim->setVisible(false);
    const std::uint8_t state = tierState(selected_);
    // Brings back the second and third texts, which the claimable and claimed branches hide.
    for (engine::ui::Text* text : w_->tipTexts) {
        text->setVisible(true);
    }
    if (state == NewShouChongMsg::kStateNone) {
        w_->openCharge->setVisible(true);
        if (selected_ == 1) {
            w_->tipTexts[0]->setString("充值");
            w_->tipTexts[1]->setString("任意金额");
        } else {
            const std::int64_t goal = selected_ == 2 ? kTier2Money : kTier3Money;
            w_->tipTexts[0]->setString("再充值");
            // The amount still missing: with 12 already charged, tier 2 shows 30 - 12 = 18.
            w_->tipTexts[1]->setString(std::to_string(goal - chargemoney_) + "元");
        }
        w_->tipTexts[2]->setString("可领取");
        float x = w_->tipTexts[0]->getPosition().x;
        float width = 0;
        for (engine::ui::Text* text : w_->tipTexts) {
            text->setPosition(x, text->getPosition().y);
            x += text->getContentSize().width;
            width += text->getContentSize().width;
        }
        w_->textLine->setContentSize({width, w_->textLine->getContentSize().height});
    } else {
        if (state == NewShouChongMsg::kStateClaimable) {
            w_->claim->setVisible(true);
            w_->tipTexts[0]->setString("可领取");
        } else {
            w_->claimed->setVisible(true);
            w_->tipTexts[0]->setString("");
        }
        w_->tipTexts[1]->setVisible(false);
        w_->tipTexts[2]->setVisible(false);
        // Only the first text remains visible, so the line shrinks to its width.
        w_->textLine->setContentSize(
            {w_->tipTexts[0]->getContentSize().width, w_->textLine->getContentSize().height});
    }
}

// Dims each bell that is not claimable, lights the chosen one, then redraws. selected_ has to
// change before drawPanel and bellStep, since both read it.
void NewShouChongUI::selectTier(int tier) {
    for (int i = 1; i <= 3; ++i) {
        if (tierState(i) != NewShouChongMsg::kStateClaimable) {
            w_->tiers[static_cast<std::size_t>(i - 1)]->loadTextureNormal(kBellPlain);
        }
    }
    if (tier >= 1 && tier <= 3) {
        w_->tiers[static_cast<std::size_t>(tier - 1)]->loadTextureNormal(kBellLit);
    }
    selected_ = tier;
    drawPanel();
    bellStep(tier, true);
}

// Sets one bell and, for the selected tier only, restarts the reward effects. asSelection marks a
// player's choice or a fresh show, as opposed to a state change: it lights the bell whatever the
// state.
void NewShouChongUI::bellStep(int tier, bool asSelection) {
    if (!inputOn_ || !states_.contains(tier) || tier < 1 || tier > 3) {
        return;
    }
    engine::ui::Button* bell = w_->tiers[static_cast<std::size_t>(tier - 1)];
    const std::uint8_t state = tierState(tier);
    // An unselected bell goes plain first and is lit again below if its tier is claimable.
    if (tier != selected_) {
        bell->loadTextureNormal(kBellPlain);
    }
    if (state == NewShouChongMsg::kStateClaimable || asSelection) {
        bell->loadTextureNormal(kBellLit);
    }
    if (tier != selected_) {
        return;
    }
    // Clears the effects of the tier shown before, which may have used other nodes.
    for (engine::Node* anim : w_->anims) {
        anim->stopAllActions();
        anim->setVisible(false);
    }
    if (!received_ || state == NewShouChongMsg::kStateClaimed) {
        return;
    }
    // The same slots as in drawPanel, so effects appear only on nodes that hold a reward.
    for (const Slot& slot : rewardSlots(rewardCount(tier))) {
        engine::Node* anim = w_->anims[static_cast<std::size_t>(slot.node - 1)];
        anim->setVisible(true);
        // Selecting a tier that is not yet claimable shows its effects for one second; on a
        // claimable tier they stay on.
        if (state != NewShouChongMsg::kStateClaimable && asSelection) {
            GlobalFun::delayPerform(
                anim, [anim] { anim->setVisible(false); }, kAnimSeconds);
        }
    }
}

std::array<std::string, 3> NewShouChongUI::tips() const {
    std::array<std::string, 3> shown;
    for (std::size_t i = 0; i < 3; ++i) {
        shown[i] = w_->tipTexts[i]->isVisible() ? w_->tipTexts[i]->getString() : "";
    }
    return shown;
}
