#pragma once

// The activity pages of funds, investments and lotteries: what the devserver keeps of them, per role guid.
// The start state comes from fixtures/activity_pages.json; prices and rewards from the client's tables.

#include "devserver/StateJson.h"

#include "app/public/BeastTreasurePacket.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CopperBirdPavilionPacket.h"
#include "app/public/MiningPackets.h"

#include <nlohmann/json.hpp>

#include <functional>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct ActivityPagesRole {
    // The opening fund.
    bool fundBought = false;
    std::vector<std::uint32_t> fundBack;
    std::vector<std::uint32_t> fundReward;
    // The mining investment.
    pkt::SC_InvestInfoRet invest;
    std::optional<pkt::investItem> investWant;
    std::optional<pkt::investgoodData> investOffer;
    // The zero-price gifts (1 buyable, 0 bought) and their end.
    std::vector<std::uint8_t> zeroBuyable{1, 1, 1, 1};
    std::uint32_t zeroEnd = 0;
    // The monster treasure's key tasks.
    std::vector<pkt::TianLongXianBaoDailyTask> keyTasks;
    // Today's meals.
    std::vector<pkt::CBPRecordItem> meals{{1, 0}, {2, 0}, {3, 0}};
    // The opening level race's claimed levels.
    std::vector<std::uint32_t> raceClaimed;
};
HG_DEVSERVER_FIELDS(ActivityPagesRole, fundBought, fundBack, fundReward, invest, investWant, investOffer,
                    zeroBuyable, zeroEnd, keyTasks, meals, raceClaimed);

struct ActivityPagesState {
    // The fixture's events run only when a test opens them before the role's first use: by default the fund
    // has no buyers and the investment, the lottery, the level race and the gifts are closed, so that the
    // other roads see no more tips than before.
    bool open = false;
    bool loaded = false;
    nlohmann::json fixture;
    nlohmann::json fundBackTable;
    nlohmann::json fundRewardTable;
    // The server's buyer count of the fund; tests may set it.
    std::uint32_t fundBuyers = 0;
    std::uint8_t fundOnSale = 1;
    // The roles' VIP level; when set it is pushed at the entry to the main scene.
    std::optional<std::uint32_t> vipLevel;
    RoleEntries<ActivityPagesRole> roles;
    nlohmann::json investTable;
    nlohmann::json zeroTable;
    nlohmann::json mealTable;
    nlohmann::json raceTable;
    nlohmann::json keyTaskTable;
    // The monster treasure's jackpot and top prize, shared by every role, and the winners of the top prize.
    std::uint32_t jackpot = 0;
    std::uint32_t topPrize = 0;
    std::size_t drawsMade = 0;
    std::vector<pkt::TianLongXianBaoLog> drawLog;
    nlohmann::json investPrices;
    // The payment of the newest session's waiting recharge choice arrived: pushes S2C_InvestChargeSuc; false
    // when no choice waits.
    std::function<bool()> payInvestment;
};
HG_DEVSERVER_STATE(ActivityPagesState, "ActivityPagesState", fundBuyers, vipLevel, roles, jackpot, topPrize,
                   drawsMade, drawLog);

}  // namespace devserver
