/*
 * Draws what a protection slot's weapon gives the hero at the same position, and offers actions on
 * both. init only stores the position; build checks it, reads the weapon, the gains and the hero,
 * and then wires the buttons. An invalid slot or an empty one closes the window before the layout
 * is bound, whereas a missing hero only leaves the hero part undrawn. The uuids saved in build are
 * what the button handlers later send or pass on.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_Bless.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cmath>

HG_REGISTER_WINDOW(BoxEquip_Bless);
HG_WINDOW_SAMPLE(BoxEquip_Bless, [] { return UIArgs::of(LineupOpen::Position{1}); });

namespace S = BoxEquip_Service;

namespace {

// Text colours need an alpha channel that the quality colour lacks, so it is set to fully opaque.
engine::Color4B boxBlessQualityColour(std::int64_t quality) {
    const engine::Color3B colour = baseinfo::qualityColour(quality);
    return {colour.r, colour.g, colour.b, 255};
}

}  // namespace

void BoxEquip_Bless::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    position_ = readArgs<Args>(uiArgs).position;
}

void BoxEquip_Bless::build() {
    // Valid positions run from 1 up to the one before the battle slot, since only those protect a
    // hero.
    if (position_ < 1 || position_ >= BoxEquip_boxData::kBattleSlot) {
        engine::log::error("BoxEquip_Bless: {} is no protection slot", position_);
        close();
        return;
    }
    const std::optional<pkt::AQItem> weapon = BoxEquip_boxData::getInstance().getOneBoxEquipByPos(position_);
    if (!weapon) {
        engine::log::error("BoxEquip_Bless: protection slot {} holds no hidden weapon", position_);
        close();
        return;
    }
    weaponUuid_ = weapon->uuid;
    WidgetBinder binder = bindLayout(kLayout);

    const AttrMap& gained = FormationRuntimeMgr::get().aqAdd(position_);
    constexpr const char* kKeys[] = {"atk", "maxhp", "def", "mdef"};
    constexpr const char* kLabels[] = {"//Text_atk", "//Text_hp", "//Text_def", "//Text_mdef"};
    // The two key arrays and gains_ share one index, so their order must stay the same. An
    // attribute missing from the map counts as 0, and fractions are floored: 12.7 is shown as
    // "12".
    for (std::size_t i = 0; i < 4; ++i) {
        const auto found = gained.find(kKeys[i]);
        const double value = found == gained.end() ? 0.0 : found->second;
        gains_[i] = std::to_string(engine::floorWhole(value));
        binder.need<engine::ui::Text>(kLabels[i])->setString(gains_[i]);
    }

    // Saved even if no record is found below, because the hero button hands this uuid to the info
    // window.
    heroUuid_ = BagServices::lineup().lineupUuid(position_, FormationPosType::partner);
    const bag::HeroPtr record = InventoryData::get().GetHeroDataWithUUID(heroUuid_);
    auto* heroName = binder.need<engine::ui::Text>("//Text_heroName");
    // Both the record and its config row can be absent, and name, colour, border and face all come
    // from the row. For position 1 only the name is swapped for the player's; the colour still
    // comes from the row.
    if (record && record->row != nullptr) {
        // The main hero goes by the player's name.
        heroName_ = position_ == 1 ? PlayerData::get().name : record->row->name;
        heroName->setString(heroName_);
        heroName->setTextColor(boxBlessQualityColour(record->row->color));
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_heroBorder"),
                            GlobalFun::getQuilityBorder(record->row->color), false);
        UIExtends::setImage(
            binder.need<engine::ui::ImageView>("//Image_heroIcon"),
            std::string(config::dirRes::icon) + "knight/" + std::to_string(record->row->faceID) + ".png",
            false);
    } else {
        // Not fatal, unlike the two checks above: the weapon half and the buttons are still set
        // up.
        engine::log::info("BoxEquip_Bless: lineup position {} has no hero", position_);
    }

    const std::int64_t quality = S::getBoxEquipQualityByDefineid(weapon->defineid);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_bwIcon"),
                        S::getBoxIconFullPathByUUID(weaponUuid_), false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_bwBorder"),
                        GlobalFun::getQuilityBorder(quality), false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_bwBg"),
                        baseinfo::qualityBackground(quality), false);
    auto* weaponName = binder.need<engine::ui::Text>("//Text_bwName");
    weaponName->setString(S::getBoxEquipNameByDefineid(weapon->defineid));
    weaponName->setTextColor(boxBlessQualityColour(quality));

    binder.onClick("//Button_xiexia", [this] { takeOff(); });
    binder.onClick("//Button_genghuan", [this] { replace(); });
    // Hero and weapon open the same info window. The weapon button passes the weapon's uuid as the
    // guid and sets isBoxEquipEnter to mark that case.
    binder.onClick("//Button_hero", [this] {
        showUI(eUI::UI_KnightInfo, LineupOpen::HeroInfo{.guid = heroUuid_});
        close();
    });
    binder.onClick("//Button_bw", [this] {
        showUI(eUI::UI_KnightInfo, LineupOpen::HeroInfo{.guid = weaponUuid_, .isBoxEquipEnter = true});
        close();
    });
    binder.onClick("//Button_close", [this] { close(); });
}

void BoxEquip_Bless::takeOff() {
    // Slot 0 in this request means no slot; the chooser window sends the same request with a slot
    // number to place a weapon. The window closes without waiting for an answer.
    S::requestUseBox(weaponUuid_, 0);
    close();
}

// Nothing is taken off here. The chooser receives this window's position, so the weapon picked
// there is requested for the same slot.
void BoxEquip_Bless::replace() {
    // Opened beside this window, which closes at once, so the chooser stays.
    openWindow(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{position_});
    close();
}
