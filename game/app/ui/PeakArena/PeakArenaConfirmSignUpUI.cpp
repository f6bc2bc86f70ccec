/*
 * Fills a confirmation window once, in build, from the player's formation and equipped hidden
 * weapon. Each of the six places goes from the formation order to a slot map, then to a hero id
 * and the hero's data, and a gap at one of these steps leaves that place without an icon. Icon
 * visibility is also the record of what was filled, and heroesShown counts it. Confirming sends
 * the sign-up request and closes the window.
 */
#include "app/ui/PeakArena/PeakArenaConfirmSignUpUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/PeakArena/PeakArenaView.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/Knight.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(PeakArenaConfirmSignUpUI);

void PeakArenaConfirmSignUpUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
    };
    binder.onClick("//Button_cancel", [this] { close(); });
    // The window closes right after the request is sent and does not wait for the reply.
    binder.onClick("//Button_confirm", [this] {
        reqPeakArenaSignUp();
        close();
    });
    const std::vector<std::uint32_t>& order = getBuZhenTable();
    const bag::HeroPtr main = getMainPartner();
    for (int i = 1; i <= 6; ++i) {
        WidgetBinder slot(*this, *binder.need<engine::Node>("//Panel_hero" + std::to_string(i)),
                          std::string(kLayout) + " hero");
        auto* icon = slot.need<engine::ui::ImageView>("//Image_icon");
        // Stored before the early exits below, so the list has six entries even when places are
        // empty.
        widgets_->icons.emplace_back(*icon);
        // Hidden first and shown again once a hero is found, which keeps the layout's own picture
        // out of an empty place.
        icon->setVisible(false);
        // The order table may hold fewer than six places; this check keeps the index i - 1 inside
        // it.
        if (static_cast<std::size_t>(i) > order.size()) {
            continue;
        }
        const SlotMap& slots = getOnePartnerArray(static_cast<int>(order[static_cast<std::size_t>(i - 1)]));
        const auto found = slots.find(FormationPosType::partner);
        if (found == slots.end() || found->second.empty()) {
            continue;
        }
        const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(found->second);
        if (!hero) {
            continue;
        }
        const GlobalFun::ShowInfo shown =
            GlobalFun::getPartnerIconName(hero->data.defineid, hero->data.fslevel);
        icon->loadTexture(shown.icon);
        icon->setVisible(true);
        // The main hero carries the player's own name instead of the hero's; a missing main hero
        // makes this false for the whole row.
        const bool isMain = main && main->data.uuid == hero->data.uuid;
        PeakArenaView::drawName(slot.need<engine::ui::Text>("//Text_name"),
                                isMain ? PlayerData::get().getName() : shown.name, shown.color);
        // Qualities count from 1 and the colour table from 0, so quality 4 takes entry 3.
        slot.need<engine::ui::ImageView>("//Image_border")
            ->loadTexture(std::string(
                GlobaVar::hero_color[static_cast<std::size_t>(PeakArenaView::qualityOf(shown.color) - 1)]));
    }
    auto* weaponIcon = binder.need<engine::ui::ImageView>("//Image_aqIcon");
    auto* weaponFrame = binder.need<engine::ui::ImageView>("//Image_aqFrame");
    auto* weaponBg = binder.need<engine::ui::ImageView>("//Image_aqBg");
    // Without a weapon in the battle slot the value stays empty, which hides the icon, frame and
    // background together and skips the lookups by its id.
    const std::optional<pkt::AQItem> weapon = BoxEquipStore::isSlotFilled(kBattleWeaponSlot)
                                                  ? BoxEquipStore::weaponAt(kBattleWeaponSlot)
                                                  : std::nullopt;
    for (engine::Node* part :
         {static_cast<engine::Node*>(weaponIcon), static_cast<engine::Node*>(weaponFrame),
          static_cast<engine::Node*>(weaponBg)}) {
        part->setVisible(weapon.has_value());
    }
    if (weapon) {
        const int quality =
            PeakArenaView::qualityOf(BoxEquip_Service::getBoxEquipQualityByDefineid(weapon->defineid));
        weaponIcon->loadTexture(BoxEquip_Service::getBoxIconFullPathByDefineid(weapon->defineid));
        weaponFrame->loadTexture(GlobalFun::getQuilityBorder(quality));
        weaponBg->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(quality - 1)]));
    }
}

void PeakArenaConfirmSignUpUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

// Needs build to have run, as it reads the icons bound there.
int PeakArenaConfirmSignUpUI::heroesShown() const {
    int shown = 0;
    for (const engine::Node* icon : widgets_->icons) {
        shown += icon->isVisible() ? 1 : 0;
    }
    return shown;
}
