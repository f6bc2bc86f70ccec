#pragma once

// The checkpoint info panel `CheckpointInfoUI` (`UI_CHECKPOINT_INFO`), opened with the checkpoint record
// (`Args`, the pkt::S2C_GetCheckPointInfo itself) of a main-line or elite checkpoint: what a fight costs and
// gives, and the challenge, attempt purchase and sweep. The record is read again from the chapter data pool
// on every redraw, because a purchase reply updates the pool's copy, not the one the panel was opened with.

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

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

    // The record is the arguments, so that the jump table opens the panel without naming it.
    using Args = pkt::S2C_GetCheckPointInfo;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The guide's finger hint.
    engine::ui::Button* getChallengeBtn() const { return widgets_->challenge; }

    // The attempts label and the sweep button.
    void updateAttackTime();

    // Values the panel draws; public for the trust steps and the tests.
    std::int64_t attemptsLeft() const;
    std::int64_t sweepCount() const;

  private:
    struct Drop {
        WidgetRef<engine::ui::ImageView> slot;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> border;
        WidgetRef<engine::ui::Text> count;
    };
    struct Widgets {
        WidgetRef<engine::Node> bg;
        WidgetRef<engine::ui::Text> name;
        std::array<WidgetRef<engine::Node>, 3> stars;
        WidgetRef<engine::ui::Widget> figure;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::ui::Text> describe;
        WidgetRef<engine::Node> activityNote;
        WidgetRef<engine::ui::Text> stamina;
        WidgetRef<engine::ui::Text> experience;
        WidgetRef<engine::ui::Text> silver;
        WidgetRef<engine::ui::Text> privilegeExperience;
        WidgetRef<engine::ui::Text> privilegeSilver;
        WidgetRef<engine::ui::Button> challenge;
        WidgetRef<engine::ui::Button> sweep;
        WidgetRef<engine::ui::TextBMFont> sweepLabel;
        // The sweep question.
        WidgetRef<engine::ui::Widget> question;
        WidgetRef<engine::Node> tick;
        std::array<Drop, 5> drops;
    };

    void build() override;
    void bindWidgets(WidgetBinder& binder);
    const pkt::S2C_GetCheckPointInfo& record() const;
    void drawHead();
    void drawDrops();
    void drawGains();
    void bindSweep(WidgetBinder& binder);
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
    // Trust mode ends here: the tip, both switches off, the trust window and the panel closed.
    void endTrust(const char* tip);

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

    std::optional<Widgets> widgets_;
};
