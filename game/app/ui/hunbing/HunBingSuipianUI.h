#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"

#include <array>
#include <cstdint>
#include <optional>

// `UI_HunBingSuipianUI`: the info window of a soul-weapon fragment (page 1) and of the soul weapon it makes
// (page 2); the obtain button leads to the forging pavilion.
class HunBingSuipianUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_HunBing";
    static constexpr std::int64_t kPavilionFunction = 111;

    struct Args {
        std::int64_t fragment = 0;
        int page = 1;
    };

    void init(const UIArgs& args) override;
    int page() const;
    void obtain();

  private:
    void build() override;
    void drawDots();

    Args args_;
    struct Widgets {
        WidgetRef<engine::ui::PageView> pages;
        std::array<WidgetRef<engine::ui::ImageView>, 2> dots;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_HunBingSuipianUI, HunBingSuipianUI::Args);
