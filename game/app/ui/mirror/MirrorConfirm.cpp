/*
 * Settles how a confirmed conversion is paid for, before the answer goes back to the opener. It
 * counts the talismans in the bag, then either runs the caller's fee check at once or lets a
 * message box choose between the talisman and that check. Each window passes its own fee check in,
 * so balances are not looked at here.
 */
#include "app/ui/mirror/MirrorConfirm.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/mirror/MirrorManager.h"

#include <memory>

namespace mirrorconfirm {

double held(std::int64_t item) {
    return static_cast<double>(InventoryData::get().GetItemCount(ItemShowType::nomalcom, item));
}

void confirm(GameUI& dialog, const std::function<void(std::uint8_t)>& answer,
             const std::function<void()>& checkFee) {
    // One talisman is enough for the offer. The dialog is closed before checkFee runs, so the
    // callback has to carry its own values and not lean on the window.
    if (held(MirrorManager::ITEM_ID_HSJHTS) < 1) {
        dialog.close();
        checkFee();
        return;
    }
    // The box may outlive the dialog: its answers hold copies and a weak hold on the dialog.
    const std::weak_ptr<GameUI> self = dialog.weak_from_this();
    const auto closeSelf = [self] {
        if (const std::shared_ptr<GameUI> open = self.lock()) {
            open->close();
        }
    };
    dialog.showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kAskTalisman,
                                                              .kind = 2,
                                                              .confirm =
                                                                  [closeSelf, answer] {
                                                                      // If the dialog is already gone, closeSelf does
                                                                      // nothing and the answer is still delivered. This
                                                                      // path skips checkFee, so a talisman conversion goes
                                                                      // ahead even with a coupon balance of 0.
                                                                      closeSelf();
                                                                      if (answer) {
                                                                          answer(1);
                                                                      }
                                                                  },
                                                              .cancel =
                                                                  [closeSelf, checkFee] {
                                                                      closeSelf();
                                                                      checkFee();
                                                                  }});
}

}  // namespace mirrorconfirm
