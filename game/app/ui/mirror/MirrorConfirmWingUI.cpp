/*
 * Shows the selected wing, the wing it will become and the price, then passes the player's
 * decision to the opener. The wing ids and the price come from MirrorManager, so the selection
 * must be set and the fragment figure received before the window is built. OK goes through the
 * shared talisman step, and checkFee runs when no talisman is spent.
 */
#include "app/ui/mirror/MirrorConfirmWingUI.h"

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

HG_REGISTER_WINDOW(MirrorConfirmWingUI);

using mirrorconfirm::held;

void MirrorConfirmWingUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void MirrorConfirmWingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Widget>("//Button_cancel", [this] { cancel(); });
    const bag::WingPtr source = InventoryData::get().GetWingDataWithUUID(MirrorManager::getWingKnightId());
    const auto* target = gamedata::loader().row<bag::WingsRow>(MirrorManager::getWingDefineId());
    const auto card = [&binder](const std::string& panel, const bag::WingsRow& row) {
        mirrorcells::drawWing(binder.need<engine::ui::ImageView>(panel + "/Image_bg"),
                              binder.need<engine::ui::ImageView>(panel + "/Image_icon"),
                              binder.need<engine::ui::ImageView>(panel + "/Image_frame"),
                              binder.need<engine::ui::Text>(panel + "/Text_name"), row);
    };
    // Each card is drawn on its own, so a missing source or target leaves just that card as the
    // layout has it. The fee below is shown in either case.
    if (source && source->row != nullptr) {
        card("//Panel_source", *source->row);
    }
    if (target != nullptr) {
        card("//Panel_target", *target);
    }
    // The price depends on the last fragment figure received and not on the two wings drawn above.
    // With a figure of 0 it is 500 coupons and 5 red equipment essence.
    const MirrorWingFee fee = MirrorManager::getWingMirrorCost();
    binder.need<engine::ui::Text>("//Text_coupon")
        ->setString(std::to_string(static_cast<std::int64_t>(fee.coupons)));
    binder.need<engine::Node>("//Panel_red")->setVisible(fee.redEquipmentEssence > 0);
    binder.need<engine::ui::Text>("//Text_red")
        ->setString(std::to_string(static_cast<std::int64_t>(fee.redEquipmentEssence)));
    binder.need<engine::Node>("//Panel_talisman")->setVisible(held(MirrorManager::ITEM_ID_HSJHTS) >= 1);
}

void MirrorConfirmWingUI::confirm() {
    const auto answer = args_.onAnswer;
    // The callback captures the answer alone. checkFee is static and reads the rest from shared
    // state, so it can run after the window has closed.
    mirrorconfirm::confirm(*this, answer, [answer] { checkFee(answer); });
}

void MirrorConfirmWingUI::checkFee(const std::function<void(std::uint8_t)>& answer) {
    const MirrorWingFee fee = MirrorManager::getWingMirrorCost();
    // Coupons are tested before red equipment essence and the first shortfall stops the check.
    // Holding exactly the required amount is enough, and an empty callback is skipped.
    if (fee.coupons > PlayerData::get().getUnbind()) {
        GlobalFun::showErroTips(MirrorRules::moneyName(RewardType::unbind) + "不足");
        return;
    }
    if (held(MirrorManager::ITEM_ID_HSZBJH) < fee.redEquipmentEssence) {
        GlobalFun::showErroTips(kShortRedEquipmentEssence);
        return;
    }
    if (answer) {
        answer(0);
    }
}
