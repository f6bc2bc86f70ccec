#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

// The world boss's main window `WorldBossUI` (`UI_WorldBoss`): the boss with its hit points, the revival
// countdown, the attempts and the own rankings while the activity is open, the top list while it is closed,
// and the buttons to every other world-boss window. Opened only by the info reply.
class WorldBossUI : public GameUI {
  public:
    static constexpr const char* kLayout = "worldBossLayer";

    // The camp's honour title, one character a line; empty outside camps 1-4.
    static std::string campTitle(int camp);

    void onShow(const UIArgs& args) override;
    void updateUI();
    void updateOverLayer();
    void updateTop4();
    void onRankButton();
    void onBuyTimes();

  private:
    struct TopRow {
        engine::ui::Text* name = nullptr;
        engine::ui::Text* value = nullptr;
        engine::ui::Text* caption = nullptr;
    };
    struct OverRow {
        engine::ui::Text* name = nullptr;
        engine::ui::Text* value = nullptr;
    };
    struct Widgets {
        engine::Node* open = nullptr;
        engine::Node* closed = nullptr;
        engine::ui::ImageView* boss = nullptr;
        engine::ui::ImageView* closedBoss = nullptr;
        engine::ui::Text* closedName = nullptr;
        engine::ui::Text* name = nullptr;
        engine::Node* nameBg = nullptr;
        engine::ui::Text* life = nullptr;
        engine::Node* lifeTag = nullptr;
        engine::ui::LoadingBar* lifeBar = nullptr;
        engine::Node* lifeBarBg = nullptr;
        engine::Node* fightAni = nullptr;
        engine::Node* killMark = nullptr;
        engine::Node* nextTips = nullptr;
        engine::ui::Text* nextTime = nullptr;
        engine::ui::Text* lastBlow = nullptr;
        engine::ui::Text* count = nullptr;
        engine::ui::Text* countAdd = nullptr;
        std::array<engine::Node*, 4> rankPanels{};
        engine::ui::Text* rankTitle = nullptr;
        engine::ui::Text* honour = nullptr;
        engine::ui::Text* damage = nullptr;
        engine::ui::Text* guildPlace = nullptr;
        engine::Node* top4 = nullptr;
        std::array<TopRow, 5> topRows{};
        std::array<OverRow, 4> overRows{};
        engine::Node* rewardRed = nullptr;
    };

    void build() override;
    void teardown() override;
    void drawOpenView();
    void registLabels();

    Widgets w_;
};
