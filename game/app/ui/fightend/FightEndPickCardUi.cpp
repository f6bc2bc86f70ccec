/*
 * Lets the player turn over one card for a reward that was settled before the window opened. init
 * stores that reward, and ClickCard puts it on whichever card is tapped; the other cards get
 * decoys drawn from the CardRewardRow table. The stage moves from Waiting through Turning to
 * Revealed, and the closing tap is armed at the last step, after the cards are revealed.
 */
#include "app/ui/fightend/FightEndPickCardUi.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/FightEndShared.h"
#include "app/ui/fightend/FightEndTables.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(FightEndPickCardUi);
HG_WINDOW_SAMPLE(FightEndPickCardUi, [] {
    return UIArgs::of(
        FightEndPickCardUi::Args{.rewardType = RewardType::commodity, .defineid = 40002, .count = 2});
});

namespace {

using fightEndShared::kTextCount;
// Positions inside an entry of the table: type, id, count.
constexpr std::size_t kTypeColumn = 0;
constexpr std::size_t kIdColumn = 1;
constexpr std::size_t kCountColumn = 2;

// An entry needs at least its reward type and id; the count may be missing.
bool usable(const std::vector<std::int64_t>& entry) {
    // Two values are enough: {3, 40002} can be used, {3} cannot.
    return entry.size() > kIdColumn;
}

// Returns a pointer into the pool and not a copy, so the caller can fill in a missing count. Null
// means that the pool has no usable entry.
std::vector<std::int64_t>* drawEntry(CardRewardRow& pool) {
    std::vector<std::vector<std::int64_t>*> entries;
    for (auto& [column, values] : pool.entries) {
        if (usable(values)) {
            entries.push_back(&values);
        }
    }
    if (entries.empty()) {
        return nullptr;
    }
    // The upper bound is the last index: four entries are drawn from 0 to 3.
    return entries[static_cast<std::size_t>(
        engine::Random::intBetween(0, static_cast<int>(entries.size()) - 1))];
}

}  // namespace

std::optional<FightEndPickCardUi::Reward> FightEndPickCardUi::drawDecoy() {
    std::vector<CardRewardRow*> pools;
    try {
        for (const auto& [key, row] : gamedata::loader().table<CardRewardRow>().rows()) {
            // Pools without a usable entry are left out here, which is what lets the result of
            // drawEntry be dereferenced below without a null check.
            if (std::any_of(row->entries.begin(), row->entries.end(),
                            [](const auto& entry) { return usable(entry.second); })) {
                pools.push_back(row.get());
            }
        }
    } catch (const gamedata::ConfigError&) {
        // The loader has logged the table.
        return std::nullopt;
    }
    if (pools.empty()) {
        return std::nullopt;
    }
    // Draws the pool first and the entry second, so an entry in a pool of two comes up more often
    // than one in a pool of eight.
    CardRewardRow& pool =
        *pools[static_cast<std::size_t>(engine::Random::intBetween(0, static_cast<int>(pools.size()) - 1))];
    std::vector<std::int64_t>& entry = *drawEntry(pool);
    if (entry.size() <= kCountColumn) {
        // Fills the missing count with 0, which the next test then replaces with a drawn one. {3,
        // 40002} becomes {3, 40002, 0} first.
        entry.resize(kCountColumn + 1, 0);
    }
    if (entry[kCountColumn] <= 0) {
        // Written through the reference into the loaded row, so the same entry shows the same
        // count when it is drawn again.
        entry[kCountColumn] = engine::Random::intBetween(kDrawnCountMin, kDrawnCountMax);
    }
    return Reward{entry[kTypeColumn], entry[kIdColumn], entry[kCountColumn]};
}

void FightEndPickCardUi::init(const UIArgs& args) {
    GameUI::init(args);
    const Args given = readArgs<Args>(args);
    // Fixed before any card exists, so the player's choice decides the place of the reward and not
    // its content.
    granted_ = Reward{given.rewardType, given.defineid, given.count};
    // Name and colour are looked up now and kept for the tip line in ShowResult.
    info_ = GlobalFun::getRewardUiInfo(granted_.rewardType, granted_.defineid);
}

void FightEndPickCardUi::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        // Without its layout no card can be picked and nothing would end the battle.
        engine::log::error("pick card: layout {} missing; the battle is stopped", kLayout);
        close();
        BattleManager::stopFight();
        // Leaves widgets_ unset and cards_ empty; the range check in ClickCard turns any index
        // away in that state.
        return;
    }
    widgets_ = Widgets{
        .bgPanel = binder.ref<engine::ui::Widget>("//Panel_2"),
        .tip = binder.ref<engine::Node>("//Panel_8/Label_tip"),
        .tips = binder.ref<engine::Node>("//Panel_8/Panel_tips"),
        .tipsLabel = binder.ref<engine::ui::Text>("//Panel_8/Panel_tips/Label_tips02"),
        .tapToGoOn = binder.ref<engine::Node>("ProjectNode_Click"),
    };
    // The tip line and the prompt to go on stay hidden until ShowResult.
    widgets_->tips->setVisible(false);
    widgets_->tapToGoOn->setVisible(false);
    GlobalFun::BlinkAni(binder.need<engine::Node>("ProjectNode_Click//Image_click_continue"));
    // Layout names and click indexes count from 1, while cards_ counts from 0, hence the index - 1
    // wherever a card is looked up.
    for (int i = 1; i <= kCards; ++i) {
        const std::string n = std::to_string(i);
        WidgetBinder group = binderFor(*binder.need<engine::Node>("//Panel_8/Panel_cards/Panel_card_" + n),
                                       std::string(kLayout) + " card " + n);
        const std::string background = "//ImageView_card_" + n + "/Image_back_" + n;
        const Card& card = cards_.emplace_back(Card{
            .back =
                group.onClickRef<engine::ui::ImageView>("//ImageView_back_" + n, [this, i] { ClickCard(i); }),
            .face = group.ref<engine::ui::ImageView>("//ImageView_card_" + n),
            .name = group.ref<engine::ui::Text>("//ImageView_card_" + n + "/Label_name_" + n),
            .slot = {.background = group.ref<engine::ui::ImageView>(background),
                     .icon = group.ref<engine::ui::ImageView>(background + "//ImageView_icon_" + n),
                     .border = group.ref<engine::ui::ImageView>(background + "//ImageView_border_" + n),
                     .count = group.ref<engine::ui::Text>(background + "//Label_count_" + n)},
        });
        card.back->setTag(i);
        card.back->setTouchEnabled(true);
        card.face->setVisible(false);
    }
}

// Used for the granted reward and the decoys alike, so both look the same on a card. It fills the
// face but does not make it visible.
void FightEndPickCardUi::showFace(Card& card, const Reward& reward) {
    const GlobalFun::ShowInfo info = FightEndCells::showReward(
        card.slot, reward.rewardType, reward.defineid, GlobalFun::getConsStr(kTextCount, reward.count));
    card.name->setString(info.name);
    card.name->setTextColor(FightEndCells::qualityColour(info.color));
}

void FightEndPickCardUi::ClickCard(int index) {
    // Taps are taken in the Waiting stage alone, so a second tap during the turn cannot reveal
    // another card. The range check keeps index - 1 inside cards_.
    if (stage_ != Stage::Waiting || index < 1 || index > static_cast<int>(cards_.size())) {
        return;
    }
    stage_ = Stage::Turning;
    Card& picked = cards_[static_cast<std::size_t>(index - 1)];
    // The face has to be filled before the turn starts, as the turn brings it into view.
    showFace(picked, granted_);
    for (const Card& card : cards_) {
        card.back->setTouchEnabled(false);
    }
    // The turn runs on the card, so its end never reaches a closed window.
    GlobalFun::cardTurnAni(picked.face, picked.back, [this, index] {
        // The other cards are revealed once the picked one has finished turning.
        revealOthers(index);
        ShowResult();
    });
}

void FightEndPickCardUi::revealOthers(int picked) {
    for (int i = 1; i <= static_cast<int>(cards_.size()); ++i) {
        if (i == picked) {
            continue;
        }
        // Drawn anew for each card, so decoys may repeat or match the granted reward.
        const std::optional<Reward> decoy = drawDecoy();
        if (!decoy) {
            engine::log::error("pick card: cardreward has no entry to show; card {} stays face down", i);
            continue;
        }
        Card& card = cards_[static_cast<std::size_t>(i - 1)];
        showFace(card, *decoy);
        // These cards swap back for face at once, without the turning animation.
        card.back->setVisible(false);
        card.face->setVisible(true);
    }
}

void FightEndPickCardUi::ShowResult() {
    stage_ = Stage::Revealed;
    widgets_->tip->setVisible(false);
    widgets_->tips->setVisible(true);
    widgets_->tipsLabel->setString(info_.name);
    widgets_->tipsLabel->setTextColor(FightEndCells::qualityColour(info_.color));
    widgets_->tapToGoOn->setVisible(true);
    // Comes last, so the window cannot be tapped away before the reward is shown.
    registCloseEvent();
}

void FightEndPickCardUi::registCloseEvent() {
    // The tap is taken on the background panel and not on the prompt, so the player need not hit
    // the text itself.
    FightEndCells::armCloseTap(*this, *widgets_->bgPanel, armed_);
}
