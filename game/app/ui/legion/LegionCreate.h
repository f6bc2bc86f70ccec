#pragma once

// The founding dialog `LegionCreate` (`UI_LegionCreateUI`): a name of up to six characters and one of three
// emblems; founding costs 500 coupons. The request and its reply belong to the guild state.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/EditBox.h"

#include <array>
#include <cstdint>
#include <optional>

class LegionCreate : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_CreateLegion.csb";
    static constexpr double _CREATE_LEGION_NEED = 500;
    static constexpr int kNameCharacters = 6;
    static constexpr int kEmblems = 3;

    void onShow(const UIArgs& args) override;
    // Emblem 1 to 3.
    void chooseEmblem(int emblem);
    void create();
    std::uint32_t iconId() const { return iconId_; }
    engine::ui::EditBox* nameBox() const { return widgets_->name; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::EditBox> name;
        std::array<WidgetRef<engine::Node>, kEmblems> checks;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    std::uint32_t iconId_ = 101;
};
