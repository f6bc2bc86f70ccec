#pragma once

// The hero atlas (`NewHandBookData`, reached through `g_getNewHandBookData`): which heroes and hidden weapons
// the player ever obtained, the heroes of each camp grouped by quality and marked collected, the collected
// count per camp and quality, and the one-time collection reward of each camp and quality. The server owns
// the records and the reward state; this keeps the client's copy from the first call until the main scene is
// left.

#include "app/public/HandBookPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/handbook/HandBookTables.h"
#include "app/ui/handbook/Handbook.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Camps: the `faction` of a hero (0: no camp, outside the atlas).
namespace CampType {
inline constexpr std::int64_t ShanLiang = 1;
inline constexpr std::int64_t XieE = 2;
inline constexpr std::int64_t ShouLing = 3;
inline constexpr std::int64_t ZhongLi = 4;
}  // namespace CampType

// The qualities the atlas shows: green to red.
inline constexpr std::array<std::int64_t, 5> kAtlasColours{2, 3, 4, 5, 6};
inline constexpr std::array<std::int64_t, 4> kAtlasCamps{1, 2, 3, 4};

// A hero of the atlas: its `partnerbase` row and whether it was ever obtained.
struct AtlasEntry {
    std::shared_ptr<gamedata::PartnerBaseRow> row;
    bool isActive = false;
};
using AtlasEntries = std::map<std::int64_t, AtlasEntry>;

struct AtlasRewardState {
    // The collected count the reward needs.
    std::int64_t count = 0;
    bool Receive = false;
};

// `getHandBookInfo` of a camp and quality, one field per key.
struct AtlasInfo {
    std::int64_t cnt = 0;
    std::int64_t havecnt = 0;
    const AtlasEntries* partners = nullptr;  // never null
    // Nothing before the reward list has the pair.
    std::optional<bool> isreward;
    std::optional<std::int64_t> need;
    bool canCollect = false;
    // Collected over need, in percent; may pass 100. Nothing without a need above 0.
    std::optional<double> havePro;
    std::string haveProText;
};

class NewHandBookData {
  public:
    NewHandBookData();

    // Builds the atlas from the hero table and the hero record; every count afresh.
    void initGroup();
    AtlasInfo getHandBookInfo(std::int64_t camp, std::int64_t color) const;
    // One newly obtained hero; false for a hero outside the atlas (no camp, not shown), which changes
    // nothing.
    bool sycnHandBookByOne(const gamedata::PartnerBaseRow& row);
    void RecvRecordData(std::uint32_t kind, const std::vector<std::uint32_t>& ids);
    const std::set<std::int64_t>& GetRecordData(std::uint32_t kind) const;
    void setRewardInfo(const std::vector<pkt::HandBookPartnerRewardRecord>& records);
    void sycnRewardInfo(const pkt::S2C_GetHandBookPartnerReward& reply);
    std::vector<gamedata::RewardEntry> getRewardConfig(std::int64_t camp, std::int64_t color) const;
    // Sends the claim with the count the reward state names; the reward window checks the conditions.
    void getReward(std::int64_t camp, std::int64_t color) const;
    bool checkOneColorByFaction(std::int64_t camp, std::int64_t color) const;
    bool checkOneFaction(std::int64_t camp) const;
    // Lights or clears the atlas red point (`UI_HandBookSelectUI`).
    void checkRedPoint() const;

    const std::map<std::int64_t, std::map<std::int64_t, AtlasEntries>>& GroupDataOfCollate() const {
        return collate_;
    }
    const std::optional<std::map<std::int64_t, std::map<std::int64_t, AtlasRewardState>>>& rewardInfo()
        const {
        return rewardInfo_;
    }

  private:
    std::map<std::int64_t, std::vector<std::shared_ptr<gamedata::PartnerBaseRow>>> original_;
    std::map<std::int64_t, std::map<std::int64_t, AtlasEntries>> collate_;
    std::set<std::int64_t> record_;
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> recordNum_;
    std::map<std::uint32_t, std::set<std::int64_t>> data_;
    std::optional<std::map<std::int64_t, std::map<std::int64_t, AtlasRewardState>>> rewardInfo_;
    std::map<std::int64_t, HandBookCampRewards> rewardCfg_;
};

// The atlas, made (empty, with the tables loaded and the atlas built) on the first call.
NewHandBookData& g_getNewHandBookData();
// Drops it; the next call makes a new, empty one.
void g_clearNewHandBookData();
bool g_hasNewHandBookData();
