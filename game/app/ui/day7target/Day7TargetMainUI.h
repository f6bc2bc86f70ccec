#pragma once

#include "app/public/WeekTargetPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/day7target/Day7TargetEvents.h"
#include "app/ui/day7target/Day7target.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The week target window `Day7TargetMainUI` (`UI_DAT7TARGET_MAINUI`, argument the kind): the event's period
// and countdown, the first-placed player, the player's value against three target boxes, the rank bands with
// their rewards, and the ranking with the player's own rank. It asks for the ranking every 30 s while the
// event runs, never in the display period.
class Day7TargetMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "day7Target_MainUI.csb";
    static constexpr double kRefreshSeconds = 30;
    static constexpr std::size_t kBoxes = 3;

    // The bar's percent for a value against the three thresholds, the markers at 0, 1/3, 2/3 and the end.
    static float barPercent(std::int64_t value, const std::array<std::int64_t, kBoxes>& thresholds);
    // "第2名" for bands 1 to 3, "第4-10名" for the others.
    static std::string bandText(std::size_t band, std::int64_t minlevel, std::int64_t maxlevel);
    static constexpr float kModelScale = 0.75F;
    static constexpr float kBandIconGap = 5;

    // What a ranking row shows for its value: the caption (empty for stage kinds) and the value.
    struct ValueText {
        std::string caption;
        std::string value;
    };
    static ValueText rankValueText(std::int64_t kind, const std::string& rankTips, std::int64_t value);

    using Args = Day7TargetMainArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void selectTab(int tab);
    void touchBox(std::size_t position);
    int boxState(std::size_t position) const {
        return position >= 1 && position <= kBoxes ? boxes_[position - 1] : 0;
    }
    std::string caption() const { return widgets_->caption->getString(); }
    std::string ownRank() const { return widgets_->ownRank->getString(); }
    float shownPercent() const { return widgets_->bar->getPercent(); }
    // The ranking rows and band rows in view, top first, as drawn.
    struct ShownRank {
        std::string place;
        std::string name;
        std::string caption;
        std::string value;
        std::string artifact;
        bool avatarFrame = false;
    };
    std::vector<ShownRank> shownRanks() const;
    struct ShownBand {
        std::string text;
        std::size_t icons = 0;
        float innerWidth = 0;
    };
    std::vector<ShownBand> shownBands() const;
    bool firstShown() const { return widgets_->first->isVisible(); }
    bool strongestShown() const { return widgets_->strongest->isVisible(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::ui::Text> tips;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> first;
        WidgetRef<engine::ui::Text> firstName;
        WidgetRef<engine::ui::ImageView> firstModel;
        WidgetRef<engine::Node> strongest;
        WidgetRef<engine::Node> silhouette;
        WidgetRef<engine::Node> targets;
        WidgetRef<engine::Node> ranking;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> under;
        WidgetRef<engine::Node> bands;
        WidgetRef<engine::Node> bandModel;
        WidgetRef<engine::Node> bandItem;
        WidgetRef<engine::Node> rankModel;
        WidgetRef<engine::Node> noRank;
        WidgetRef<engine::ui::Text> ownRank;
        WidgetRef<engine::ui::Text> ownValue;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
        std::array<WidgetRef<engine::ui::ImageView>, kBoxes> boxImages;
        std::array<WidgetRef<engine::ui::Text>, kBoxes> boxLabels;
    };
    void build() override;
    void teardown() override;
    void onRanking(const evt::DAY7TARGET_UPDATEUI& ranking);
    void onBox(const evt::DAY7TARGET_GETREWARDSUCC& opened);
    void drawTop();
    void drawTargets();
    void drawRanking();

    struct BandCell {
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::ui::ScrollView> strip;
        std::size_t icons = 0;
    };
    struct RankCell {
        WidgetRef<engine::ui::Text> place;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> headBg;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> headFrame;
        WidgetRef<engine::ui::ImageView> avatarFrame;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> artifact;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> value;
    };
    static std::shared_ptr<BandCell> bindBand(WidgetBinder& parts);
    void drawBand(BandCell& cell, std::size_t index);
    static std::shared_ptr<RankCell> bindRank(WidgetBinder& parts);
    void drawRank(RankCell& cell, std::size_t index);

    std::int64_t kind_ = 1;
    int tab_ = 1;
    std::optional<pkt::SC_WeekTargetRank> reply_;
    std::array<int, kBoxes> boxes_{};
    double clock_ = 0;
    bool targetsDrawn_ = false;
    std::optional<Widgets> widgets_;
    // The first-placed player and model last drawn, so the countdown's redraw leaves the picture alone.
    std::string firstShownId_;
    ClonedRows<BandCell> bands_;
    ClonedRows<RankCell> ranks_;
};
