#pragma once

// The explore game's state (`ExploreDataPool`): the server's explore record (changed locally between replies
// as a prediction that the next record replaces), the two countdowns and their one timer, the roll result and
// the walk cursor that the board and the roll window play out, the board shop, both rankings, the roll prices
// and the red point of hub entry 1. The state lives for the run and is cleared only when the account changes.

#include "app/public/CommonPacketCore.h"
#include "app/public/MysteryPacket.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/mystery/MysteryGamePool.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreTables.h"
#include "app/ui/mystery/match/MysteryPrice.h"

#include <cstdint>
#include <optional>
#include <vector>

// The server's event codes of a roll's events.
enum class g_xdtmtype : std::uint8_t { Move = 1, Shop = 2, Enc = 3, TalkEnc = 4 };

// A shop goods with its place in the message as received (from 1), which names it in a purchase.
struct ExploreShopGoods {
    pkt::XDTMShopItem item;
    std::uint8_t pos = 0;
};

class ExploreDataPool final : public MysteryRecordPool<pkt::SC_XDTM_OpenDlg> {
  public:
    static constexpr double kHighThreshold = 1888;

    static ExploreDataPool& get();

    void setInfoData(const Info& info);
    // The record for a window's local prediction (the shop flag of a roll); the next record replaces it.
    std::optional<Info>& mutableInfo() { return info_; }

    // Board geometry.
    static const XdtmPointRow* getStepInfo(std::int64_t id);
    static std::vector<const XdtmPointRow*> getPointListByMapid(std::int64_t map);
    static std::int64_t getLastMapid();
    static const std::string* getIconByStep(std::int64_t cell);
    // N, the lap length (rows of `xdtmmap`).
    static std::int64_t cellCount();

    void saveRandomType(int mode) { mode_ = mode; }
    int getRandomType() const { return mode_; }
    std::uint32_t getCurScore() const { return gained_; }

    void receiveRandomEvent(const pkt::SC_XDTM_RanomStep& reply);
    const pkt::SC_XDTM_RanomStep& getRandomInfo() const { return roll_; }
    std::vector<pkt::OneReward> getRandomEncInfo() const;
    void startRandomMove();
    void endRandom();
    void showReward();
    void closeRewardUI();
    void fixEvent();
    bool isWalking() const { return walking_; }

    void receiveOpenShop(const pkt::SC_XDTM_OpenShop& reply);
    const std::vector<ExploreShopGoods>& getShopList() const { return shop_; }
    void receiveBuyGoods(const pkt::SC_XDTM_BuyGoods& reply);

    MysteryPrices getCost() const;

    void receiveGetReward(const pkt::SC_XDTM_RoundEnc& reply);
    bool getRewardState(std::int64_t id) const;

    // The normal ranking, then the record (which asks for it once more); the window opens on the first.
    void openRankWind() override;
    bool rankWindowWanted() const { return wantRank_; }

    void showRedPoint();
    bool getRedState();

    // MysteryGame
    int entry() const override { return Mystery::kEntryExplore; }
    g_qzmztype gameType() const override { return g_qzmztype::XDTM; }
    SortType normalSortType() const override { return SortType::XDTMScore; }
    WindowId window() const override { return eUI::UI_MysteryExplore; }
    std::string rankTitle() const override { return "mystery/tanmipaihangbang.png"; }
    std::int64_t highThreshold() const override { return static_cast<std::int64_t>(kHighThreshold); }
    void requestInfo() override;
    void sendHubRequests() override;

    void reset();

  private:
    ExploreDataPool() = default;

    bool lapRewardWaiting() const;
    void deriveHighList() override { highFromNormal(kHighThreshold); }
    void onPlayEnded() override;
    void onClaimEnded() override { showRedPoint(); }
    void sendClaimState() override;

    pkt::SC_XDTM_RanomStep roll_;
    std::size_t eventIndex_ = 1;
    std::int64_t stepCounter_ = 1;
    std::size_t toWalk_ = 0;
    int mode_ = 0;
    bool chosenStep_ = false;
    bool rewardShown_ = false;
    bool walking_ = false;
    std::uint32_t gained_ = 0;
    std::vector<ExploreShopGoods> shop_;
};
