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
    const std::vector<engine::ui::Button::Ptr>& cities() const { return cities_; }
    void touchCity(int guildIndex);
    void pressReturn();
    const LegionBattleTitle& title() const { return title_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> legion;
        WidgetRef<engine::ui::Text> day;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::ui::Text> atkTime;
        WidgetRef<engine::ui::Button> hall;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> titleNode;
    };

    void build() override;
    void teardown() override;
    void drawMap();
    void countdown();
    void drawAtkTimes();

    LegionBattleTitle title_;
    std::optional<Widgets> widgets_;
    // Made from the own city button, one per enemy guild.
    std::vector<engine::ui::Button::Ptr> cities_;
    double elapsed_ = 0;
    bool ticking_ = false;
};
