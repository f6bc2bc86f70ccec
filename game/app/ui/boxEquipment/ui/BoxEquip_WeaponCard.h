#pragma once

// A hidden weapon's row as the main layer's list and the chooser both draw it.

#include "app/public/AQPacket.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Geometry.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The weapon's name in its quality's colour.
engine::Color4B boxQualityColour(std::int64_t quality);
// The stage mark of stages 0 to 5 (a stage beyond them shows the nearest).
std::string boxStageImage(std::int64_t stage);

struct BoxEquip_WeaponCard {
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> level;
    WidgetRef<engine::ui::ImageView> stage;
    WidgetRef<engine::ui::ImageView> bg;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::ImageView> icon;
    std::array<WidgetRef<engine::ui::Text>, 4> attrName;
    std::array<WidgetRef<engine::ui::Text>, 4> attrValue;
    WidgetRef<engine::Node> protecting;
    WidgetRef<engine::Node> inBattle;

    static BoxEquip_WeaponCard bind(WidgetBinder& part);
    // Everything but the level, which each list words its own way; valueText writes an attribute's value.
    void draw(const pkt::AQItem& item, const std::function<std::string(double)>& valueText) const;
};
