#pragma once

// The war map `LegionBattleMain` (`UI_LegionBattleMain`): the matched guilds' cities, the war day, the time
// left of the day's fights, the attacks left and the title bar. Opened by the war-info reply, no arguments.
// The cities are drawn once; later war-info replies only change the title bar's scores.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/legion/LegionBattleTitle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

class LegionBattleMain : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionBattleMain";
    static constexpr const char* kCityImage = "pic/dungeocity/map_icon_8.png";
    static constexpr int kTopBarStyle = 4;

    struct Point {
        float x;
        float y;
    };
    // City positions by the number of matched guilds, in the 640 by 960 design; none for other counts.
    static std::optional<std::vector<Point>> cityPositions(std::size_t matched);

    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    // The enemy city buttons in war-info order.
    const std::vector<engine::ui::Button*>& cities() const { return cities_; }
    void touchCity(int guildIndex);
    void pressReturn();
    const LegionBattleTitle& title() const { return title_; }

  private:
    void build() override;
    void teardown() override;
    void drawMap();
    void countdown();
    void drawAtkTimes();

    LegionBattleTitle title_;
    engine::ui::Text* legion_ = nullptr;
    engine::ui::Text* day_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* atkTime_ = nullptr;
    engine::ui::Button* hall_ = nullptr;
    engine::Node* topBar_ = nullptr;
    engine::Node* titleNode_ = nullptr;
    std::vector<engine::ui::Button*> cities_;
    double elapsed_ = 0;
    bool ticking_ = false;
};
