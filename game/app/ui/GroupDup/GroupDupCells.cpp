/*
 * Turns a fighter record into the pictures, name and colour of a cell. drawHeroCell gets them from
 * heroLook and drawWeaponCell from BoxEquip_Service; a filled cell ends in paintName. Both set
 * visibility for filled and empty records alike, so a cell can be redrawn with a different record.
 */
#include "app/ui/GroupDup/GroupDupCells.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/boxEquipment/BoxEquipment.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace groupdup {
namespace {

constexpr std::int64_t kEmptyColour = 1;

// Turns colour 1 to 8 into index 0 to 7 and pulls other values to the nearer end: 0 gives 0, and 9
// gives 7.
std::size_t colourIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, 8) - 1);
}

void paintName(engine::ui::Text* name, const std::string& text, std::int64_t colour) {
    // An earlier empty draw may have hidden the name, so it is shown again here.
    name->setVisible(true);
    name->setString(text);
    const auto& c = GlobaVar::COLOR_ARRAY[colourIndex(colour)];
    name->setTextColor({c.r, c.g, c.b, 255});
}

}  // namespace

// Starts from the record's own look and lets two flags override it in order. The jinjiang step
// follows the inmain step, so a record with both keeps the owner's name but shows the gold icon.
// Without a PartnerBaseRow the earlier icon stays, yet the colour still rises by one.
HeroLook heroLook(const pkt::OneSoul& soul, std::uint32_t ownerIcon, const std::string& ownerName) {
    const GlobalFun::ShowInfo info = GlobalFun::getPartnerIconName(soul.defineid, soul.fslevel, soul.tplevel);
    HeroLook look{info.color, info.icon, info.name};
    if (soul.inmain == 1) {
        look.icon = GlobalFun::getKnightHead(std::to_string(ownerIcon));
        look.name = ownerName;
    }
    if (soul.jinjiang == 1) {
        if (const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(soul.defineid)) {
            look.icon = "icon/knight/" + std::to_string(row->goldmodelID) + ".png";
        }
        ++look.color;
    }
    return look;
}

void drawHeroCell(WidgetBinder& cell, const pkt::OneSoul& soul, std::uint32_t ownerIcon,
                  const std::string& ownerName) {
    auto* frame = cell.need<engine::ui::ImageView>("//Image_frame");
    auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
    auto* name = cell.need<engine::ui::Text>("//Text_name");
    if (soul.defineid == 0) {
        icon->setVisible(false);
        name->setVisible(false);
        frame->loadTexture(GlobalFun::getHeroBorder(kEmptyColour));
        return;
    }
    const HeroLook look = heroLook(soul, ownerIcon, ownerName);
    icon->setVisible(true);
    icon->loadTexture(look.icon);
    // heroLook does not limit the colour: a gold hero of colour 8 arrives here as 9 and has to be
    // brought back to 8 for the border.
    frame->loadTexture(GlobalFun::getHeroBorder(std::clamp<std::int64_t>(look.color, 1, 8)));
    paintName(name, look.name, look.color);
}

void drawWeaponCell(WidgetBinder& cell, const pkt::OneSoul& soul) {
    auto* frame = cell.need<engine::ui::ImageView>("//Image_frame");
    auto* back = cell.need<engine::ui::ImageView>("//Image_bg");
    auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
    auto* name = cell.need<engine::ui::Text>("//Text_name");
    // An empty record is not looked up; it takes the lowest quality, so border and backdrop are
    // still drawn before the early return.
    const std::int64_t quality =
        soul.defineid == 0 ? kEmptyColour : BoxEquip_Service::getBoxEquipQualityByDefineid(soul.defineid);
    frame->loadTexture(GlobalFun::getQuilityBorder(std::clamp<std::int64_t>(quality, 1, 8)));
    back->loadTexture(std::string(GlobaVar::icon_equip_bg[colourIndex(quality)]));
    if (soul.defineid == 0) {
        icon->setVisible(false);
        name->setVisible(false);
        return;
    }
    icon->setVisible(true);
    icon->loadTexture(BoxEquip_Service::getBoxIconFullPathByDefineid(soul.defineid));
    paintName(name, BoxEquip_Service::getBoxEquipNameByDefineid(soul.defineid), quality);
}

}  // namespace groupdup
