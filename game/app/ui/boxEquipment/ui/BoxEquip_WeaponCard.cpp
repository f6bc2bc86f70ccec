/*
 * Draws one hidden weapon into a row of widgets that several lists can share. bind looks the
 * widgets up once for a row, and draw then fills them from an item as often as needed. The two
 * free functions turn a quality into a text colour and a stage into an image name, and draw uses
 * both.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_WeaponCard.h"

#include "app/global/GlobaVar.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"

#include <algorithm>
#include <vector>

namespace S = BoxEquip_Service;

engine::Color4B boxQualityColour(std::int64_t quality) {
    // The palette colour has no alpha, so full opacity is added here for setTextColor.
    const engine::Color3B colour = baseinfo::qualityColour(quality);
    return {colour.r, colour.g, colour.b, 255};
}

std::string boxStageImage(std::int64_t stage) {
    // The clamp comes before the cast, since a negative stage turned unsigned would become a huge
    // index. Stage -1 gives index 0 and stage 7 gives index 5, so ColorAnqi needs at least six
    // entries.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(stage, 0, 5));
    return std::string(GlobaVar::ColorAnqi[index]);
}

BoxEquip_WeaponCard BoxEquip_WeaponCard::bind(WidgetBinder& part) {
    return BoxEquip_WeaponCard{
        .name = part.ref<engine::ui::Text>("//Text_name"),
        .level = part.ref<engine::ui::Text>("//Text_level"),
        .stage = part.ref<engine::ui::ImageView>("//Image_stage"),
        .bg = part.ref<engine::ui::ImageView>("//Image_bg"),
        .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
        .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
        .attrName = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            // Layout names count from 1 and the array from 0, so attrName[0] is Text_attrName1.
            return part.ref<engine::ui::Text>("//Text_attrName" + std::to_string(i + 1));
        }),
        .attrValue = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return part.ref<engine::ui::Text>("//Text_attrValue" + std::to_string(i + 1));
        }),
        .protecting = part.ref<engine::Node>("//Image_hutizhong"),
        .inBattle = part.ref<engine::Node>("//Image_yishangzhen"),
    };
}

// Name, quality, background and frame follow from the type id, while icon, attributes and the two
// state marks are looked up by uuid. valueText must hold a callable, because calling an empty
// std::function throws.
void BoxEquip_WeaponCard::draw(const pkt::AQItem& item,
                               const std::function<std::string(double)>& valueText) const {
    const std::int64_t quality = S::getBoxEquipQualityByDefineid(item.defineid);
    name->setString(S::getBoxEquipNameByDefineid(item.defineid));
    name->setTextColor(boxQualityColour(quality));
    UIExtends::setImage(stage, boxStageImage(item.stage), false);
    UIExtends::setImage(bg, baseinfo::qualityBackground(quality), false);
    UIExtends::setImage(frame, baseinfo::qualityFrame(quality), false);
    UIExtends::setImage(icon, S::getBoxIconFullPathByUUID(item.uuid), false);
    const std::vector<S::AttrEntry> attrs = S::calculateBoxEquipPorperty(item.uuid);
    for (std::size_t i = 0; i < attrName.size(); ++i) {
        const bool used = i < attrs.size();
        // Visibility is set both ways, so a row redrawn for a weapon with fewer attributes does
        // not keep old lines: with three attributes the fourth pair is hidden.
        attrName[i]->setVisible(used);
        attrValue[i]->setVisible(used);
        if (used) {
            attrName[i]->setString(attrs[i].proName);
            attrValue[i]->setString(valueText(attrs[i].value));
        }
    }
    protecting->setVisible(S::isBoxEquipOnEquip(item.uuid));
    inBattle->setVisible(S::isBoxEquipOnBattle(item.uuid));
}
