#pragma once

// The icon dialog `LegionChangeIcon` (`UI_LegionChangeIcon`): one of three emblems and one of three borders;
// border 2 unlocks at guild level 3 and border 3 at level 5. Anyone may choose, only the owner and the
// deputies may save.

#include "app/ui/GameUI/GameUI.h"

#include <array>
#include <cstdint>
#include <optional>

class LegionChangeIcon : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_ChangeLegionIcon.csb";
    static constexpr int kChoices = 3;

    // The guild level that unlocks a border.
    static std::uint32_t borderLevel(int border);

    void onShow(const UIArgs& args) override;
    void chooseEmblem(int emblem);
    void chooseBorder(int border);
    void save();
    int emblem() const { return emblem_; }
    int border() const { return border_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        std::array<WidgetRef<engine::Node>, kChoices> emblemChecks;
        std::array<WidgetRef<engine::Node>, kChoices> borderChecks;
        std::array<WidgetRef<engine::Node>, kChoices> borderLocks;
    };

    void build() override;
    void mark();

    std::optional<Widgets> widgets_;
    int emblem_ = 1;
    int border_ = 1;
};
