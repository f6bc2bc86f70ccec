#pragma once

// The bounty window `PeakRoadMyScoreUI` (`UI_PeakRoadMyScore`, no arguments): the mobile and fixed bounty,
// the bounty missing to the next achievement, the revenge count with its purchase, an hourly countdown, and
// one page per attacker not yet avenged with the revenge challenge. Its targets are built once, when it is
// added; after a won revenge the pool closes and reopens it.

#include "app/public/SubmitArenaPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class PeakRoadMyScoreUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakroad_myScore.csb";
    static constexpr float kPictureScale = 0.6f;
    static constexpr float kPictureBottom = 50;

    void onShow(const UIArgs& args) override;

    // Attackers not yet avenged, one per attacker: the latest record, at the place of the first.
    static std::vector<pkt::SubmitArenaRecordItem> targetsOf(
        const std::vector<pkt::SubmitArenaRecordItem>& records);
    // The first achievement threshold above the total minus the total; 0 when none lies above.
    static std::int64_t missingBounty(std::int64_t total);
    // The markup of the hourly countdown at that server time.
    static std::string hourlyCountdown(std::int64_t serverTime);

    const std::vector<pkt::SubmitArenaRecordItem>& targets() const { return targets_; }
    const pkt::SubmitArenaRecordItem* selected() const { return selected_ ? &targets_[*selected_] : nullptr; }
    void selectPage(std::size_t page);
    void updateTime();
    void updateNum();

  private:
    struct Widgets {
        WidgetRef<engine::Node> wind;
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::Node> review;
        WidgetRef<engine::ui::Text> mobile;
        WidgetRef<engine::ui::Text> fixed;
        WidgetRef<engine::ui::Text> missing;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::Node> richPanel;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::Node> targetArea;
    };

    void build() override;
    void openWind();
    void revenge();

    std::optional<Widgets> widgets_;
    std::vector<pkt::SubmitArenaRecordItem> targets_;
    std::optional<std::size_t> selected_;
    engine::ui::RichText::Ptr countdownLine_;
};
