#pragma once

// The checkpoint info panel `CheckpointInfoUI` (`UI_CHECKPOINT_INFO`), opened with the checkpoint record
// (pkt::S2C_GetCheckPointInfo) of a main-line or elite checkpoint: what a fight costs and gives, and the
// challenge, attempt purchase and sweep. The record is read again from the chapter data pool on every
// redraw, because a purchase reply updates the pool's copy, not the one the panel was opened with.

#include "app/public/CommonPacketCarnival.h"
#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/ChapterEvents.h"
#include "app/ui/GameUI.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>

class CheckpointInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_checkpoint_info.csb";
    static constexpr const char* kNeedThreeStars = "英雄，达到3星才可以扫荡哦！";
    static constexpr const char* kDropCountError = "普通副本，掉落数量固定 min = max";
    static constexpr const char* kTrustBagFull = "Vashtor，背包已满无法自动托管。";
    static constexpr int kMaxSweeps = 10;
    static constexpr int kSweepFunction = 12;
    static constexpr double kCentreX = 300;
    static constexpr double kAutoChallengeDelay = 3;

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

    // The guide's finger hint.
    engine::ui::Button* getChallengeBtn() const { return challengeBtn; }

    // The attempts label and the sweep button.
    void updateAttackTime();

    // Values the panel draws; public for the trust steps and the tests.
    std::int64_t attemptsLeft() const;
    std::int64_t sweepCount() const;

  private:
    const pkt::S2C_GetCheckPointInfo& record() const;
    void drawHead();
    void drawDrops();
    void drawGains();
    void bindSweep();
    void setSweepLabel(std::int64_t count, bool noAttempt);
    void hideSweep();

    void onChallenge();
    void onSweepButton();
    void startSweep();
    void buyForChallenge();
    // False when the sweep form ends without a purchase offer being accepted.
    void buyForSweep();
    void offerPurchase(std::int64_t most, bool checkDiamondsFirst);
    void openVipDialog(std::int64_t vipLevel, std::int64_t count);

    void autoChallengeByTrust();

    void onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed);
    void onProperty(const evt::UPDATE_PRO& changed);
    void onFlags(const evt::CLEANUPEX_FLAG& flags);

    pkt::S2C_GetCheckPointInfo checkpointInfo;
    const gamedata::DupCheckPointRow* row_ = nullptr;
    int IsCheck = 0;
    int IsAutoSela = 0;
    int beiyongIs = 0;
    bool isShow = true;
    bool popped_ = false;

    engine::Node* bg_ = nullptr;
    engine::ui::Text* timesLabel_ = nullptr;
    engine::ui::Button* challengeBtn = nullptr;
    engine::ui::Button* sweepBtn_ = nullptr;
    engine::Node* sweepLabel_ = nullptr;
    engine::Node* question_ = nullptr;
    engine::Node* tickMark_ = nullptr;
};
