/*
 * Declares the ranking window of a mystery game, along with the row and cell types its tables work
 * on. Either ranking is first converted to the common RankRow, so a single table and a single draw
 * method serve both. The game and the widgets are set while the window is built, and the tab
 * methods rely on both being there.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/SignInViews.h"
#include "app/ui/mystery/MysteryTypes.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MysteryGame;

// The ranking window `MysteryRankUI` (`UI_MysterRank`) of one mystery game: the reward tables of both
// rankings on tab 1, the normal ranking on tab 2 and the high ranking on tab 3.
class MysteryRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MysteryRank.csb";

    // The type chooses both the game whose lists are shown and the reward lists drawn beside the
    // places.
    struct Args {
        g_qzmztype type = g_qzmztype::SMJG;
    };
    // One entry of either ranking as the table draws it.
    struct RankRow {
        std::string name;
        std::string playerId;
        std::int64_t color = 0;
        std::int64_t icon = 0;
        std::int64_t value = 0;
        std::int64_t gsid = 0;
        std::string servername;
    };
    // Tab 3 takes the high list and any other value the normal one. The rows are copies in the
    // game's own order, so they do not change when a later reply replaces the lists.
    static std::vector<RankRow> rowsOf(const MysteryGame& game, int tab);
    // The lowest listed score: the 100th entry's when the list holds exactly 100, else 0.
    static std::int64_t lowestScore(const std::vector<RankRow>& rows);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // Takes a tab from 1 to 3. Choosing the current tab again only restores the check marks and
    // reloads nothing.
    void checkBoxEvent(int tab);
    int tab() const { return tab_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> page1;
        WidgetRef<engine::Node> page2;
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::Node> str1;
        WidgetRef<engine::Node> str2;
        WidgetRef<engine::ui::Text> scoreStr;
        WidgetRef<engine::ui::Text> tip;
        std::array<WidgetRef<engine::ui::CheckBox>, 3> tabs;
    };

    struct RewardSlot {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
    };
    // row is the strip whose width is divided among the visible slots.
    struct RewardCell {
        WidgetRef<engine::ui::Text> place;
        WidgetRef<engine::ui::Widget> row;
        std::array<RewardSlot, 4> slots;
    };
    struct RankCell {
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> headFrame;
        WidgetRef<engine::ui::Text> place;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> server;
        std::array<WidgetRef<engine::ui::Text>, 3> rewards;
    };

    void build() override;
    void setInfo();
    void setModelInfo1(RewardCell& cell, std::size_t index, int ranking);
    void setModelInfo(RankCell& cell, std::size_t index);
    void setRankInfo();

    Args args_;
    // Not owned; found by type in build, and null when no game has that type.
    MysteryGame* game_ = nullptr;
    // 0 until the first tab is chosen, then 1 to 3.
    int tab_ = 0;
    // The ranking on screen. Tab 1 leaves it untouched, so it may still hold the rows of the tab
    // shown before.
    std::vector<RankRow> shown_;
    std::optional<Widgets> widgets_;
    SignInViews::SpacedTable<RewardCell> normalTable_;
    SignInViews::SpacedTable<RewardCell> highTable_;
    SignInViews::SpacedTable<RankCell> rankTable_;
};

HG_WINDOW_ARGS(UI_MysterRank, MysteryRankUI::Args);
