/*
 * Builds the windows shown after dungeon, sea-trial and foe fights. The winning windows copy the
 * stored FightEndDupResult during init, and initView turns that copy into cells placed on named
 * layout nodes; the defeat windows work from the battle's end results alone. The grade for the
 * banner comes from getFightResult, which goes by losses, by stars or by a fixed value depending
 * on the window. Main-line and elite wins also listen for CHAPTER_CONTINUE_TRUST, which closes
 * them without the drop window, while a tap on a main-line or foe win hands the drops to
 * closeWithDrops.
 */
#include "app/ui/fightend/FightEndDupUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/fightend/FightEndShared.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

HG_REGISTER_WINDOW(FightEndNormalDupWinUI);
HG_REGISTER_WINDOW(FightEndEliteDupWinUI);
HG_REGISTER_WINDOW(FightEndStoryDupWinUI);
HG_REGISTER_WINDOW(FightEndDupVipUI);
HG_REGISTER_WINDOW(FightEndNormalDupFailedUI);
HG_REGISTER_WINDOW(FightEndVipDupFailedUI);
HG_REGISTER_WINDOW(FightEndEnemyWinUI);
HG_REGISTER_WINDOW(FightEndTrainWinUI);

namespace {

// Text ids for the words before and after the foe's name in the line that showDescription builds.
constexpr std::int64_t kTextFoeBefore = 110525;
constexpr std::int64_t kTextFoeAfter = 110526;
// Tied to the three expain columns that metConditions chooses from: a larger number would give
// every condition past the third the text of expain3.
constexpr int kTrainConditions = 3;

// The stored dungeon result; the dispatch opens these windows only when there is one.
FightEndDupResult storedResult(const char* window) {
    // The optional is a local, so moving out of it leaves the holder's own result as it was.
    if (std::optional<FightEndDupResult> result = FightEndServices::get().dupResult()) {
        return *std::move(result);
    }
    engine::log::error("{}: opened without a dungeon result", window);
    // A default-built result lets the caller carry on, so the init methods need no check of their
    // own.
    return {};
}

using fightEndShared::endResults;

}  // namespace

// isFoe and FoeID keep their defaults here; the overload for S2C_ChallengeFoe is the one that sets
// them.
FightEndDupResult FightEndDupResult::from(const pkt::S2C_DupResult& msg) {
    FightEndDupResult result;
    result.Type = msg.Type;
    result.DefineID = msg.DefineID;
    result.WinFlag = msg.WinFlag;
    result.Star = msg.Star;
    result.Exp = msg.Exp;
    result.Coins = msg.Coins;
    result.ExtraExp = msg.ExtraExp;
    result.ExtraCoins = msg.ExtraCoins;
    result.Items = msg.Items;
    result.PassedStar = msg.PassedStar;
    return result;
}

// Type, DefineID, Star, PassedStar and the two extra amounts stay at their defaults, so a window
// fed from a foe fight must not depend on them.
FightEndDupResult FightEndDupResult::from(const pkt::S2C_ChallengeFoe& msg) {
    FightEndDupResult result;
    result.isFoe = true;
    result.FoeID = msg.FoeID;
    result.WinFlag = msg.WinFlag;
    result.Exp = msg.Exp;
    result.Coins = msg.Coins;
    result.Items = msg.Items;
    return result;
}

// --- Main line ---

void FightEndNormalDupWinUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndNormalDupWinUI");
    // The elite and story wins replace this init and do not reach this call; the elite win makes
    // it from build instead.
    listenForTrust();
}

void FightEndNormalDupWinUI::listenForTrust() {
    // The flag keeps the window on the bus once at most, so the one unregistEvent in teardown is
    // enough to undo it.
    if (listening_) {
        return;
    }
    // Straight on the bus with this window as owner: the window is not added yet when the main-line win
    // starts listening.
    EventManager::registEvent(EVT::CHAPTER_CONTINUE_TRUST,
                              EventHandler::member<&FightEndNormalDupWinUI::onContinueTrust>(), this);
    listening_ = true;
}

void FightEndNormalDupWinUI::teardown() {
    // The bus knows this window as the owner, so the registration is taken back with the same
    // event, handler and owner before the base tears down. A window that did not listen, such as
    // the story win, skips this.
    if (listening_) {
        EventManager::unregistEvent(EVT::CHAPTER_CONTINUE_TRUST,
                                    EventHandler::member<&FightEndNormalDupWinUI::onContinueTrust>(), this);
        listening_ = false;
    }
    FightEndBaseUI::teardown();
}

void FightEndNormalDupWinUI::onContinueTrust(const EventArgs&) {
    continueChapterTrust();
}

void FightEndNormalDupWinUI::continueChapterTrust() {
    // An event that arrives after the window was unloaded must not close it and stop the battle a
    // second time.
    if (status == eUIStatus::UIS_Unload) {
        return;
    }
    // Goes past onCloseTap, which is why no drop window opens on this path.
    closeAndStop();
}

// Also serves the elite and story wins. They change the star row by overriding addStarCell, and
// the elite win changes the grade through getFightResult, so the order of cells here holds for all
// three.
void FightEndNormalDupWinUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addStarCell(result_.Star);
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    // Silver among the drops (a boss's first-win purse) is paid with the fight's; the drop window after this
    // one shows no money, so the line names it or the player's silver would rise by more than it reads.
    std::uint32_t droppedSilver = 0;
    // Adds up the bind entries and passes over other kinds: drops of 300 silver, one item and 200
    // silver give 500.
    for (const pkt::DupResultItems& item : result_.Items) {
        if (item.RewardType == RewardType::bind) {
            droppedSilver += item.Count;
        }
    }
    std::string coins = FightEndTexts::coins(result_.Coins, result_.ExtraCoins);
    // Kept apart from the fight's own coins: with 500 dropped, the text from FightEndTexts::coins
    // is followed by "+500" and the note. With no dropped silver the text stays as it was.
    if (droppedSilver > 0) {
        coins += "+" + std::to_string(droppedSilver) + kDroppedNote;
    }
    addCell<FightEndGainMoneyUI>("ProjectNode_Money",
                                 FightEndGainMoneyUI::Kind{MoneyType::bind, std::nullopt}, coins);
    addCell<FightEndGainExpUI>("ProjectNode_Exp", FightEndTexts::exp(result_.Exp, result_.ExtraExp));
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

void FightEndNormalDupWinUI::addStarCell(int star) {
    addCell<FightEndStarUI>("ProjectNode_Star", star);
}

int FightEndNormalDupWinUI::getFightResult() const {
    return FightEndGrade::winByOwnLosses(endResults().downret);
}

void FightEndNormalDupWinUI::onCloseTap() {
    // The list comes from BattleData and not from result_.Items, which this window reads just for
    // the silver.
    closeWithDrops(BattleData::getShowDropList());
}

// --- Elite ---

void FightEndEliteDupWinUI::init(const UIArgs& args) {
    // The elite win listens from its build step on, so skip the main-line init's registration.
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndEliteDupWinUI");
}

void FightEndEliteDupWinUI::build() {
    // The main-line build has returned before the window starts to listen. The inherited teardown
    // takes the registration back through the same flag.
    FightEndNormalDupWinUI::build();
    listenForTrust();
}

int FightEndEliteDupWinUI::getFightResult() const {
    // Goes by stars and not by losses: a three-star win with one own dead is FR_WanSheng here,
    // where the main-line rule would give FR_ShengLi.
    return FightEndGrade::winByStars(result_.Star);
}

void FightEndEliteDupWinUI::addStarCell(int star) {
    addCell<FightEndStarEliteUI>("ProjectNode_Star", star);
}

// --- Story ---

void FightEndStoryDupWinUI::init(const UIArgs& args) {
    // Story wins take no part in the auto-battle.
    FightEndBaseUI::init(args);
    // Without a call to listenForTrust, listening_ stays false and the inherited teardown has
    // nothing to unregister.
    result_ = storedResult("FightEndStoryDupWinUI");
}

// --- Daily dungeon ---

void FightEndDupVipUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndDupVipUI");
}

void FightEndDupVipUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_2");
    // front() on an empty list is undefined behaviour, so the reward cell is left out in that case
    // and the cell for the closing tap is still added.
    if (result_.Items.empty()) {
        engine::log::error("FightEndDupVipUI: a daily dungeon win without reward entries");
    } else {
        // The layout has one reward cell, filled from the first entry; further entries are not
        // shown here.
        const pkt::DupResultItems& first = result_.Items.front();
        addCell<FightEndGainRewardUI>("ProjectNode_3", first.RewardType, first.DefineID, first.Count);
    }
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndDupVipUI::getFightResult() const {
    // A fixed grade: neither stars nor losses are looked at.
    return eFightResult::FR_FightOver;
}

// --- Defeats ---

void FightEndNormalDupFailedUI::initView() {
    // No stored result is read for a defeat, so the money and experience rows carry a literal "0".
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndGainMoneyUI>("ProjectNode_Money",
                                 FightEndGainMoneyUI::Kind{MoneyType::bind, std::nullopt}, "0");
    addCell<FightEndGainExpUI>("ProjectNode_Exp", "0");
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndNormalDupFailedUI::getFightResult() const {
    // downret is the player's side and upret the enemy's. loss takes them in that order, and
    // swapping them would grade the enemy's losses as the player's.
    return FightEndGrade::loss(endResults().downret, endResults().upret);
}

// Keeps the inherited grade rule but leaves out the money and experience rows.
void FightEndVipDupFailedUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

// --- Sea trials ---

FightEndTrainWinUI::Conditions FightEndTrainWinUI::metConditions(const FightEndDupResult& result) {
    // Walks the conditions in order. PassedStar {1, 0, 1} gives the texts expain1 and expain3 with
    // the rewards DropView[0] and DropView[2]. A missing table row is logged and does not end the
    // walk, so whatever can still be shown is returned.
    Conditions met;
    const auto* explain = gamedata::loader().row<TrainRewardExplainRow>(result.DefineID);
    const auto* checkpoint = gamedata::loader().row<gamedata::DupCheckPointRow>(result.DefineID);
    // The explain row is the same for every condition, so its absence is logged once and not once
    // per met condition.
    bool reported = false;
    for (int i = 1; i <= kTrainConditions; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        // Conditions are numbered from 1 and the lists from 0. A PassedStar list that is too short
        // counts as not met, as does any value other than 1.
        if (index >= result.PassedStar.size() || result.PassedStar[index] != 1) {
            continue;
        }
        if (explain == nullptr && !reported) {
            engine::log::error("sea trial {}: no trainrewardexplain row; its conditions show no text",
                               result.DefineID);
            reported = true;
        }
        std::string text;
        if (explain != nullptr) {
            text = i == 1 ? explain->expain1 : i == 2 ? explain->expain2 : explain->expain3;
        }
        // The text goes in before the reward is looked up, so a condition without a DropView entry
        // keeps its line and adds no reward; rewards can then be shorter than texts.
        met.texts.push_back(std::move(text));
        if (checkpoint == nullptr || index >= checkpoint->DropView.size()) {
            engine::log::error("sea trial {}: no reward {} in the dup_check_point row", result.DefineID, i);
            continue;
        }
        const gamedata::DropViewEntry& entry = checkpoint->DropView[index];
        // The entry's Min serves as the amount shown.
        met.rewards.push_back({entry.RewardType, entry.DefineID, entry.Min});
    }
    return met;
}

void FightEndTrainWinUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndTrainWinUI");
}

void FightEndTrainWinUI::initView() {
    int star = result_.Star;
    // The checkpoint record goes before this fight's own count: with 3 on record and 2 from this
    // fight, the row shows 3.
    if (const std::optional<int> stars =
            FightEndServices::get().checkpointStars(result_.Type, result_.DefineID)) {
        star = *stars;
    } else {
        engine::log::info("sea trial {}: no checkpoint record; the stars of this fight are shown",
                          result_.DefineID);
    }
    const Conditions met = metConditions(result_);
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndStarUI>("ProjectNode_Star", star);
    addCell<FightEndTrainInfoUI>("ProjectNode_Train", met.texts, met.rewards,
                                 FightEndTexts::exp(result_.Exp, result_.ExtraExp));
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndTrainWinUI::getFightResult() const {
    // Independent of the star row above: one own dead gives FR_ShengLi whatever number of stars is
    // shown.
    return FightEndGrade::winByOwnLosses(endResults().downret);
}

// --- Foe invasion ---

void FightEndEnemyWinUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    initData();
}

void FightEndEnemyWinUI::initData() {
    result_ = storedResult("FightEndEnemyWinUI");
    // Needs result_ from the line before for the FoeID. An empty foe_ leaves the window usable;
    // showDescription then adds no line.
    foe_ = FightEndServices::get().listedFoe(result_.FoeID);
    if (!foe_) {
        engine::log::error("FightEndEnemyWinUI: foe {} is not in the foe list; the window names no foe",
                           result_.FoeID);
    }
}

void FightEndEnemyWinUI::build() {
    FightEndBaseUI::build();
    // widgets_ is set just when there is a root, and refreshDisplayInfo tests the same root before
    // showDescription uses widgets_.
    if (root) {
        widgets_ = Widgets{.descLabel = layoutBinder().ref<engine::ui::Text>("//Text_desc2")};
    }
}

void FightEndEnemyWinUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    // A foe result has no extra fields; they read as 0.
    addCell<FightEndGainMoneyUI>("ProjectNode_Money",
                                 FightEndGainMoneyUI::Kind{MoneyType::bind, std::nullopt},
                                 FightEndTexts::coins(result_.Coins, result_.ExtraCoins));
    addCell<FightEndGainExpUI>("ProjectNode_Exp", FightEndTexts::exp(result_.Exp, result_.ExtraExp));
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndEnemyWinUI::getFightResult() const {
    return eFightResult::FR_ShengLi;
}

void FightEndEnemyWinUI::onShow(const UIArgs& args) {
    FightEndBaseUI::onShow(args);
    // Runs on every showing: the foe line is rebuilt each time, while the animation starts on the
    // first one alone.
    refreshDisplayInfo();
}

void FightEndEnemyWinUI::refreshDisplayInfo() {
    if (!root) {
        return;
    }
    showDescription();
    // A second start would replay the banner on spent callbacks and stall there; the cells play once.
    if (!started_) {
        started_ = true;
        // playOnAdd returns false for this window, so the animation is started from here, after
        // the foe line has been put in place.
        playResultAnim();
    }
}

void FightEndEnemyWinUI::showDescription() {
    // Built anew on every showing; the line of the last showing goes first.
    if (line_) {
        line_->removeFromParent();
        line_.reset();
    }
    // The label serves as a template: it stays hidden and lends its parent, position, font size
    // and colour to the rich text. It is hidden before the foe check, so its layout text does not
    // show when the foe is unknown.
    widgets_->descLabel->setVisible(false);
    engine::Node* parent = widgets_->descLabel->getParent();
    if (!foe_ || parent == nullptr) {
        return;
    }
    const int size = static_cast<int>(widgets_->descLabel->getFontSize());
    const std::string own = FightEndCells::convertRGB2Hex(widgets_->descLabel->getTextColor());
    // The name takes the colour of the foe's quality; the words around it keep the label's own
    // colour.
    const std::string foeColour = FightEndCells::convertRGB2Hex(FightEndCells::qualityColour(foe_->colour));
    // Every part is plain text: a name or a table text must not open markup of its own.
    const std::string markup =
        GlobalFun::makeRichTextFontData(SafeMarkup::escape(GlobalFun::getConsStr(kTextFoeBefore)), size,
                                        own) +
        GlobalFun::makeRichTextFontData(SafeMarkup::escape(foe_->name), size, foeColour) +
        GlobalFun::makeRichTextFontData(SafeMarkup::escape(GlobalFun::getConsStr(kTextFoeAfter)), size, own);
    auto line = engine::ui::RichText::create();
    line->setName(kLineName);
    line->ignoreContentAdaptWithSize(true);
    SafeMarkup::setString(*line, markup);
    line->setAnchorPoint({0, 0});
    // Measured after the text is set, since the size depends on it. With the anchor at the lower
    // left corner, taking off half the size centres the line on the label's position: a 200 by 30
    // line for a label at (320, 100) is placed at (220, 85).
    const engine::Size laidOut = line->getLaidOutSize();
    line->setPosition(widgets_->descLabel->getPosition() -
                      engine::Vec2(laidOut.width / 2, laidOut.height / 2));
    parent->addChild(line);
    // Kept so that the next showing can remove this line before it adds a new one.
    line_ = line;
}

void FightEndEnemyWinUI::onCloseTap() {
    // closeWithDrops takes OneReward entries, so the result's items are converted one for one in
    // their order; without items the list passed on is empty.
    std::vector<pkt::OneReward> drops;
    for (const pkt::DupResultItems& item : result_.Items) {
        pkt::OneReward reward;
        reward.RewardType = item.RewardType;
        reward.defineid = item.DefineID;
        reward.count = item.Count;
        drops.push_back(reward);
    }
    closeWithDrops(drops);
}
