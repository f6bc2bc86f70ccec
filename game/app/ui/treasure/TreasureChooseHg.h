#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Picks the treasure given up to smelting (`UI_TREASURE_CHOOSEHG`): one cell per candidate, one ticked.
class TreasureChooseHg : public GameUI {
  public:
    static constexpr const char* kLayout = "Treasure_ChooseHunGu";
    static constexpr std::int64_t kTextLevel = 110349;

    struct Args {
        // The fodder already chosen; ticked when listed, else the first cell is.
        std::string uuid;
        std::function<void(bag::FabaoPtr)> chosen;
    };

    void init(const UIArgs& args) override;

    const std::vector<bag::FabaoPtr>& candidates() const { return list_; }
    int selected() const { return selected_; }
    void select(int index);
    void confirm();

  private:
    void build() override;

    Args args_;
    std::vector<bag::FabaoPtr> list_;
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        // The tick of each listed treasure, in list order.
        std::vector<WidgetRef<engine::ui::CheckBox>> ticks;
    };

    std::optional<Widgets> widgets_;
    int selected_ = -1;
};

HG_WINDOW_ARGS(UI_TREASURE_CHOOSEHG, TreasureChooseHg::Args);
