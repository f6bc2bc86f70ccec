#pragma once

// One cultivation platform as the well windows bind it: the crystal, the lock, the action button with its
// image and the growth time.

#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

struct WellSlotView {
    engine::ui::Widget* panel = nullptr;
    engine::ui::ImageView* crystal = nullptr;
    engine::ui::Widget* lock = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::ImageView* buttonImage = nullptr;
    engine::Node* timePanel = nullptr;
    engine::ui::Text* time = nullptr;

    static WellSlotView bind(WidgetBinder& binder, int slot);
    // Shows or hides the parts and sets the button's picture ("" keeps it hidden).
    void show(const std::string& crystalImage, bool locked, bool timed, const std::string& buttonPicture);
};
