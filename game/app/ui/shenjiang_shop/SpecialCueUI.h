#pragma once

// The special-hero window `SpecialCueUI` (`UI_SpecialCueUI`): a full-screen celebration of one hero of purple
// quality or better. Openers show it and then send `SPECIAL_OPEN` with the hero and what its tap runs.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>

class SpecialCueUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropGongxiLayer.csb";
    static constexpr const char* kEffect = "effect_wjbglight";
    static constexpr int kSound = 302;
    // After the full-screen light, before the hero's plates and the tap hint show.
    static constexpr double kSettleSeconds = 0.5;

    // The tap hint shows once the hero has settled; taps before it do nothing.
    bool settled() const { return settled_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> faction;
        WidgetRef<engine::ui::ImageView> occupation;
        WidgetRef<engine::ui::ImageView> quality;
        WidgetRef<engine::ui::Widget> hero;
        WidgetRef<engine::Node> tip;
    };

    void build() override;
    void teardown() override;
    void onOpen(std::int64_t hero, std::function<void()> done);
    void settle();
    void tapped();

    std::optional<Widgets> widgets_;
    std::function<void()> done_;
    bool settled_ = false;
};
