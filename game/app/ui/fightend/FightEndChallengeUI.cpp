/*
 * Builds the end windows of the ruins, mine, extreme challenge, tower, guild boss and team battle
 * out of shared cells. Each window's initView reads a result that another module keeps, turns it
 * into texts, amounts and colours, and adds cells by layout node name, the result banner first and
 * the continue hint last. The banner's grade comes from the window's own getFightResult. A missing
 * record is logged and replaced by an empty one, so the window still opens and can be tapped away.
 * The extreme-challenge windows differ in starting their cells on show, and the team battle in
 * closing without a battle stop.
 */
#include "app/ui/fightend/FightEndChallengeUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/ancientRuins/AncientRuins.h"
#include "app/ui/dragonlegend/Dragonlegend.h"
#include "app/ui/fightend/FightEndShared.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// FightEndJXTZUI is not registered: it leaves the layout, the cells and the grade to its win and
// lose subclasses.
HG_REGISTER_WINDOW(FightEndAncientWinUI);
HG_REGISTER_WINDOW(FightEndAncientLoseUI);
HG_REGISTER_WINDOW(FightEndKuandDongWinUI);
HG_REGISTER_WINDOW(FightEndJXTZWinUI);
HG_REGISTER_WINDOW(FightEndJXTZLoseUI);
HG_REGISTER_WINDOW(FightEndSJZDWinUI);
HG_REGISTER_WINDOW(FightEndSJZDLoseUI);
HG_REGISTER_WINDOW(FightEndLegionBossUI);
HG_REGISTER_WINDOW(FightEndDragonResultUI);

namespace {

// Ids of texts fetched through GlobalFun::getConsStr. The first three name a tower reward's bonus
// outcome, the last two are the tower's evaluation line, whose win text takes the win condition as
// its argument.
constexpr std::int64_t kTextBaoJi = 110075;
constexpr std::int64_t kTextDaBaoJi = 110076;
constexpr std::int64_t kTextXinYun = 110077;
constexpr std::int64_t kTextTowerWin = 110078;
constexpr std::int64_t kTextTowerLose = 110079;
constexpr int kEvaluationWin = gamedata::ColorType::Green;
constexpr int kEvaluationLose = gamedata::ColorType::Red;
constexpr const char* kDamageTitle = "造成伤害:";

using fightEndShared::money;

// A kind with a title but no money type, for an amount that is no currency; the guild boss shows
// its damage this way.
FightEndGainMoneyUI::Kind titled(const char* title) {
    return FightEndGainMoneyUI::Kind{std::nullopt, std::string(title)};
}

std::string titleImage(const char* image) {
    return std::string(config::dirRes::txt) + image;
}

}  // namespace

// --- Ancient ruins ---

void FightEndAncientWinUI::initView() {
    const AncientRuinsChallenge& challenge = AncientRuins::getChallenge();
    auto* name = layoutBinder().need<engine::ui::Text>("//Text_Name");
    name->setString(challenge.enemyData.Name);
    name->setTextColor(FightEndCells::qualityColour(AncientRuins::nameColour(challenge.enemyData.Color)));

    // The layout has one place for a currency and one for an item. A shorter list is only logged,
    // and the award lambda below fills the gap.
    constexpr std::size_t kAwards = 2;
    if (challenge.Award.size() < kAwards) {
        engine::log::error("FightEndAncientWinUI: a won challenge with {} of its two awards",
                           challenge.Award.size());
    }
    // Bounds-checked read: with a single award, award(0) is the real one and award(1) a
    // default-constructed item, so neither cell reads past the list.
    const auto award = [&challenge](std::size_t index) {
        return index < challenge.Award.size() ? challenge.Award[index] : pkt::VoidBattleFieldAwardItem{};
    };
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    const pkt::VoidBattleFieldAwardItem first = award(0);
    // Without its award the money cell logs the missing kind and keeps the layout's texts.
    addCell<FightEndGainMoneyUI>("ProjectNode_reward1",
                                 first.itemtype == 0 ? FightEndGainMoneyUI::Kind{} : money(first.itemtype),
                                 std::to_string(first.num));
    // The second award is looked up as a commodity by its id, where the first was shown as a
    // currency by its itemtype; the order in the list decides which cell an award lands in.
    const pkt::VoidBattleFieldAwardItem second = award(1);
    addCell<FightEndGainCommodityUI>("ProjectNode_reward2", second.id, std::to_string(second.num));
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndAncientWinUI::getFightResult() const {
    return eFightResult::FR_WanSheng;
}

void FightEndAncientWinUI::onCloseTap() {
    closeStopAndSend(EVT::ANCIENT_BATTLE_OVER);
}

void FightEndAncientLoseUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndFailedJumpUI>("ProjectNode_losejump");
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndAncientLoseUI::getFightResult() const {
    return eFightResult::FR_Shibai;
}

void FightEndAncientLoseUI::onCloseTap() {
    closeStopAndSend(EVT::ANCIENT_BATTLE_OVER);
}

// --- Mysterious mine ---

void FightEndKuandDongWinUI::initView() {
    // This window borrows the ruins win layout but sets no name and adds no reward cells, so these
    // nodes would otherwise show the layout's own placeholder contents.
    for (const char* part :
         {"ProjectNode_reward1", "ProjectNode_reward2", "ProjectNode_img", "Text_Name", "Text_1"}) {
        layoutBinder().need<engine::Node>(std::string("//") + part)->setVisible(false);
    }
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
}

int FightEndKuandDongWinUI::getFightResult() const {
    return eFightResult::FR_WanSheng;
}

// Only a won mine fight sends this event. A lost one is dispatched to FightEndAncientLoseUI, which
// sends the ruins' event instead.
void FightEndKuandDongWinUI::onCloseTap() {
    closeStopAndSend(EVT::LIULIDONG_BATTLE_OVER);
}

// --- Extreme challenge ---

void FightEndJXTZUI::onShow(const UIArgs& args) {
    // playOnAdd is false for these windows, so adding the cells starts nothing. The base's own
    // show step runs first, then the cells are started.
    FightEndBaseUI::onShow(args);
    refreshDisplayInfo();
}

void FightEndJXTZUI::refreshDisplayInfo() {
    // Returning before started_ is set keeps the one start available: a show without a layout does
    // not use it up, and the next call can still play the cells.
    if (!root) {
        return;
    }
    // Started again, the chain would replay the banner on its spent callback; the cells play once and the
    // armed tap stays.
    if (!started_) {
        started_ = true;
        playResultAnim();
    }
}

void FightEndJXTZWinUI::init(const UIArgs& args) {
    FightEndJXTZUI::init(args);
    initData();
}

void FightEndJXTZWinUI::initData() {
    // A missing result and an empty reward list are told apart here: only the first is logged at
    // this point. In both cases rewards_ stays empty, which initView logs once more.
    if (std::optional<std::vector<pkt::DupResultItems>> rewards =
            FightEndServices::get().extremeChallengeRewards()) {
        rewards_ = std::move(*rewards);
    } else {
        engine::log::error("FightEndJXTZWinUI: opened without the challenge's result");
    }
}

void FightEndJXTZWinUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    // Only the first reward is shown, however many the result holds. With none, the cell gets the
    // default-constructed record.
    pkt::DupResultItems reward;
    if (rewards_.empty()) {
        engine::log::error("FightEndJXTZWinUI: the challenge's result holds no reward");
    } else {
        reward = rewards_.front();
    }
    addCell<FightendJXTZRewardUI>("ProjectNode_reward", reward.RewardType, reward.DefineID, reward.Count);
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndJXTZWinUI::getFightResult() const {
    return eFightResult::FR_ShengLi;
}

void FightEndJXTZLoseUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

// This defeat has a grade of its own, FR_CanBai, where the ruins and tower defeats use FR_Shibai.
int FightEndJXTZLoseUI::getFightResult() const {
    return eFightResult::FR_CanBai;
}

// --- Forbidden-land tower ---

FightEndCells::Crit FightEndCells::critOf(std::uint8_t baoji) {
    // Turns a reward's bonus outcome into the word beside the amount and a quality colour index,
    // not a finished colour. An outcome outside the three cases gives an empty text, so the amount
    // stands alone.
    switch (baoji) {
        case g_SjzdBaoJi::BaoJi:
            return {GlobalFun::getConsStr(kTextBaoJi), gamedata::ColorType::Purple};
        case g_SjzdBaoJi::DaBaoJi:
            return {GlobalFun::getConsStr(kTextDaBaoJi), gamedata::ColorType::Purple};
        case g_SjzdBaoJi::XinYun:
            return {GlobalFun::getConsStr(kTextXinYun), gamedata::ColorType::Orange};
        default:
            return {"", gamedata::ColorType::White};
    }
}

void FightEndSJZDWinUI::addEvaluation(const std::string& text, int colour) {
    // The cell sets the text and the colour is then put straight on the label, found under the
    // cell panel as "//Panel_Container/label_pingjia". The lookup is optional: a layout without
    // that label keeps its colour and nothing fails. The lose window shares this method.
    addCell<FightEndPingJiaUI>("label_pingjia", text);
    if (auto* label = layoutBinder().maybe<engine::ui::Text>("//" + cellPanel() + "/label_pingjia")) {
        label->setTextColor(FightEndCells::qualityColour(colour));
    }
}

void FightEndSJZDWinUI::addAmount(const std::string& node, const pkt::SC_Sjzd_BattleEnd& reply,
                                  std::int64_t kind) {
    // Entries are indexed by kind: a later entry of the same kind stands for it.
    const pkt::FightEndEnc* entry = nullptr;
    // There is no break after a match, so the last one wins and amounts are not summed: two
    // entries of one kind with 5 and 8 show 8, not 13.
    for (const pkt::FightEndEnc& enc : reply.enclist) {
        if (enc.enctype == kind) {
            entry = &enc;
        }
    }
    // A missing kind is logged and the cell is still added with the amount 0, so both money nodes
    // are filled whatever the reply holds.
    if (entry == nullptr) {
        engine::log::error("FightEndSJZDWinUI: the battle end holds no reward of kind {}", kind);
    }
    const FightEndCells::Crit crit = FightEndCells::critOf(entry != nullptr ? entry->baoji : std::uint8_t{0});
    addCell<FightEndGainMoneyUI>(node, money(kind), std::to_string(entry != nullptr ? entry->num : 0U),
                                 std::nullopt, crit.text, crit.colour);
}

void FightEndSJZDWinUI::initView() {
    const std::optional<pkt::SC_Sjzd_BattleEnd>& stored = ShenJZD::getBattleInfo();
    const std::optional<OldTowerFloor> oldTower = FightEndServices::get().oldTowerFloor();
    // An old tower floor: its rewards and its group's win condition (the floor fought is the one before
    // the next).
    const bool floor = oldTower && oldTower->win.has_value();
    if (!stored && !floor) {
        engine::log::error("FightEndSJZDWinUI: opened without the battle end");
    }
    // For an old floor the stored battle end is left out even if there is one, so rewards of
    // another fight cannot mix with the floor's.
    pkt::SC_Sjzd_BattleEnd reply =
        floor ? pkt::SC_Sjzd_BattleEnd{} : stored.value_or(pkt::SC_Sjzd_BattleEnd{});
    std::string condition = ShenJZD::winTypeTitle();
    if (floor) {
        reply.enclist = *oldTower->win;
        // currentFloor is the next floor to fight: 8 gives the title of floor 7. Values 0 and 1
        // both give 1, which also keeps the unsigned subtraction from wrapping round.
        const std::uint32_t next = oldTower->currentFloor;
        condition = FightEndServices::get().towerWinTitle(next > 1 ? next - 1 : 1);
    }
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    addEvaluation(GlobalFun::getConsStr(kTextTowerWin, condition), kEvaluationWin);
    addAmount("ProjectNode_Money_1", reply, MoneyType::wm);
    addAmount("ProjectNode_Money_2", reply, MoneyType::bind);
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndSJZDWinUI::getFightResult() const {
    return eFightResult::FR_ShengLi;
}

// The lose window inherits this tap, so both outcomes end with the same event.
void FightEndSJZDWinUI::onCloseTap() {
    closeStopAndSend(EVT::SJZD_FIGHTENDOVER);
}

void FightEndSJZDLoseUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addEvaluation(GlobalFun::getConsStr(kTextTowerLose, std::string()), kEvaluationLose);
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndSJZDLoseUI::getFightResult() const {
    return eFightResult::FR_Shibai;
}

// --- Guild boss ---

void FightEndLegionBossUI::initView() {
    const std::optional<pkt::SC_LegionBoss_Fight>& fight = FightEndServices::get().legionBossFight();
    if (!fight) {
        engine::log::error("FightEndLegionBossUI: opened without the boss fight's reply");
    }
    // Rounded up, so 1234.2 becomes 1235 and a hit below one point still counts as 1. Without a
    // reply the damage is 0.
    const double damage = fight ? std::ceil(fight->dechp) : 0;
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img", titleImage(kTitle));
    addCell<FightEndGainMoneyUI>("ProjectNode_hurt", titled(kDamageTitle), GlobalFun::GetWan(damage));
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

// One neutral grade, since the dispatch opens this window for won and lost fights alike.
int FightEndLegionBossUI::getFightResult() const {
    return eFightResult::FR_FightOver;
}

// --- Team battle ---

FightEndDragonRewardUI::Info FightEndDragonResultUI::rewardInfo(const pkt::SC_TeamBattleInfo& battle) {
    // The gains are total minus base, taken as signed ints. With a base of 100, a total of 120 and
    // a buff of 20, the window shows 100 and "+20" with 20% beside it. The percentage is only
    // printed and plays no part in the sum.
    const int honourGain = int{battle.alllwry} - int{battle.baselwry};
    const int pointsGain = int{battle.alllwjf} - int{battle.baselwjf};
    FightEndDragonRewardUI::Info info;
    info.jifen = battle.baselwjf;
    info.rongyu = battle.baselwry;
    info.jifenAdd = fmt::format("+{}（奖励加成：{}%)", pointsGain, battle.expbuff);
    info.rongyuAdd = fmt::format("+{}（奖励加成：{}%)", honourGain, battle.expbuff);
    return info;
}

void FightEndDragonResultUI::initView() {
    const std::optional<Dragonlegend::BattleResult> battle = Dragonlegend::lastBattle();
    if (!battle) {
        engine::log::error("FightEndDragonResultUI: opened without a team battle");
    }
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndDragonMvpUI>("Panel_Mvp", Dragonlegend::lastBattleMvps());
    addCell<FightEndDragonRewardUI>("Panel_Reward",
                                    rewardInfo(battle ? battle->info : pkt::SC_TeamBattleInfo{}));
    addCell<FightEndDragonFanbeiUI>("Text_fanbei");
    addCell<FightEndDragonLeftUI>("Panel_Left", Dragonlegend::attacksLeft());
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}

int FightEndDragonResultUI::getFightResult() const {
    // The winner is a side number: 1 means the player lost, 2 that the player won. Any other
    // value, including the 0 used when no battle is stored, is logged and graded as a win.
    const std::optional<Dragonlegend::BattleResult> battle = Dragonlegend::lastBattle();
    const int winner = battle ? battle->win : 0;
    if (winner == 1) {
        return eFightResult::FR_Shibai;
    }
    if (winner != 2) {
        // A last round won by neither side: the detail window has already called it the player's win.
        engine::log::info("team battle: winner side {}; shown as the player's win", winner);
    }
    return eFightResult::FR_ShengLi;
}

void FightEndDragonResultUI::onCloseTap() {
    // Nothing of the window is used after close(): the event goes out through a static call that
    // needs no member.
    close();
    EventManager::sendEvent(EVT::DRAGON_GAME_OVER);
}
