#pragma once

// The all-grids window `WJHunGeShowAllUI` (`UI_WJHUNGE_ALL`): what the hero's seven star spirits add to four
// attributes, and each soul grid's rate beside its full-growth rate. Built once; it sends nothing.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class WJHunGeShowAllUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroHunGe_AllInfo.csb";

    struct Args {
        bag::HeroPtr hero{};
    };

    // The four sums (`atk`, `maxhp`, `def`, `mdef`) of the hero's star spirits.
    static std::map<std::string, double> starSums(const bag::HeroRecord& hero);
    // The rich-text runs of a soul grid line.
    static std::string gridLine(std::int64_t kind, std::int64_t level, double exp);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_WJHUNGE_ALL, WJHunGeShowAllUI::Args);
