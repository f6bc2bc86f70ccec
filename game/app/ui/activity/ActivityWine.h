#pragma once

// The meal stamina page `ActivityWine` ("吃香肠"): three meals of `CopperBirdPavilion`, free inside their
// hour window and for a price in coupons after it until midnight. Hours are the server's, in its zone.

#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/activity/ActivityWineMsg.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <array>
#include <cstdint>
#include <vector>

struct WineMeal {
    std::uint32_t defineid = 0;
    int StartHour = 0;
    int EndHour = 0;
    std::int64_t Stamina = 0;
    std::int64_t Cost = 0;
};

enum class WineMealState { NotStarted, Claimable, LateClaim, Enjoyed };

namespace ActivityWineRules {
inline constexpr std::int64_t kStaminaCap = 450;
std::vector<WineMeal> meals();
WineMealState stateOf(const WineMeal& meal, bool taken, int hour);
// The server hour (0-23) in the server's zone.
int currentHour();
// Some meal has started and is not taken.
bool tip(const std::vector<WineMeal>& meals, int hour);
}  // namespace ActivityWineRules

void g_ActivityWineShowPoint();
// Restarts the one-second tip timer, which runs to the next midnight.
void calcShowRewPoint();

class ActivityWine : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityWine";

    void build();
    void onEnter() override;
    void getWineReward(std::uint32_t mealId);
    // Draws the three meals at the hour; the hour becomes the one last drawn.
    void redraw(int hour);
    void stopWatch();

    int hourDrawn() const { return hourDrawn_; }
    WineMealState shownState(std::uint32_t mealId) const { return shown_[mealId - 1]; }
    bool costShown(std::uint32_t mealId) const;

  private:
    struct Cell {
        WidgetRef<engine::ui::ImageView> food;
        WidgetRef<engine::ui::ImageView> label;
        WidgetRef<engine::Node> steam;
        WidgetRef<engine::Node> cost;
    };

    void watch();

    std::vector<WineMeal> meals_;
    // The three meals' cells in meal order; bound in build.
    std::vector<Cell> cells_;
    std::array<WineMealState, 3> shown_{};
    int hourDrawn_ = -1;
    engine::Scheduler::Handle watching_ = 0;
};

namespace ActivityWinePage {
ActivityWine* instance();
}  // namespace ActivityWinePage
