#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The not-enough-goods window `UI_NoGoods`: laid over an empty item list, it tells the player there is
// nothing of that kind and offers up to two shortcuts into the feature jump table. Its content always comes
// from `NOGOODS_NOTIFY_PAGETYPE` (page type); a shortcut jumps, hides the window and sends
// `NOGOODS_NITIFY_JUMPTO`. The window is hidden, not closed, so a later empty list shows it again.
class NoGoodsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_NoGoodsLayer.csb";
    static constexpr std::size_t kSlots = 2;

    struct Shortcut {
        std::int64_t jumpIndex = 0;
        std::string_view name;
        std::int64_t icon = 0;
    };
    struct Page {
        std::string_view tip;
        std::vector<Shortcut> shortcuts;
    };
    // Pages 1 to 10; nothing for any other page type.
    static const Page* page(std::int64_t pageType);

    std::optional<std::int64_t> pageType() const { return pageType_; }

  private:
    void build() override;
    void drawPage(std::int64_t pageType);
    void useShortcut(std::size_t slot);

    std::optional<std::int64_t> pageType_;
    struct Slot {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
    };
    struct Widgets {
        WidgetRef<engine::Node> background;
        WidgetRef<engine::ui::Text> tips;
        WidgetRef<engine::Node> role;
        // kSlots of them.
        std::vector<Slot> slots{};
    };
    std::optional<Widgets> widgets_;
    // The breathing goes around the picture's scale in the layout.
    float roleScale_ = 1;
};
