/*
 * Draws the bounty arena's main window from PeakRoadDataPool and turns its buttons into requests
 * or further windows. build binds the widgets, subscribes to the pool's events, asks for base info
 * and draws what is already held. After that the events call the update methods, which read the
 * pool afresh instead of taking values from the event. An attack runs from a card through attack
 * to the server, and a win comes back as PEAKROAD_ATKWIN, which marks the card remembered in
 * attacked_.
 */
#include "app/ui/peakroad/PeakRoadMainUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/peakroad/PeakRoadMsg.h"
#include "app/ui/peakroad/PeakRoadViews.h"
#include "app/ui/peakroad/PeakroadEvents.h"
#include "app/ui/peakroad/PeakroadWindowIds.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(PeakRoadMainUI);

namespace {

using peakroad::kTextOver;
using peakroad::pool;

constexpr std::int64_t kTextNoAttacks = 8075;
constexpr std::int64_t kTextRecovery = 8079;
constexpr float kHeroScale = 0.5f;
constexpr float kWingScale = 0.55f;
constexpr engine::Vec2 kWingPosition{0, 80};

// The wing's interface effect, "" for none or a wing without a row.
std::string wingEffect(std::uint32_t wing) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("wings", wing);
    // A wing without a row is logged, while a row with no text under effect gives "" silently.
    // updateItemInfo treats both as no wing.
    if (row == nullptr || !row->is_object()) {
        engine::log::error("peak road: wing {} has no row in wings; no wing is shown", wing);
        return {};
    }
    const auto found = row->find("effect");
    return found != row->end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void PeakRoadMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .lostScore = binder.ref<engine::ui::Text>("//Text_lostScore"),
        .num = binder.ref<engine::ui::Text>("//Text_num"),
        .countdown = binder.ref<engine::ui::Text>("//Text_cd"),
        .richPanel = binder.ref<engine::Node>("//Panel_richPanel"),
        .rewardRed = binder.ref<engine::Node>("//Image_rewardRed"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    DialogParts::onClick(binder, "//Button_ask", [] { GlobalFun::showHelp(kHelpRow); });
    DialogParts::onClick(binder, "//Button_reward", [this] { showUI(eUI::UI_PeakRoadScoreReward); });
    // This button and those below go through gated and stop working when the contest time is up;
    // close, help and rewards stay usable.
    DialogParts::onClick(binder, "//Button_rank", [this] { gated(&PeakRoadMainUI::openRank); });
    DialogParts::onClick(binder, "//Button_buzhen", [this] { gated(&PeakRoadMainUI::openBuzhen); });
    DialogParts::onClick(binder, "//Button_shangjin", [this] { gated(&PeakRoadMainUI::openBounty); });
    DialogParts::onClick(binder, "//Button_change", [this] { gated(&PeakRoadMainUI::changeOpponents); });
    DialogParts::onClick(binder, "//Button_add", [this] { gated(&PeakRoadMainUI::buyAttacks); });
    // Cards are appended below, and attack and atkWin count on position i holding panel i + 1, so
    // leftovers from an earlier build must go.
    cards_.clear();
    for (std::size_t index = 0; index < kCards; ++index) {
        cards_.push_back(bindCard(binder, index));
    }
    PeakRoadViews::replaceRichText(*widgets_->richPanel, recoveryLine_, "");

    registEvent(EVT::PEAKROAD_UPDATECD, EventHandler([this](const EventArgs&) { updateTime(); }), this);
    registEvent(EVT::PEAKROAD_UPDATEPLAYER, EventHandler([this](const EventArgs&) { updateItemInfo(); }),
                this);
    registEvent(EVT::PEAKROAD_ATKWIN, EventHandler([this](const EventArgs&) { atkWin(); }), this);
    registEvent(EVT::PEAKROAD_UPDATEBASEINFO, EventHandler([this](const EventArgs&) { updateBaseInfo(); }),
                this);
    registEvent(EVT::PEAKROAD_UPDATEATTACKTIMES, EventHandler([this](const EventArgs&) { updateNum(); }),
                this);
    registEvent(EVT::PEAKROAD_UPDATEATKCD, EventHandler([this](const EventArgs&) { updateAtkTime(); }), this);
    registEvent(EVT::PEAKROAD_UPDATEATKREDPOINT, EventHandler([this](const EventArgs&) { updateRedPoint(); }),
                this);
    // The battle played over this window: what the fight changed is drawn again when it ends.
    registEvent(
        [this](const evt::BATTLE_OVER& over) {
            // Other fight types end with the same event and change nothing shown here.
            if (over.fightType == eFightType::FT_PEAKROAD) {
                updateBaseInfo();
                updateRedPoint();
                updateTime();
            }
        },
        this);
    // The window draws what is held now; the cards follow the opponent list.
    sendGetPeakRoadBaseInfoEvent();
    // Without base info this leaves the layout's texts as they are; the reply to the request above
    // then sends PEAKROAD_UPDATEBASEINFO, which fills them in.
    updateBaseInfo();
    updateTime();
    updateRedPoint();
}

PeakRoadMainUI::Card PeakRoadMainUI::bindCard(WidgetBinder& binder, std::size_t index) {
    // Panels are numbered from 1 in the layout: index 0 is Panel_item1.
    const std::string path = "//Panel_item" + std::to_string(index + 1);
    Card card{
        .root = binder.ref<engine::ui::Widget>(path),
        .heroPanel = binder.ref<engine::Node>(path + "//Panel_hero"),
        .name = binder.ref<engine::ui::Text>(path + "//Panel_heroInfo//Text_name"),
        .power = binder.ref<engine::ui::Text>(path + "//Panel_heroInfo//Text_atk"),
        .bounty = binder.ref<engine::ui::Text>(path + "//Panel_heroInfo//Text_get"),
        .winMark = binder.ref<engine::Node>(path + "//Image_winImage"),
        .wingPanel = binder.ref<engine::Node>(path + "//Panel_wing"),
        .wing = nullptr,
    };
    // Hidden until updateItemInfo has an opponent for it, so an empty card cannot be tapped.
    card.root->setVisible(false);
    // The index is captured, not the card: card is a local that build moves into cards_, so a
    // reference to it would dangle.
    DialogParts::onClick(card.root, [this, index] { attack(index); });
    return card;
}

void PeakRoadMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
}

void PeakRoadMainUI::gated(void (PeakRoadMainUI::*action)()) {
    // The time is checked at the tap. It is also 0 before any base info has come, so the same tip
    // appears then.
    if (pool().getTime() <= 0) {
        GlobalFun::showTips(kTextOver);
        return;
    }
    (this->*action)();
}

void PeakRoadMainUI::openRank() {
    showUI(eUI::UI_PeakRoadRank);
}

void PeakRoadMainUI::openBuzhen() {
    showUI(eUI::UI_BuZhen);
}

void PeakRoadMainUI::openBounty() {
    showUI(eUI::UI_PeakRoadMyScore);
}

void PeakRoadMainUI::changeOpponents() {
    sendGetPeakRoadPlayerInfoEvent();
}

void PeakRoadMainUI::buyAttacks() {
    pool().buyNormalTimes();
}

void PeakRoadMainUI::attack(std::size_t index) {
    const auto& info = pool().getInfoData();
    const auto& list = pool().getPlayerInfo().List;
    // The opponent list can be shorter than the row of cards, so the index is checked before it is
    // used.
    if (index >= list.size()) {
        return;
    }
    // Both cases stop before a request is sent, and attacked_ keeps its earlier value.
    if (!info || info->TimeData.AttackTime == 0) {
        GlobalFun::showTips(kTextNoAttacks);
        return;
    }
    const pkt::SubmitArenaPlayerItem& opponent = list[index];
    sendPeakRoadAtkEvent(opponent.PlayerID, "");
    pool().saveAtkName(opponent.Name);
    BattleData::setBattleType(eFightType::FT_PEAKROAD);
    // Stored from 1 so that 0 can mean no attack yet: the third card has index 2, is stored as 3,
    // and atkWin goes back to cards_[2].
    attacked_ = index + 1;
}

// --- Redraws ---

void PeakRoadMainUI::updateTime() {
    widgets_->countdown->setString(GlobalFun::formatTime(pool().getTime()));
}

void PeakRoadMainUI::updateBaseInfo() {
    const auto& info = pool().getInfoData();
    if (!info) {
        return;
    }
    const pkt::S2C_SubmitArenaBaseData& base = info->BaseData;
    // The cast makes the addition run in 64 bits: 4,000,000,000 + 500,000,000 would not fit in 32.
    widgets_->score->setString(
        std::to_string(static_cast<std::uint64_t>(base.FixBounty) + base.MobileBounty));
    widgets_->rank->setString(std::to_string(base.Rank));
    widgets_->lostScore->setString(std::to_string(lostScore(base.MobileBounty)));
    // The attack count arrives in the same reply, under TimeData, so it is redrawn along with the
    // bounty.
    updateNum();
}

void PeakRoadMainUI::updateNum() {
    if (const auto& info = pool().getInfoData()) {
        widgets_->num->setString(std::to_string(info->TimeData.AttackTime));
    }
}

void PeakRoadMainUI::updateAtkTime() {
    const auto& info = pool().getInfoData();
    if (!info) {
        return;
    }
    // A count equal to kRecoveryShownBelow already hides the line; one less shows it. The panel is
    // hidden, not emptied, so the old text stays in it until the next replacement.
    if (info->TimeData.AttackTime >= kRecoveryShownBelow) {
        widgets_->richPanel->setVisible(false);
        return;
    }
    widgets_->richPanel->setVisible(true);
    // The remaining time is part of the text, so the line is made anew on each attack countdown
    // event; recoveryLine_ is passed along so that the previous one can be replaced.
    PeakRoadViews::replaceRichText(
        *widgets_->richPanel, recoveryLine_,
        GlobalFun::getConsStr(kTextRecovery, GlobalFun::formatTime(pool().getAtkTime())));
}

void PeakRoadMainUI::updateRedPoint() {
    widgets_->rewardRed->setVisible(pool().getRedState());
}

void PeakRoadMainUI::updateItemInfo() {
    // The pool still holds the opponents after the time is up, so the cards are hidden here
    // explicitly.
    if (pool().getTime() <= 0) {
        for (Card& card : cards_) {
            card.root->setVisible(false);
        }
        return;
    }
    const auto& list = pool().getPlayerInfo().List;
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        Card& card = cards_[index];
        // With two opponents, the cards from index 2 on are hidden, including any that showed
        // someone from a longer list before.
        if (index >= list.size()) {
            card.root->setVisible(false);
            continue;
        }
        const pkt::SubmitArenaPlayerItem& opponent = list[index];
        card.root->setVisible(true);
        // The hero image is made once per card and reused, with only its model changed. Making one
        // at each refresh would pile up images in the panel, each with its own breathing
        // animation.
        if (!card.hero) {
            auto hero = engine::ui::ImageView::create();
            hero->setName("hero");
            card.heroPanel->addChild(hero);
            card.hero = hero;
            card.hero->setScale(kHeroScale);
            GlobalFun::breatheAni(card.hero.get(), kHeroScale);
        }
        GlobalFun::setHeroModle(card.hero.get(), opponent.Model);
        // Undoes what atkWin did to the card, together with the win mark and touch resets below;
        // otherwise a new opponent would appear grey, beaten and untouchable.
        UIExtends::setGray(card.hero.get(), 0);
        card.name->setString(opponent.Name);
        card.name->setTextColor(PeakRoadViews::qualityColour(opponent.Color));
        card.power->setString(GlobalFun::GetWan(opponent.BattleVar));
        card.bounty->setString(std::to_string(opponent.MobileBounty));
        card.winMark->setVisible(false);
        card.root->setTouchEnabled(true);
        // The wing, unlike the hero, is rebuilt each time because its effect depends on the
        // opponent. The reset matters when the new one has none: card.wing would otherwise still
        // hold the removed effect.
        card.wingPanel->removeAllChildren();
        card.wing.reset();
        if (opponent.wing != 0) {
            const std::string effect = wingEffect(opponent.wing);
            if (!effect.empty()) {
                card.wing = GlobalFun::createUiEffect(effect, 0);
                card.wing->setPosition(kWingPosition);
                card.wing->setScale(kWingScale);
                card.wingPanel->addChild(card.wing);
                // The animation gets the same scale that was set above, so the wing breathes
                // around its normal size.
                GlobalFun::breatheAni(card.wing.get(), kWingScale);
            }
        }
    }
}

void PeakRoadMainUI::atkWin() {
    // No card of this window has been attacked, so there is none to mark.
    if (attacked_ == 0) {
        return;
    }
    Card& card = cards_[attacked_ - 1];
    card.winMark->setVisible(true);
    // A beaten opponent cannot be attacked again from this card until updateItemInfo fills it
    // anew.
    card.root->setTouchEnabled(false);
    // The image exists only once updateItemInfo has filled the card.
    if (card.hero) {
        UIExtends::setGray(card.hero.get(), 1);
    }
}
