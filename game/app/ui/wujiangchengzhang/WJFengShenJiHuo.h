#pragma once

// What one step of the deification ladder grants `UI_WJFengShenJiHuo` (hero record, ladder item 1 to 12): a
// level step its flat additions, a stage step the shares and growth before and after it, and the step that
// takes an orange hero into the red tier the same with the hero's present and red-tier icons. A tap anywhere
// closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <array>
#include <cstdint>

class WJFengShenJiHuo : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroFengShenJiHuo.csb";

    enum Kind { kLevel = 1, kStage = 2, kQuality = 3 };
    struct Step {
        Kind kind = kLevel;
        std::int64_t step = 0;   // the deification level the item stands for
        std::int64_t table = 0;  // its step in the hero's `partnerfengshen` row
    };
    static Step stepOf(std::int64_t color, std::int64_t fslevel, int item);

    // Figures in the order atk, maxhp, def, mdef.
    using Four = std::array<double, 4>;
    // A level step: the flat additions of the breakthrough-8 row, whatever the hero's own breakthrough.
    static Four levelAdditions(const bag::HeroRecord& hero, const Step& step);
    // A stage or quality step: the growth before and after it, from the rows of the hero's breakthrough.
    static std::array<Four, 2> growth(const bag::HeroRecord& hero, const Step& step);

    // The hero and the step (1 to WJFengShenUI::kSteps) tapped.
    struct Args {
        bag::HeroPtr hero;
        std::int64_t item = 1;
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void fillCompare(WidgetBinder& binder, const Step& step);

    bag::HeroPtr hero_;
    int item_ = 1;
};

HG_WINDOW_ARGS(UI_WJFengShenJiHuo, WJFengShenJiHuo::Args);
