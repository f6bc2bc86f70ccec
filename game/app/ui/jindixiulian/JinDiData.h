#pragma once

// The forbidden-land training (`JinDiData`): the six lands of the viewed player (the own or a friend's), the
// open land's detail, the daily help and extra-reward counters, the heroes away training, the one-key
// selections and plans, the rewards being collected and the countdowns of the map and state windows. The land
// list, `totaltime` and the countdowns go at the main scene's exit; the rest waits for the next account.

#include "app/public/CommonPacketCore.h"
#include "app/public/JinDiPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/jindixiulian/Jindixiulian.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace JinDiData {

inline constexpr std::int64_t kLandsFunction = 20;

// What the suppression reward window shows: the coupons earned and the owner of the lands helped.
struct AssistReward {
    std::uint32_t unbind = 0;
    std::string playerName{};
};
inline constexpr int kLandCount = 6;

// --- Land list and art (an index is a land id, 1 to the land count) ---
void setCurJinData(const pkt::SC_OpenJdxl& reply);
int getLandCnt();
std::string getLandName(int index);
std::string getLandNamePath(int index);
std::string getLandImagePath(int index);
std::string getLandBackgroundPath(int index);
std::vector<std::string> getLanWuPinPath(int index);
std::string getOpenedLandNamePath();
bool getLandIsOpenByIdx(int index);
bool getLandIsGainByIdx(int index);
// Seconds left, with the fractions the map's countdown leaves; 0 without a list or land.
double getLeftTimeByIdx(int index);
bool getLandIsBaodong(int index);
void setLanIsBaodong(int index, std::uint8_t value);
void setLandGainByID(int landId);
void setLandOpenByID(int landId);
void setLandXiuLianLefTime(int landId, double seconds);
void setLandSuoTimes(int landId, std::uint8_t count);
// Only the skill window's upgrade reply and a new land list change a land's skill level.
void setLandSkillLevel(int landId, std::uint8_t level);
std::optional<int> getNeedGainLandID();
std::string getLockTips(int index);
bool isCanCollectAll();

// One fact of a land (`getLandInfo`); nothing for an unknown key or a land not held.
using LandFact = std::variant<bool, std::int64_t, double, std::string>;
std::optional<LandFact> getLandInfo(int index, std::string_view key);

// --- Viewed player, open land and counters ---
void setIsFriend(bool value);
bool getIsFriend();
void setOnwerUID(const std::string& uid);
const std::string& getOnwerUID();
void setOwnerName(const std::string& name);
const std::string& getOwnerName();
void setOpenLandID(int landId);
int getOpenedLandID();
void setOpenLandData(const pkt::SC_OpenJdxlLand& detail);
const std::optional<pkt::SC_OpenJdxlLand>& getOpenLandData();
void setZhenYaId(int landId);
int getZhenYaId();
std::int64_t getCanHelpTimes();
void updateHelpTimes();
std::int64_t getTotalTime();
void setTotalTime(std::int64_t hours);
std::int64_t getTotalSuduanTime();
void setTotalSuduanTime(std::int64_t uses);

// --- Taken once ---
void setSelectKnightUid(const std::string& uuid);
std::optional<std::string> getSelectKnightUid();
void setIsStarting(bool value);
bool isStarting();
void setIsCollecting(bool value);
bool getIsCollecting();
void setCollectingRwdData(std::vector<gamedata::RewardRecord> rewards);
std::vector<gamedata::RewardRecord> getCollectingRwdData();
void setOneKeyResult(bool value);
bool getOneKeyResult();
void setRecvStatus(int status);
int getRecvStatus();

// --- Plans and one-key selections ---
void addSelectdPartner(int index, const bag::HeroPtr& hero);
const std::optional<std::map<int, bag::HeroPtr>>& getOneKeySelect();
void clearOneKeySelect();
void clearSameRecord(const std::string& heroUuid);
void addNewRecord(int landId, const std::string& heroUuid, std::uint8_t timeType);
void keepRecordList(std::vector<pkt::LandRecord> records);
void setRecord();

// --- Rewards, training heroes, red points, notifications ---
std::vector<gamedata::RewardRecord> setAllRewardData(const std::vector<pkt::OneReward>& rewards);
std::vector<gamedata::RewardRecord> getAllRewardData();
void setXiuLianPartnerList(std::vector<pkt::XiuLianRecord> heroes);
bool checkXiuLianPartner(const std::string& heroUuid);
bool checkXiuLianPartnerID(std::int64_t heroDefineId);
bool jdSkillIsLight();
// One value per held land: the seconds until its training ends, 0 for an idle or finished land.
std::vector<std::int64_t> getAllLandLeftTime();

// --- Countdowns ---
using CountdownEntry = std::uint64_t;
CountdownEntry RegistScheduler(std::function<void(double dt)> tick);
void unscheduleScriptEntry(CountdownEntry entry);
void unscheduleAllScriptEntry();
std::size_t countdownCount();

// --- Windows ---
void openJinDiUI();
void closeXiuLianSataeUI();
void showRewardLayer(const std::vector<gamedata::RewardRecord>& rewards);
void showTip(const std::string& text);

// --- Requests (sent from JinDiMsg.cpp, each awaiting its reply) ---
void openLandByIdx(int landId);
void openLandByIdx_forSkill(int landId);
void startXiuLian(int landId, std::uint8_t style, std::uint8_t timeType, const std::string& heroUuid);
void getPatrolReward();
void GainLandByID(int landId);
void AssistLand(int landId);
void openFriendList();
void showAllReward();
void getAllReward();
void saveRecord(std::vector<pkt::LandRecord> records);
void startOneKey(const std::vector<pkt::LandRecord>& records);
void jianTimeLand(int landId);
void JdxlSkillUpgrade(int landId);

// The main scene's exit: the land list, `totaltime` and the extra-reward uses go, every countdown stops.
void clearData();
// Everything back to the values at load (another account).
void reset();

}  // namespace JinDiData

HG_WINDOW_ARGS(UI_AssistRewardUI, JinDiData::AssistReward);
