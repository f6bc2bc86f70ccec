#pragma once

// One cultivation platform as the well windows bind it: the crystal, the lock, the action button with its
// image and the growth time.

#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

struct WellSlotView {
    WidgetRef<engine::ui::Widget> panel;
    WidgetRef<engine::ui::ImageView> crystal;
    WidgetRef<engine::ui::Widget> lock;
    WidgetRef<engine::ui::Button> button;
    WidgetRef<engine::ui::ImageView> buttonImage;
    WidgetRef<engine::Node> timePanel;
    WidgetRef<engine::ui::Text> time;

    static WellSlotView bind(WidgetBinder& binder, int slot);
    // Shows or hides the parts and sets the button's picture ("" keeps it hidden).
    void show(const std::string& crystalImage, bool locked, bool timed,
              const std::string& buttonPicture) const;
};
