#pragma once

#include "app/public/TreasurePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/treasure/TreasureEvents.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The opponents holding a wanted fragment (`UI_TREASUREROB`): a single snatch of a player or robot, five of
// a robot, and a refresh of the list at most every kRefreshSeconds. A won snatch that gave the fragment
// closes the list for the composition window once the battle is left.
class TreasureRobUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_TreasureRobLayer";
    static constexpr std::int64_t kEnergyPerSnatch = 2;
    static constexpr int kRefreshSeconds = 5;
    static constexpr std::int64_t kTextLevel = 110211;
    static constexpr std::int64_t kTextTruceAsk = 110185;
    static constexpr std::int64_t kFiveTimesFunction = 35;
    // `PERCENT_FABAO`: the drop-chance thresholds, highest first.
    static constexpr std::array<float, 3> kChanceThresholds{0.5f, 0.2f, 0.05f};

    // The drop-chance image of a chance.
    static std::string_view chanceImage(float chance);

    void onShow(const UIArgs& args) override;
    void onHide() override;

    const std::vector<pkt::OneMulctStruct>& opponents() const { return list_; }
    // The snatch buttons of row `row` (from 1): once, or five times.
    void snatch(int row);
    void snatchFive(int row);
    void refresh();

    // Guide locators, by row from 1.
    engine::Node* getBtnFivetime(int row) const;
    engine::Node* getBtnOnetime(int row) const;
    engine::Node* getBtnMiddle(int row) const;

    void init(const UIArgs& args) override;

  private:
    struct RowWidgets {
        WidgetRef<engine::ui::Widget> robPlayer;
        WidgetRef<engine::ui::Widget> robRobot;
        WidgetRef<engine::ui::Widget> five;
    };
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> energy;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::Node> countdownImage;
        WidgetRef<engine::ui::Widget> refresh;
    };

    void build() override;
    void teardown() override;
    void onList(const evt::UPDATEDATETREASUREROB& list);
    void onBattleOver(const evt::BATTLE_OVER& over);
    void drawRows();
    void endRefresh();
    // The truce and energy checks before a fight; `fight` runs when they pass.
    void checked(int row, void (*fight)(std::uint32_t));

    std::optional<Widgets> w_;
    engine::Node::Ptr rowTemplate_;
    engine::Node::Ptr heroTemplate_;
    std::vector<pkt::OneMulctStruct> list_;
    std::vector<RowWidgets> rows_;
    std::uint32_t fragment_ = 0;
    int refreshTimer_ = 0;
};
