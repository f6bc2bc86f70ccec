#pragma once

// The guild war's rankings (`LegionBattleRank`, `UI_LegionBattleRank`): the guild ranking, the personal
// ranking, and the brackets of the two ranking-award tables, with the own rank and score below. The window
// keeps what it fetched while open; the award tabs take their bottom bar from the ranking they belong to.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/legion/Legion.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class LegionBattleRank : public GameUI, public CheckPageHost {
  public:
    using Args = LegionRankArgs;
    static constexpr const char* kLayout = "legion_LegionBattleRank.csb";
    static constexpr int kTabs = 4;
    static constexpr std::size_t kAwardSlots = 4;

    // Text 150237 for a single rank, else 150234 with both ends.
    static std::string bracketLabel(std::int64_t min, std::int64_t max);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onFuncEvent(int index) override;

    int tab() const { return tab_; }
    void selectTab(int tab);
    void pressClose();

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::ui::Text> rankTitle;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> scoreTitle;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> tip;
        std::array<WidgetRef<engine::Node>, kTabs> pages;
        std::array<WidgetRef<engine::ui::ListView>, kTabs> lists;
    };

    void build() override;
    void onRank(const LegionRankArgs& rank);
    void show(int tab);
    void drawBottom(int tab);

    std::optional<pkt::SC_FactionPvp_GetFactionSort> guilds_;
    std::optional<pkt::SC_FactionPvp_GetMemSort> persons_;
    int tab_ = 1;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
};
