#pragma once

// The demon-attack settings window `CleanupExSet2UI` (`UI_CleanupSet2UI`), opened from the demon invasion:
// per demon level (1, 2, 3 and above) the one-token or the full-strength attack, and whether campaign orders
// count towards an attack. Nothing is sent unless it is confirmed; the server's answer replaces the settings.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"

#include <array>
#include <cstdint>
#include <optional>

class CleanupExSet2UI : public GameUI {
  public:
    static constexpr const char* kLayout = "cleanupex_set2Layer.csb";
    static constexpr std::size_t kLevels = 3;

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        // Per level: the one-token box, then the full-strength one.
        std::array<std::array<WidgetRef<engine::ui::CheckBox>, 2>, kLevels> levels;
        WidgetRef<engine::ui::CheckBox> cost;
    };

    void build() override;
    void draw();
    void choose(std::size_t level, std::size_t box);
    void confirm();

    std::optional<Widgets> widgets_;
};
