/*
 * Shows one ruins target before the fight: its leader, up to six heroes with their remaining HP,
 * and the hidden weapon. init() stores the target number, build() looks it up in the state held by
 * AncientRuinsDataPool, and draw() fills the layout, using heroLook() and heroHpPercent() for each
 * occupied hero place. The window only reads the pool; challenge() sends the request and closes
 * the window.
 */
#include "app/ui/ancientRuins/AncientRuinsInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/battle/Battle.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

HG_REGISTER_WINDOW(AncientRuinsInfoUI);

namespace {

constexpr float kLeaderScale = 0.6f;
using RuinsTarget::kHeroSlots;
// Counted from 1 like the hero places, so the weapon is element 6 of FightList.
constexpr std::size_t kWeaponSlot = 7;

// Turns a quality from 1 to 8 into a table index: 5 gives 4, while 0 or 9 falls back to 0, so the
// texture lookups in draw() stay within 0 to 7.
std::size_t qualityIndex(std::int64_t quality) {
    return quality >= 1 && quality <= 8 ? static_cast<std::size_t>(quality) - 1 : 0;
}

}  // namespace

// A fractional result is rounded up, so 12.3 becomes 13. Taking off 1e-9 first keeps an exact 50
// at 50 when the division lands a hair above it. A MaxHP of 0 or less gives 0 and skips the
// division.
std::int64_t AncientRuinsInfoUI::heroHpPercent(const pkt::VoidBattleFieldPartner& hero) {
    if (hero.MaxHP <= 0) {
        return 0;
    }
    return engine::ceilWhole(hero.CurHP * 100 / hero.MaxHP - 1e-9);
}

// The leader takes colour and icon from the target, the other heroes from their own record and
// table row. The order counts: getFsLevel() adjusts the quality first, then a jinjiang of 1
// overrides both quality and icon, so gold is final. The row is looked up for the leader too
// because the gold face needs it; a missing row gives icon 0.
AncientRuinsInfoUI::HeroLook AncientRuinsInfoUI::heroLook(const pkt::VoidBattleFieldTarget& target,
                                                          const pkt::VoidBattleFieldPartner& hero) {
    HeroLook look;
    const auto* row =
        gamedata::loader().row<gamedata::PartnerBaseRow>(static_cast<std::int64_t>(hero.DefineID));
    if (hero.MainPartner) {
        look.quality = target.Color;
        look.icon = target.Icon;
    } else {
        look.quality = hero.Quality;
        look.icon = row != nullptr ? gamedata::getTuPoFaceModel(*row, hero.TPLevel).face : 0;
    }
    look.quality = gamedata::getFsLevel(look.quality, hero.TPLevel).color;
    if (hero.jinjiang == 1) {
        look.icon = row != nullptr ? row->goldfaceID : 0;
        look.quality = gamedata::ColorType::Gold;
    }
    return look;
}

void AncientRuinsInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    index_ = readArgs<Args>(args).index;
}

void AncientRuinsInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_formation", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_challenge", [this] { challenge(); });
    const auto& state = AncientRuinsDataPool::get().getInfoData();
    // The state is tested first because the size check reads it. index_ counts from 1, so target 3
    // is element 2. When nothing matches, an empty target is drawn, which hides the hero places
    // while the buttons stay bound.
    if (!state || index_ < 1 || static_cast<std::size_t>(index_) > state->Target.size()) {
        engine::log::info("AncientRuinsInfoUI: no target {} in the held state", index_);
        draw(pkt::VoidBattleFieldTarget{});
        return;
    }
    draw(state->Target[static_cast<std::size_t>(index_) - 1]);
}

void AncientRuinsInfoUI::draw(const pkt::VoidBattleFieldTarget& target) {
    WidgetBinder binder = binderFor(*frameNode, std::string(kLayout) + " target");
    auto* picture = binder.need<engine::ui::Widget>("//Panel_picture");
    // Emptied first so that pictures do not pile up; a Model of 0 then leaves the panel blank.
    picture->removeAllChildren();
    if (target.Model != 0) {
        auto image = engine::ui::ImageView::create();
        image->setName("Image_model");
        image->setScale(kLeaderScale);
        image->setPosition(picture->getContentSize().width / 2, 0);
        GlobalFun::setHeroModle(image.get(), target.Model);
        picture->addChild(image);
    }
    binder.need<engine::ui::Text>("//Text_level")->setString("Lv." + std::to_string(target.Level));
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(target.BattleVar, 100000));
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(target.Name);
    name->setTextColor(GlobalFun::qualityTextColour(AncientRuins::nameColour(target.Color)));
    name->enableOutline({0, 0, 0, 255});
    binder.need<engine::ui::Text>("//Text_victory")->setString("8~16");

    for (std::size_t slot = 1; slot <= kHeroSlots; ++slot) {
        // Binding to the slot's own panel lets the same part names serve all six places.
        WidgetBinder hero = binderFor(*binder.need<engine::Node>("//Panel_hero" + std::to_string(slot)),
                                      std::string(kLayout) + " hero");
        auto* bg = hero.need<engine::ui::ImageView>("//Image_bg");
        auto* icon = hero.need<engine::ui::ImageView>("//Image_icon");
        auto* frame = hero.need<engine::ui::ImageView>("//Image_frame");
        auto* bar = hero.need<engine::ui::LoadingBar>("//LoadingBar_hp");
        auto* hp = hero.need<engine::ui::Text>("//Text_hp");
        // The size is checked before the element is read because FightList may be short: with four
        // entries, places 5 and 6 are hidden. A DefineID of 0 also marks an empty place.
        const bool present = slot <= target.FightList.size() && target.FightList[slot - 1].DefineID != 0;
        for (engine::Node* part : std::initializer_list<engine::Node*>{bg, icon, frame, bar, hp}) {
            part->setVisible(present);
        }
        if (!present) {
            continue;
        }
        const pkt::VoidBattleFieldPartner& partner = target.FightList[slot - 1];
        const HeroLook look = heroLook(target, partner);
        const std::size_t quality = qualityIndex(look.quality);
        bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        icon->loadTexture("icon/knight/" + std::to_string(look.icon) + ".png");
        frame->loadTexture(std::string(GlobaVar::hero_color[quality]));
        // The bar and the text share this rounded number, so they cannot disagree.
        const std::int64_t percent = heroHpPercent(partner);
        bar->setPercent(static_cast<float>(percent));
        hp->setString(std::to_string(percent) + "%");
    }

    WidgetBinder weapon =
        binderFor(*binder.need<engine::Node>("//Panel_weapon"), std::string(kLayout) + " weapon");
    auto* icon = weapon.need<engine::ui::ImageView>("//Image_icon");
    auto* frame = weapon.need<engine::ui::ImageView>("//Image_frame");
    const bool armed =
        target.FightList.size() >= kWeaponSlot && target.FightList[kWeaponSlot - 1].DefineID != 0;
    icon->setVisible(armed);
    frame->setVisible(armed);
    if (armed) {
        const GlobalFun::ShowInfo info =
            GlobalFun::getBoxEquipIconName(target.FightList[kWeaponSlot - 1].DefineID);
        icon->loadTexture(info.icon);
        frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
        weapon.need<engine::ui::ImageView>("//Image_bg")
            ->loadTexture(std::string(GlobaVar::icon_equip_bg[qualityIndex(info.color)]));
        auto* weaponName = weapon.need<engine::ui::Text>("//Text_name");
        weaponName->setString(info.name);
        weaponName->setTextColor(GlobalFun::qualityTextColour(info.color));
        weaponName->enableOutline({0, 0, 0, 255});
    }
}

// Closing comes last, after index_ has been sent and the battle type is set to the ruins.
void AncientRuinsInfoUI::challenge() {
    AncientRuinsMsg::sendVoidBattleFieldChanllengeEvent(static_cast<std::uint32_t>(index_));
    BattleData::setBattleType(eFightType::FT_Ancient);
    close();
}
