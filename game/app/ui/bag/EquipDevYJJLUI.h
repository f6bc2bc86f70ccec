#pragma once

// The one-key refine dialog `EquipmentYJJLUI` (`UI_EquipmentYJJL`, opened with the piece's uuid by the refine
// page): the player picks how many refine levels to add, the dialog works out the stones smallest first and
// sends them in one refine request. What it read at creation stays: counts changed elsewhere are the server's
// concern. The refine record (`EQUIPYJJL_CLOSE`) closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/EquipDevRules.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class EquipmentYJJLUI : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_yijian_JingJian.csb";

    // The refine page opens it with the uuid alone, as a string; this struct reads the same.
    struct Args {
        std::string uuid;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t calJLSCanAddLevel() const;
    std::optional<equipdev::StoneCounts> calJLSCountWithAddLevel(std::int64_t levels) const;
    void addLevelLogic(std::int64_t delta);
    void updateInfo();
    void pressOk();

    std::int64_t chosen() const { return chosen_; }
    std::int64_t maximum() const { return maximum_; }
    const equipdev::StoneCounts& counts() const { return counts_; }
    std::string stoneText(std::size_t stone) const { return widgets_->stones[stone]->getString(); }
    std::string targetText() const { return widgets_->target->getString(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> current;
        WidgetRef<engine::ui::Text> target;
        WidgetRef<engine::ui::Text> count;
        std::array<WidgetRef<engine::ui::Text>, 4> stones;
    };

    void build() override;

    Args args_;
    bag::EquipPtr record_;
    std::int64_t colour_ = 0;
    equipdev::StoneCounts owned_{};
    std::int64_t chosen_ = 1;
    std::int64_t maximum_ = 0;
    equipdev::StoneCounts counts_{};
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_EquipmentYJJL, EquipmentYJJLUI::Args);
