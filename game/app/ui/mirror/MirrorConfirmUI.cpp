/*
 * Shows the chosen hero next to the target definition, with the price of turning one into the
 * other, and passes the player's decision to the opener. The selection is read from MirrorManager,
 * so both ids must be set there before the window is built. Pressing OK copies the selection and
 * hands it to the shared talisman step, which comes back to checkFee when the fee is to be paid.
 * The fee is computed once for display and again for the check.
 */
#include "app/ui/mirror/MirrorConfirmUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorConfirm.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"

HG_REGISTER_WINDOW(MirrorConfirmUI);

using mirrorconfirm::held;

void MirrorConfirmUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void MirrorConfirmUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Widget>("//Button_cancel", [this] { cancel(); });
    const bag::HeroPtr source = InventoryData::get().GetHeroDataWithUUID(MirrorManager::getKnightId());
    const auto* target = gamedata::loader().row<gamedata::PartnerBaseRow>(MirrorManager::getDefineId());
    auto* redPanel = binder.need<engine::Node>("//Panel_red");
    auto* talisman = binder.need<engine::Node>("//Panel_talisman");
    redPanel->setVisible(false);
    talisman->setVisible(held(MirrorManager::ITEM_ID_HSJHTS) >= 1);
    // The buttons are bound before this point, so they respond even when a hero or definition is
    // missing. In that case neither card nor fee is filled in.
    if (!source || source->row == nullptr || target == nullptr) {
        return;
    }
    const bag::HeroData& d = source->data;
    // Both cards use the source hero's breakthrough, fs level and gold state, and only the row
    // differs. The target is therefore drawn as the converted hero would look, not as a fresh one.
    const auto card = [&](const std::string& panel, const gamedata::PartnerBaseRow& row) {
        const std::int64_t face = d.jinjiang == 1
                                      ? row.goldfaceID
                                      : GlobalFun::getTuPoFaceModel(row.defineid, d.tplevel, d.fslevel).face;
        // A gold hero is shown one colour above its fs colour: fs colour 6 gives 7. The drawing
        // helpers clamp the result to 1 to 8, so it can't run past their tables.
        const std::int64_t colour =
            GlobalFun::getFsLevel(row.color, d.fslevel).color + (d.jinjiang == 1 ? 1 : 0);
        mirrorcells::drawHead(binder.need<engine::ui::ImageView>(panel + "/Image_head_bg"),
                              binder.need<engine::ui::ImageView>(panel + "/Image_head"),
                              binder.need<engine::ui::ImageView>(panel + "/Image_head_frame"), face, colour);
        auto* name = binder.need<engine::ui::Text>(panel + "/Text_name");
        name->setString(row.name);
        name->setTextColor(mirrorcells::qualityColour(colour));
    };
    card("//Panel_source", *source->row);
    card("//Panel_target", *target);
    const auto fee = MirrorManager::getMirrorCost(d.uuid, target->defineid);
    if (!fee) {
        return;
    }
    binder.need<engine::ui::Text>("//Text_coupon")
        ->setString(std::to_string(static_cast<std::int64_t>(fee->coupons)));
    binder.need<engine::ui::Text>("//Text_essence")
        ->setString(std::to_string(static_cast<std::int64_t>(fee->essence)));
    redPanel->setVisible(fee->redEssence > 0);
    binder.need<engine::ui::Text>("//Text_red")
        ->setString(std::to_string(static_cast<std::int64_t>(fee->redEssence)));
}

void MirrorConfirmUI::confirm() {
    // Everything the later check needs is copied here, because the message box can be answered
    // after this window has closed and args_ is gone.
    const auto answer = args_.onAnswer;
    const std::string uuid = MirrorManager::getKnightId();
    const std::int64_t target = MirrorManager::getDefineId();
    mirrorconfirm::confirm(*this, answer, [uuid, target, answer] { checkFee(uuid, target, answer); });
}

void MirrorConfirmUI::checkFee(const std::string& uuid, std::int64_t target,
                               const std::function<void(std::uint8_t)>& answer) {
    // The price is worked out anew from the current hero data and the latest deification figure.
    // If the hero has left the bag there is no fee, and the opener gets no answer.
    const auto fee = MirrorManager::getMirrorCost(uuid, target);
    if (!fee) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    // Balances are tested in the order coupons, essence, red essence, and the first shortfall ends
    // the check, so the player sees one tip at a time. An exact balance passes: 2200 coupons cover
    // a fee of 2200.
    if (fee->coupons > player.getUnbind()) {
        GlobalFun::showErroTips(MirrorRules::moneyName(RewardType::unbind) + "不足");
        return;
    }
    if (fee->essence > player.getJH()) {
        GlobalFun::showErroTips(MirrorRules::moneyName(RewardType::jh) + "不足");
        return;
    }
    if (held(MirrorManager::ITEM_ID_HSJH) < fee->redEssence) {
        GlobalFun::showErroTips(kShortRedEssence);
        return;
    }
    if (answer) {
        answer(0);
    }
}
