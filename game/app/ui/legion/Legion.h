#pragma once

// The guild (its windows, state, war, dungeon and boss); this header is all the rest of the client may use
// of it.

#include "app/public/LegionPacket.h"
#include "app/public/legionBossPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/RulesFrameUI.h"

#include "engine/ui/ListView.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace legionBossStateEnum {
inline constexpr int NoOpen = 0;
inline constexpr int CanNotFight = 1;
inline constexpr int CanFight = 2;
inline constexpr int AdditionFight = 3;
inline constexpr int ActiviteEnd = 4;
}  // namespace legionBossStateEnum

// What the last started attack reported.
struct LegionDgnAttack {
    std::int64_t hurt = 0;
    std::int64_t gx = 0;
    int islastatk = 0;
};

// Keys of the guild's rules texts.
enum class LegionHelpType : int { LEG = 1, SFC = 2, DGN = 3 };

using LegionHelpSection = RulesSection;

// The guild rules window `LegionHelp` (`UI_LegionHelp`): the rules texts of one `LegionHelpType`.
class LegionHelp : public RulesFrameUI {
  public:
    using Args = LegionHelpType;

    void init(const UIArgs& args) override;
    LegionHelpType type() const { return type_; }

  protected:
    // The guild's of its type.
    std::vector<RulesSection> sections() const override;

  private:
    LegionHelpType type_ = LegionHelpType::LEG;
};

// The guild state as the rest of the client reads and feeds it.
namespace legion {

bool isHaveLegion();
std::uint32_t getLv();
std::string getName();
std::int64_t getCurLvMemCnt();
void openLegionUI();
// The guild shop's new-goods and new-outfits marks, and the touch that clears the first.
bool getShopXinShi();
bool getShopShiZhuang();
void setIsTouchedShop();
// What one sacrifice kind adds: progress, guild experience, contribution.
std::int64_t getSfcAddPro(std::int64_t kind);
std::int64_t getSfcAddExp(std::int64_t kind);
std::int64_t getSfcAddGX(std::int64_t kind);
// The sacrifice boxes opened and the rewards collected, from the server's player state.
void setOpendBoxList(std::vector<std::int64_t> boxes);
void setRewardData(const std::vector<std::int64_t>& collected);
// The dungeon's attack under way and its report; the war's last fight; the boss's time state and fight.
std::optional<std::int64_t> getAttackDgnID();
const std::optional<LegionDgnAttack>& getCurAtkCompleteData();
bool hasLastWarFight();
int getLegionBossState();
const std::optional<pkt::SC_LegionBoss_Fight>& getBossFightData();

}  // namespace legion

// The arguments of the guild windows that the guild state and the guild messages open. Kept apart from the
// windows so that no data file includes a window; each window takes its struct as `using Args = ...`.

// A city of the guild war: the own or an enemy guild's towers, sorted by tower type, with the scores and
// attack counts the reply carries.
struct LegionCityInfo {
    std::vector<pkt::FactionPvpCityDefenseInfo> info;
    std::uint32_t factionscore = 0;
    std::uint32_t selftotalscore = 0;
    std::uint32_t selfdailyscore = 0;
    std::uint8_t battletimes = 0;
    std::uint8_t buybattletimes = 0;
};

// UI_LegionBattleCity: the sign-up panel (only from the entrance) and the city shown, own or enemy.
struct LegionBattleCityArgs {
    bool showSignUp = false;
    std::optional<LegionCityInfo> city;
};

// An enemy defender with its place (from 1) in the reply, which a fight request names.
struct LegionDefender {
    pkt::FactionPvpFormationInfo record;
    std::size_t index = 0;
};

// UI_LegionBattleAtkHero and LEGION_REFRESH_TOWER: an enemy tower's defence and defenders.
struct LegionEnemyTower {
    std::uint8_t bulidingtype = 0;
    std::uint32_t def = 0;
    std::vector<LegionDefender> formation;
};

// UI_LegionBattleInfo and LEGION_REFRESH_ATK_INFO: one of the three war-information replies.
using LegionBattleInfoReply =
    std::variant<pkt::SC_FactionPvp_GetBattleAttackInfo, pkt::SC_FactionPvp_GetBattleDefenseInfo,
                 pkt::SC_FactionPvp_GetFactionMemScore>;

// UI_LegionBattleRank and LEGION_REFRESH_RANK_INFO: a ranking reply marked with its `LegionRankKind`.
struct LegionRankArgs {
    std::variant<pkt::SC_FactionPvp_GetFactionSort, pkt::SC_FactionPvp_GetMemSort> reply;
    std::uint8_t dataType = 0;
};

// UI_LegionBattleFightEnd takes `LegionFightEndArgs` (app/ui/fightend/Fightend.h).

// The other windows take the reply itself:
// UI_LegionBattleDisHero, UI_LegionBattleCityDef: pkt::SC_FactionPvp_GetFormation (the city-defence view
//     without the empty slots);
// UI_LegionBattleDetailInfo: pkt::SC_FactionPvp_GetBattleAttackDetailInfo;
// UI_LegionBattleBattleEnd: pkt::SC_FactionPvp_GetFactionDailyBattleInfo;
// UI_LegionSkillStudy: pkt::SC_FactionGetSkillInfoRet;
// UI_LegionHelp: LegionHelpType (LegionActor.h); UI_ChangeManifesto: the `ManifestoType` value
// (std::uint8_t). UI_LegionBattleMain, UI_LegionBattleMessage, UI_LegionBattleAward, UI_LegionRanking and the
// hub windows open without arguments and read the guild state.

HG_WINDOW_ARGS(UI_LegionHelp, LegionHelp::Args);
HG_WINDOW_ARGS(UI_LegionBattleAtkHero, LegionEnemyTower);
HG_WINDOW_ARGS(UI_LegionBattleCity, LegionBattleCityArgs);
HG_WINDOW_ARGS(UI_LegionBattleInfo, LegionBattleInfoReply);
HG_WINDOW_ARGS(UI_LegionBattleRank, LegionRankArgs);
