#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ranking kinds of `getLegionRank`; the kind also marks the reply for the ranking window.
namespace LegionRankKind {
inline constexpr std::uint8_t LEGION_ALL = 1;
inline constexpr std::uint8_t MEMBER_ALL = 2;
}  // namespace LegionRankKind

// The guild war's messages: one request per function, each awaiting its reply; the replies land in the
// guild war's state of LegionActor or are handed on by event.
namespace LegionBattleMsg {

void joinBattle();
void getCityDef(std::uint8_t towerType);
void getSelfCityDef();
void switchFormation(std::uint8_t towerType, const std::vector<std::string>& playerIds);
void getBatteInfo();
void getAtkCityInfo(std::uint8_t guildIndex);
void getOtherTowerInfo(std::uint8_t guildIndex, std::uint8_t towerType);
// The only road into a guild-war fight; the attacked guild and tower are remembered for a refusal.
void startFight(std::uint8_t guildIndex, std::uint8_t towerType, std::uint8_t defenderIndex);
void getLegionRank(std::uint8_t kind);
void getDestoryTower();
void getAward(std::uint8_t awardId);
void buyTimes(std::uint8_t count);
void getBatResult();
void getAtkInfo();
void getAtkDetailInfo(std::uint8_t guildIndex);
void getBatDefInfo();
void getBatMebScore();
void openMessageBoard();
void addMessage(const std::string& text);
// Type 1 pins, 0 cancels the pin.
void setMessageTop(const std::string& msgId, std::uint8_t type);

void onModuleLoad();

}  // namespace LegionBattleMsg
