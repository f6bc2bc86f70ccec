#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The team bonus `DragonAddBuffUI` (`UI_DRAGON_ADD_BUFF`): the activity, friend and guild bonus the members
// bring, and their total.
class DragonAddBuffUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_add_buff.csb";

    void init(const UIArgs& args) override;
    void updateInfo();

  private:
    struct Widgets {
        std::array<WidgetRef<engine::ui::Text>, 4> texts;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};
