#pragma once

// The entrance `LegionBattleEnter` (`UI_LegionBattleEnter`): a pop-up over the guild hub with two painted
// areas, the guild boss and the guild war, each with its open badge, and a countdown to the war's next
// boundary. The areas are irregular and hit-tested as polygons read from the layout's marker nodes.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class LegionBattleEnter : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionBattleEnter.csb";
    // A touch that wanders farther than this in x or y is no longer a pick.
    static constexpr float kPickSlack = 20;
    static constexpr int kBossArea = 1;
    static constexpr int kWarArea = 2;

    // True inside the polygon or on its border; `count` vertices from index 0.
    static bool isPointInPolygon(const std::vector<engine::Vec2>& vertices, std::size_t count,
                                 engine::Vec2 point);
    // Seconds to the war's next boundary at that server time; -1 once the war is over.
    static std::int64_t secondsLeft(std::int64_t serverTime);

    void heartbeat(double seconds) override;
    // The area under a world point: 1 boss, 2 war, or none.
    std::optional<int> pick(engine::Vec2 worldPoint) const;
    void actOn(int area);
    void updateTime();
    const std::vector<engine::Vec2>& polygon(int area) const { return polygons_[area == kBossArea ? 0 : 1]; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> content;
        WidgetRef<engine::ui::Text> timeTitle;
        WidgetRef<engine::ui::Text> time;
        std::array<WidgetRef<engine::ui::ImageView>, 2> areas;
        std::array<WidgetRef<engine::ui::ImageView>, 2> open;
    };

    void build() override;
    void drawBoss();
    void readPolygons();
    void onTouch(engine::ui::TouchEventType type);

    std::optional<Widgets> widgets_;
    std::vector<engine::Vec2> polygons_[2];
    std::optional<int> picked_;
    engine::Vec2 start_{};
    double elapsed_ = 0;
};
