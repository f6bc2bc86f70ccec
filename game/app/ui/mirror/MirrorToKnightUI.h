#pragma once

#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The target window `UI_MIRROR_TO`: the definitions the source hero may become, by camp tab in the source's
// colour; touching one shows the fee, and convert opens the confirmation, whose answer sends the request.
class MirrorToKnightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_target_knight";
    static constexpr const char* kOtherCampTip = "%d级后可以复制其他阵营的英雄";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int shownCamp() const { return shownCamp_; }
    std::int64_t chosenTarget() const { return chosen_; }
    // The definitions of the shown tab, in cell order.
    const std::vector<const gamedata::PartnerBaseRow*>& shownCandidates() const { return shown_; }
    bool convertShown() const { return widgets_->convert->isVisible(); }
    bool previewShown() const { return widgets_->preview->isVisible(); }
    // The fee figures as drawn, and whether each is red.
    const engine::ui::Text& couponText() const { return *widgets_->coupon; }
    const engine::ui::Text& essenceText() const { return *widgets_->essence; }
    const engine::ui::Text& redEssenceText() const { return *widgets_->redEssence; }
    bool redEssenceShown() const { return widgets_->redPanel->isVisible(); }
    // The controls.
    void touchCamp(int camp);
    void touchCandidate(std::size_t index);
    void convert();

  private:
    struct Cell {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> mark;
    };
    struct Widgets {
        WidgetRef<engine::ui::Widget> picture;
        WidgetRef<engine::ui::Widget> convert;
        WidgetRef<engine::ui::Widget> preview;
        WidgetRef<engine::Node> fee;
        WidgetRef<engine::ui::Text> coupon;
        WidgetRef<engine::ui::Text> essence;
        WidgetRef<engine::Node> redPanel;
        WidgetRef<engine::ui::Text> redEssence;
        WidgetRef<engine::Node> talisman;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> rowModel;
        std::array<WidgetRef<engine::ui::Widget>, 4> camps;
        std::array<WidgetRef<engine::ui::Text>, 4> campTitles;
    };

    void build() override;
    void showCamp(int camp);
    engine::Node::Ptr makeRow(std::size_t r);
    void drawCell(engine::Node& panel, const gamedata::PartnerBaseRow& candidate, const std::string& name);
    void drawFee();

    std::optional<Widgets> widgets_;
    std::vector<const gamedata::PartnerBaseRow*> all_;
    std::vector<const gamedata::PartnerBaseRow*> shown_;
    std::vector<engine::Node::Ptr> rows_;
    std::vector<Cell> cells_;
    std::int64_t sourceCamp_ = 0;
    int shownCamp_ = 0;
    std::int64_t chosen_ = 0;
    std::optional<std::size_t> marked_;
};
