#include "app/ui/fightend/FightEndDupUI.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/fightend/FightEndGrade.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(FightEndNormalDupWinUI);
HG_REGISTER_WINDOW(FightEndEliteDupWinUI);
HG_REGISTER_WINDOW(FightEndStoryDupWinUI);
HG_REGISTER_WINDOW(FightEndDupVipUI);
HG_REGISTER_WINDOW(FightEndNormalDupFailedUI);
HG_REGISTER_WINDOW(FightEndVipDupFailedUI);
HG_REGISTER_WINDOW(FightEndEnemyWinUI);

namespace {

// The stored dungeon result; the dispatch opens these windows only when there is one.
ChapterDataPool::DupResult storedResult(const char* window) {
    if (const ChapterDataPool::DupResult* result = ChapterDataPool::get().getDupResult()) {
        return *result;
    }
    engine::log::error("{}: opened without a dungeon result", window);
    return {};
}

const BattleFightResult& endResults() {
    return BattleDataPool::get().getFightResult();
}

}  // namespace

// --- Main line ---

void FightEndNormalDupWinUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndNormalDupWinUI");
    listenForTrust();
}

void FightEndNormalDupWinUI::listenForTrust() {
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
    if (status == eUIStatus::UIS_Unload) {
        return;
    }
    closeAndStop();
}

void FightEndNormalDupWinUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addStarCell(result_.Star);
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    addCell<FightEndGainMoneyUI>("ProjectNode_Money",
                                 FightEndGainMoneyUI::Kind{MoneyType::bind, std::nullopt},
                                 FightEndTexts::coins(result_.Coins, result_.ExtraCoins));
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
    closeWithDrops(BattleDataPool::get().getShowDropList());
}

// --- Elite ---

void FightEndEliteDupWinUI::init(const UIArgs& args) {
    // The elite win listens from its build step on, so skip the main-line init's registration.
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndEliteDupWinUI");
}

void FightEndEliteDupWinUI::build() {
    FightEndNormalDupWinUI::build();
    listenForTrust();
}

int FightEndEliteDupWinUI::getFightResult() const {
    return FightEndGrade::winByStars(result_.Star);
}

void FightEndEliteDupWinUI::addStarCell(int star) {
    addCell<FightEndStarEliteUI>("ProjectNode_Star", star);
}

// --- Story ---

void FightEndStoryDupWinUI::init(const UIArgs& args) {
    // Story wins take no part in the auto-battle.
    FightEndBaseUI::init(args);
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
    if (result_.Items.empty()) {
        engine::log::error("FightEndDupVipUI: a daily dungeon win without reward entries");
    } else {
        const pkt::DupResultItems& first = result_.Items.front();
        addCell<FightEndGainRewardUI>("ProjectNode_3", first.RewardType, first.DefineID, first.Count);
    }
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndDupVipUI::getFightResult() const {
    return eFightResult::FR_FightOver;
}

// --- Defeats ---

void FightEndNormalDupFailedUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndGainMoneyUI>("ProjectNode_Money",
                                 FightEndGainMoneyUI::Kind{MoneyType::bind, std::nullopt}, "0");
    addCell<FightEndGainExpUI>("ProjectNode_Exp", "0");
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndNormalDupFailedUI::getFightResult() const {
    return FightEndGrade::loss(endResults().downret, endResults().upret);
}

void FightEndVipDupFailedUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

// --- Foe invasion ---

void FightEndEnemyWinUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    result_ = storedResult("FightEndEnemyWinUI");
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
    refreshDisplayInfo();
}

void FightEndEnemyWinUI::refreshDisplayInfo() {
    if (started_ || !root) {
        return;
    }
    started_ = true;
    playResultAnim();
}

void FightEndEnemyWinUI::onCloseTap() {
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
