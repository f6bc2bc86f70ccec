#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

// The world boss's main window `WorldBossUI` (`UI_WorldBoss`): the boss with its hit points, the revival
// countdown, the attempts and the own rankings while the activity is open, the top list while it is closed,
// and the buttons to every other world-boss window. Opened only by the info reply.
class WorldBossUI : public GameUI {
  public:
    static constexpr const char* kLayout = "worldBossLayer";

    // The camp's honour title, one character a line; empty outside camps 1-4.
    static std::string campTitle(int camp);

    void updateUI();
    void updateOverLayer();
    void updateTop4();
    void onRankButton();
    void onBuyTimes();

  private:
    struct TopRow {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> caption;
    };
    struct OverRow {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
    };
    struct Widgets {
        WidgetRef<engine::Node> open;
        WidgetRef<engine::Node> closed;
        WidgetRef<engine::ui::ImageView> boss;
        WidgetRef<engine::ui::ImageView> closedBoss;
        WidgetRef<engine::ui::Text> closedName;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> nameBg;
        WidgetRef<engine::ui::Text> life;
        WidgetRef<engine::Node> lifeTag;
        WidgetRef<engine::ui::LoadingBar> lifeBar;
        WidgetRef<engine::Node> lifeBarBg;
        WidgetRef<engine::Node> fightAni;
        WidgetRef<engine::Node> killMark;
        WidgetRef<engine::Node> nextTips;
        WidgetRef<engine::ui::Text> nextTime;
        WidgetRef<engine::ui::Text> lastBlow;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> countAdd;
        std::array<WidgetRef<engine::Node>, 4> rankPanels;
        WidgetRef<engine::ui::Text> rankTitle;
        WidgetRef<engine::ui::Text> honour;
        WidgetRef<engine::ui::Text> damage;
        WidgetRef<engine::ui::Text> guildPlace;
        WidgetRef<engine::Node> top4;
        std::array<TopRow, 5> topRows;
        std::array<OverRow, 4> overRows;
        WidgetRef<engine::Node> rewardRed;
    };

    void build() override;
    void teardown() override;
    void drawOpenView();

    std::optional<Widgets> w_;
};
