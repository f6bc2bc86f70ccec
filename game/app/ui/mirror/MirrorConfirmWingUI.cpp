#include "app/ui/mirror/MirrorConfirmWingUI.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerRecords.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"

HG_REGISTER_WINDOW(MirrorConfirmWingUI);

namespace {

double mirrorWingConfirmHeld(std::int64_t item) {
    return static_cast<double>(InventoryData::get().GetItemCount(ItemShowType::nomalcom, item));
}

}  // namespace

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
    if (source && source->row != nullptr) {
        card("//Panel_source", *source->row);
    }
    if (target != nullptr) {
        card("//Panel_target", *target);
    }
    const MirrorWingFee fee = MirrorManager::getWingMirrorCost();
    binder.need<engine::ui::Text>("//Text_coupon")
        ->setString(std::to_string(static_cast<std::int64_t>(fee.coupons)));
    binder.need<engine::Node>("//Panel_red")->setVisible(fee.redEquipmentEssence > 0);
    binder.need<engine::ui::Text>("//Text_red")
        ->setString(std::to_string(static_cast<std::int64_t>(fee.redEquipmentEssence)));
    binder.need<engine::Node>("//Panel_talisman")
        ->setVisible(mirrorWingConfirmHeld(MirrorManager::ITEM_ID_HSJHTS) >= 1);
}

void MirrorConfirmWingUI::confirm() {
    const auto answer = args_.onAnswer;
    if (mirrorWingConfirmHeld(MirrorManager::ITEM_ID_HSJHTS) >= 1) {
        const std::weak_ptr<GameUI> self = weak_from_this();
        const auto closeSelf = [self] {
            if (const std::shared_ptr<GameUI> dialog = self.lock()) {
                dialog->close();
            }
        };
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kAskTalisman,
                                                           .kind = 2,
                                                           .confirm =
                                                               [closeSelf, answer] {
                                                                   closeSelf();
                                                                   if (answer) {
                                                                       answer(1);
                                                                   }
                                                               },
                                                           .cancel =
                                                               [closeSelf, answer] {
                                                                   closeSelf();
                                                                   checkFee(answer);
                                                               }});
        return;
    }
    close();
    checkFee(answer);
}

void MirrorConfirmWingUI::checkFee(const std::function<void(std::uint8_t)>& answer) {
    const MirrorWingFee fee = MirrorManager::getWingMirrorCost();
    if (fee.coupons > PlayerData::get().getUnbind()) {
        GlobalFun::showErroTips(MirrorRules::moneyName(RewardType::unbind) + "不足");
        return;
    }
    if (mirrorWingConfirmHeld(MirrorManager::ITEM_ID_HSZBJH) < fee.redEquipmentEssence) {
        GlobalFun::showErroTips(kShortRedEquipmentEssence);
        return;
    }
    if (answer) {
        answer(0);
    }
}
