/*
 * Fills the result windows of the player-against-player fights and the treasure snatch. Every
 * initView queues cells with addCell, and the order of those calls is the order in which the frame
 * plays them, with the continue hint last. Windows that need the fight's record copy it first, and
 * cells then receive finished texts and numbers from that copy. The grade comes from
 * getFightResult, either fixed by the window or worked out from the record or the battle's end
 * results. The background tap, where overridden, decides whether the window just stops the battle
 * or leads on to something else.
 */
#include "app/ui/fightend/FightEndPvpUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/arena/Arena.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/FightEndShared.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/genericArena/GenericArena.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/treasure/Treasure.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(FightEndArenaWinUI);
HG_REGISTER_WINDOW(FightEndArenaLoseUI);
HG_REGISTER_WINDOW(FightEndGenericArenaWinUI);
HG_REGISTER_WINDOW(FightEndGenericArenaLoseUI);
HG_REGISTER_WINDOW(FightEndCrossServerArenaWinUI);
HG_REGISTER_WINDOW(FightEndCrossServerArenaFailedUI);
HG_REGISTER_WINDOW(FightEndJifenWinUI);
HG_REGISTER_WINDOW(FightEndJifenFailedUI);
HG_REGISTER_WINDOW(FightEndPeakRoadWinUI);
HG_REGISTER_WINDOW(FightEndPeakRoadLoseUI);
HG_REGISTER_WINDOW(FightEndTreasureWinUI);
HG_REGISTER_WINDOW(FightEndTreasureFailedUI);

namespace {

// The peak road's two amounts of the money cell.
constexpr std::int64_t kPeiYangDan = 100;
constexpr std::int64_t kFixBounty = 101;

using fightEndShared::endResults;
using fightEndShared::money;

// The record a window reads; the dispatch opens these windows only when it is there.
template <class Record>
Record stored(const std::optional<Record>& record, const char* window) {
    // The record is returned by value, so the window keeps its own copy and does not depend on the
    // feature's pool afterwards. An empty optional gives a default record instead of a failure, so
    // the cells can still be built and the player can still close the window.
    if (record) {
        return *record;
    }
    engine::log::error("{}: opened without the record of its fight; it shows nothing gained", window);
    return Record{};
}

}  // namespace

// --- Ranked arena ---

ArenaAmounts ArenaAmounts::of(const pkt::S2C_ArenaEnterBattle& result) {
    // Counts are assigned, not added up, so a kind listed twice keeps the count of its last entry.
    // For example, a list of sw 30 and bind 500 gives prestige 30, coins 500 and exp 0. Other
    // reward types fall to the default branch and are not shown.
    ArenaAmounts amounts;
    for (const pkt::ArenaRewardItem& reward : result.Reward) {
        switch (static_cast<std::int64_t>(reward.RewardType)) {
            case RewardType::sw:
                amounts.prestige = reward.Count;
                break;
            case RewardType::bind:
                amounts.coins = reward.Count;
                break;
            case RewardType::exp:
                amounts.exp = reward.Count;
                break;
            default:
                break;
        }
    }
    return amounts;
}

// The activity is asked when the cells are built, not when the fight was fought. While it is off
// the prestige cell still receives a note, but an empty one.
std::string FightEndArenaResultUI::doublePrestigeNote() {
    return FightEndServices::get().arenaDoublePrestige() ? kDoubleNote : "";
}

// Must run before the other steps of initView: the win grade reads result_, and the amount cells
// read amounts_. The amounts are derived from result_, so that is filled first.
void FightEndArenaResultUI::readRecord() {
    result_ = stored(arena::battleResult(), className().c_str());
    targetName_ = arena::battleTargetName();
    amounts_ = ArenaAmounts::of(result_);
}

// The experience arrives as a ready text because the two windows differ at the level cap; coins
// and prestige are always plain numbers.
void FightEndArenaResultUI::addAmountCells(const std::string& exp) {
    addCell<FightEndGainMoneyUI>("ProjectNode_money", money(MoneyType::bind), std::to_string(amounts_.coins));
    addCell<FightEndGainMoneyUI>("ProjectNode_prestige", money(MoneyType::sw),
                                 std::to_string(amounts_.prestige), doublePrestigeNote());
    addCell<FightEndGainExpUI>("ProjectNode_exp", exp);
}

void FightEndArenaWinUI::initView() {
    readRecord();
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndArenaUI>("ProjectNode_arena", targetName_, result_.PreRank, result_.PostRank);
    // At the level cap a configured text takes the place of the number; below it an exp of 120
    // shows as "120".
    addAmountCells(GlobalFun::isMaxPlayerLevel() ? GlobalFun::getConsStr(110402)
                                                 : std::to_string(amounts_.exp));
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndArenaWinUI::getFightResult() const {
    return FightEndGrade::winByFlag(static_cast<int>(result_.WinFlag));
}

void FightEndArenaWinUI::onCloseTap() {
    // Only the first card reward is used. With an empty list there is no pick card, and the tap
    // closes the window and stops the battle.
    closeWithCard(result_.Cardreward);
}

// There is no rank line here, and the tap is the frame's own, so a card reward in the record is
// not looked at after a defeat.
void FightEndArenaLoseUI::initView() {
    readRecord();
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    // A defeat shows the number even at the level cap.
    addAmountCells(std::to_string(amounts_.exp));
    addCell<FightEndFailedJumpUI>("ProjectNode_losejump");
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndArenaLoseUI::getFightResult() const {
    return eFightResult::FR_Shibai;
}

// --- Season arena ---

void FightEndGenericArenaWinUI::initView() {
    // Serves both season windows: the defeat class inherits this function and changes only the
    // layout, the grade and isWinWindow. The virtual calls below therefore pick the right grade
    // and rows, and a change here affects both results.
    const GenericArenaBattleData data = genericArena::getBattleData();
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndGenericArenaUI>("ProjectNode_arena", data.enemyname, data.gradid, data.arenapoint);
    if (!isWinWindow()) {
        addCell<FightEndFailedJumpUI>("ProjectNode_losejump");
    }
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndGenericArenaWinUI::getFightResult() const {
    return eFightResult::FR_ShengLi;
}

int FightEndGenericArenaLoseUI::getFightResult() const {
    return eFightResult::FR_Shibai;
}

// --- Championship arena ---

void FightEndCrossServerArenaWinUI::initView() {
    // Node names are matched against the layout as written. This layout spells its nodes "Result"
    // and "Click", while the ranked and season arenas use "result" and "textimg", so names cannot
    // be copied between windows unchecked.
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndCrossServerArenaWinUI::getFightResult() const {
    // A win is graded by the player's own side alone, which is downret; upret is the enemy side
    // and matters only for a defeat.
    return FightEndGrade::winByOwnLosses(endResults().downret);
}

void FightEndCrossServerArenaFailedUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndCrossServerArenaFailedUI::getFightResult() const {
    // Own side first, enemy second. Both arguments have the same type, so swapping them would
    // still compile and give wrong grades.
    return FightEndGrade::loss(endResults().downret, endResults().upret);
}

// --- Points match ---

void FightEndJifenWinUI::addPointCells() {
    // The record is needed only for these two cells, so it stays local instead of becoming a
    // member. A jifen of 25 shows as "25" in both cells, once under the title of code jf and once
    // under that of xz.
    const pkt::SC_KFBattle fight = stored(FightEndServices::get().pointsMatchFight(), className().c_str());
    const std::string points = std::to_string(fight.jifen);
    addCell<FightEndGainMoneyUI>("ProjectNode_Jifen", money(MoneyType::jf), points);
    addCell<FightEndGainMoneyUI>("ProjectNode_Jingjidian", money(MoneyType::xz), points);
}

void FightEndJifenWinUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    addPointCells();
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndJifenWinUI::getFightResult() const {
    return FightEndGrade::winByOwnLosses(endResults().downret);
}

void FightEndJifenFailedUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addPointCells();
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndJifenFailedUI::getFightResult() const {
    return FightEndGrade::loss(endResults().downret, endResults().upret);
}

// --- Peak road ---

void FightEndPeakRoadWinUI::readRecord() {
    // Also used by the defeat window, which inherits both this function and result_.
    result_ = stored(peakroad::getAtkInfo(), className().c_str());
}

void FightEndPeakRoadWinUI::initView() {
    readRecord();
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    // The opponent's name comes from the peak road itself, not from the record. Of the two
    // bounties, MobileBounty belongs to this line, while FixBounty gets a money cell of its own
    // further down.
    addCell<FightEndPeakRoadInfoUI>("ProjectNode_info", peakroad::getAtkName(),
                                    std::to_string(result_.MobileBounty));
    addCell<FightEndGainMoneyUI>("ProjectNode_prestige", money(MoneyType::sw),
                                 std::to_string(result_.JJCScore));
    addCell<FightEndGainMoneyUI>("ProjectNode_item", money(kPeiYangDan), std::to_string(result_.PeiYangDan));
    addCell<FightEndGainMoneyUI>("ProjectNode_score", money(kFixBounty), std::to_string(result_.FixBounty));
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndPeakRoadWinUI::getFightResult() const {
    // This grade is fixed; neither the losses nor the record can change it.
    return eFightResult::FR_WanSheng;
}

void FightEndPeakRoadWinUI::onCloseTap() {
    // The window is closed and the battle stopped before the peak road takes over. The call that
    // follows is a free function, so nothing of this window is used after it has closed.
    closeAndStop();
    peakroad::fightEnd();
}

void FightEndPeakRoadLoseUI::initView() {
    readRecord();
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndGainMoneyUI>("ProjectNode_prestige", money(MoneyType::sw),
                                 std::to_string(result_.JJCScore));
    addCell<FightEndFailedJumpUI>("ProjectNode_losejump");
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndPeakRoadLoseUI::getFightResult() const {
    return eFightResult::FR_Shibai;
}

// Needed because the class derives from the win window: without this override a defeat would also
// call peakroad::fightEnd.
void FightEndPeakRoadLoseUI::onCloseTap() {
    closeAndStop();
}

// --- Treasure snatch ---

void FightEndTreasureWinUI::readRecord() {
    result_ = stored(treasures::lastSnatchResult(), className().c_str());
}

void FightEndTreasureWinUI::initView() {
    readRecord();
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    // The cell takes a full image path, so the text image directory is put in front of the file
    // name.
    addCell<FightEndPassStaticUI>("ProjectNode_Img", std::string(config::dirRes::txt) + kTitle);
    addCell<FightEndGainMoneyUI>("ProjectNode_Money", money(MoneyType::bind),
                                 std::to_string(result_.getbind));
    addCell<FightEndGainExpUI>("ProjectNode_Exp", std::to_string(result_.getexp));
    // Despite its name, success is passed on as the fragment id: 0 brings the note that none was
    // taken, any other value the fragment itself.
    addCell<FightEndFragmentUI>("ProjectNode_Sp", result_.success);
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndTreasureWinUI::getFightResult() const {
    return eFightResult::FR_ShengLi;
}

void FightEndTreasureWinUI::onCloseTap() {
    // Same rule as after a ranked-arena win: the first card reward opens the pick card, and an
    // empty list ends the battle at once.
    closeWithCard(result_.cardreward);
}

// Leaves out the title image and the fragment line of the win, but still shows coins and
// experience, since the record can hold both after a defeat.
void FightEndTreasureFailedUI::initView() {
    readRecord();
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndGainMoneyUI>("ProjectNode_Money", money(MoneyType::bind),
                                 std::to_string(result_.getbind));
    addCell<FightEndGainExpUI>("ProjectNode_Exp", std::to_string(result_.getexp));
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndTreasureFailedUI::getFightResult() const {
    return eFightResult::FR_Shibai;
}

// Replaces the inherited tap, which would open the pick card whenever the record carries a card
// reward.
void FightEndTreasureFailedUI::onCloseTap() {
    closeAndStop();
}
