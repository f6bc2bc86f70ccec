#pragma once

#include "app/ui/GameUI/WidgetRef.h"

// The money tree page (`Mammon`, "摇钱树") and the dialog behind its treasure bowl (`MammonDialog`): up to
// three worships a day with a cooldown between two, and an accumulated reward claimable once after six
// worships. The server's record (`S2C_GetMammonData`) is kept for the run.

#include "app/public/MammonPacket.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Seconds between two worships; the server counts the same.
inline constexpr std::int64_t g_MammonWorshipInterval = 1800;

const std::optional<pkt::S2C_GetMammonData>& getMammonData();
void Mammon_checkShowRedPoint();

namespace MammonRules {
inline constexpr std::uint32_t kDaily = 3;
inline constexpr std::uint32_t kTotalForReward = 6;
// The bubble, bowl and dialog text of a record.
std::string dialogText(const pkt::S2C_GetMammonData& record);
// The page's tip at the server time `now`.
bool tipOn(const pkt::S2C_GetMammonData& record, std::int64_t now);
bool rewardWaiting(const pkt::S2C_GetMammonData& record);
}  // namespace MammonRules

class MammonDialog : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_CaiShenDialog";

    void init();
    void show(const pkt::S2C_GetMammonData& record, const std::string& text, std::function<void()> claim);
    engine::ui::Button* claimButton() const { return widgets_ ? widgets_->claim.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::Node> reward;
    };
    std::optional<Widgets> widgets_;
    std::function<void()> onClaim_;
};

class Mammon : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityCaishen";

    void build();
    void onExit() override;
    void cleanup() override;
    void onCleanup();
    void showAnimation();
    std::string getDialogStr() const;
    void dialogBoardAction();
    void calcCountdown();
    void startCountdownUpdate();
    void stopCountdownUpdate();
    void starCalcRedPointTime();
    void countdownUpdate(double elapsed);
    void showDialogLayer();
    void updateJbpBtn();
    void updateYcsBtn();
    void updateCoinImage();
    void updateUI();
    void showCurYCSReward(const std::vector<pkt::MammonRewardItem>& rewards);
    void startYCS();
    void getReward();
    void getMammonInfo();
    void worship();

    double countdown() const { return countdown_; }
    bool counting() const { return update_ != 0; }
    MammonDialog* dialog() const { return dialog_; }
    engine::ui::Button* worshipButton() const { return widgets_ ? widgets_->go.get() : nullptr; }
    engine::ui::Button* bowlButton() const { return widgets_ ? widgets_->bowl.get() : nullptr; }
    engine::ui::Text* countLabel() const { return widgets_ ? widgets_->has.get() : nullptr; }
    engine::ui::Text* bubbleText() const { return widgets_ ? widgets_->tips.get() : nullptr; }
    engine::ui::Text* cooldownLabel() const { return widgets_ ? widgets_->next.get() : nullptr; }
    engine::ui::ImageView* coinImage() const { return widgets_ ? widgets_->coin.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> has;
        WidgetRef<engine::ui::Text> jubaopen;
        WidgetRef<engine::ui::Text> tips;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> next;
        WidgetRef<engine::ui::Button> bowl;
        WidgetRef<engine::ui::Button> go;
        WidgetRef<engine::ui::ImageView> coin;
        WidgetRef<engine::Node> armature;
    };
    std::optional<Widgets> widgets_;
    void setWorshipUsable(bool usable);

    double countdown_ = 0;
    engine::Scheduler::Handle update_ = 0;
    MammonDialog* dialog_ = nullptr;
};

namespace MammonPage {
Mammon* instance();
// The red-mark timer's handle, 0 when none is set.
int redPointTimer();
}  // namespace MammonPage
