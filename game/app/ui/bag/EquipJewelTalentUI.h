#pragma once

// The jewel talent window `UI_EquimentJewel` (equipment record), opened by the temper page's talent button:
// the bonus of every stage (reached ones in red), the current stage, one flat attribute of the jewel and
// its jewel places. The close button closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <optional>
#include <string>

#include <array>

namespace engine::ui {
class ListView;
class Text;
class ImageView;
}  // namespace engine::ui

class EquipmentJewelTian : public GameUI {
  public:
    static constexpr const char* kLayout = "euipment_tianfu.csb";
    static constexpr std::size_t kPlaces = 6;

    struct Args {
        // The record shown, or the uuid of one the client inventory holds.
        bag::EquipPtr record{};
        std::string uuid;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    void fill();

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> stage;
        WidgetRef<engine::ui::Text> attr;
        std::array<WidgetRef<engine::ui::ImageView>, kPlaces> places;
        std::array<WidgetRef<engine::Node>, kPlaces> glows;
    };
    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_EquimentJewel, EquipmentJewelTian::Args);
