#pragma once

// How the room and the formation choice draw a hero cell and a hidden-weapon cell: the hero's face, frame
// and name in its quality colour (a main hero with its owner's head and name, a gold-grade hero with its
// gold face one colour higher); the hidden weapon's icon, border, backdrop and name by its quality.

#include "app/public/TeamDupPacket.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include <cstdint>
#include <string>

namespace groupdup {

// Colour, icon and name of a hero record as the cell shows it.
struct HeroLook {
    std::int64_t color = 1;
    std::string icon;
    std::string name;
};
HeroLook heroLook(const pkt::OneSoul& soul, std::uint32_t ownerIcon, const std::string& ownerName);

// Cell widgets: "Image_frame", "Image_icon", "Text_name"; a weapon cell also "Image_bg". A record with
// `defineid` 0 is drawn empty (quality 1).
void drawHeroCell(WidgetBinder& cell, const pkt::OneSoul& soul, std::uint32_t ownerIcon,
                  const std::string& ownerName);
void drawWeaponCell(WidgetBinder& cell, const pkt::OneSoul& soul);

}  // namespace groupdup
