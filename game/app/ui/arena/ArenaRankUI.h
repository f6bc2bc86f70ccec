#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// The arena ranking `ArenaRankUI` (`UI_ArenaRankUI`, no arguments): the server's ranking with each player's
// rank reward and a lineup button per row, and the player's own rank and reward. It asks for the ranking once
// per opening and redraws on every ranking reply.
class ArenaRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_ArenaRankingListLayer.csb";

    void init(const UIArgs& args) override;
    void onUpdateInfo();

    engine::ui::TableView* table() const { return rows_.view().get(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> info;
        WidgetRef<engine::ui::Widget> model;
    };
    struct Row {
        WidgetRef<engine::ui::ImageView> knight;
        WidgetRef<engine::ui::ImageView> colour;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::TextBMFont> rank;
        WidgetRef<engine::Node> podium;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        // Prestige, refining stones and money.
        std::array<WidgetRef<engine::ui::Text>, 3> rewards;
        // What the rewards read in the model, shown again for a player without a reward.
        std::array<std::string, 3> unrewarded{};
        std::string guid{};
    };
    void build() override;
    void setInfo();
    void drawRow(Row& row, const ArenaRankEntry& entry);

    std::optional<Widgets> widgets_;
    ClonedRows<Row> rows_;
};

// The best-rank cue `ArenaUpCueUI` (`UI_ArenaUpCueUI`): the new best rank, the places gained and the coupons
// for it. It rises into view and, once there, a touch sends it down and closes it; closing drops the stored
// cue, so it shows once.
class ArenaUpCueUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_BreakAwardLayer.csb";
    static constexpr double kMoveSeconds = 0.3;

    void init(const UIArgs& args) override;
    void showInfo(const evt::ARENA_UPCUE& cue);
    // The entry movement has ended: a touch closes the cue.
    bool entered() const { return entered_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::Widget> panel;
    };
    void build() override;
    void teardown() override;
    void leave();

    std::optional<Widgets> widgets_;
    bool entered_ = false;
    bool leaving_ = false;
};
