#pragma once

// The awakening-material atlas `HandBookJueXingUI` (`UI_HandBookJueXing`): every awakening material, in the
// layout's sections by the groups of `jxcom`, five to a row. A material opens its info window on the page
// of its sources and composition. It keeps no state and reads no server data.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <vector>

class HandBookJueXingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "handbook_HandBookJueXingMainLayer.csb";
    static constexpr int kCellsPerRow = 5;
    // The section whose title cycles through the quality colours (`QICAI`).
    static constexpr std::size_t kSevenColourSection = 8;

    void onShow(const UIArgs& args) override;
    // The materials of each section, in cell order, as last filled.
    const std::vector<std::vector<std::int64_t>>& sectionMaterials() const { return shown_; }
    std::size_t cellCount(std::size_t section) const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
    };
    struct Section {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::Layout> cells;
    };

    void build() override;
    void fill();
    void fillSection(std::size_t index, const std::vector<std::pair<std::int64_t, std::int64_t>>& materials);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr cellTemplate_;
    std::vector<Section> sections_;
    std::vector<std::vector<std::int64_t>> shown_;
};
