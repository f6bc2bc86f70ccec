/*
 * Shows two tokens with their icons and the counts held, and opens the purchase window for the one
 * pressed. tokens() fixes the order that the panels, the counts and the click handlers share.
 * build draws the counts once, and each REFRESH_STOREONE event draws them again.
 */
#include "app/ui/treasure/TreasureMianZhanUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"

#include <string>

HG_REGISTER_WINDOW(TreasureMianZhanUI);

// The position in this array ties a token to its panel in kPanels and to its label in counts, so
// reordering it means reordering kPanels too.
const std::array<std::int64_t, 2>& TreasureMianZhanUI::tokens() {
    static const std::array<std::int64_t, 2> ids{ITEM_ID_XZLB, ITEM_ID_XZLS};
    return ids;
}

void TreasureMianZhanUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::REFRESH_STOREONE&) { showCounts(); });
}

void TreasureMianZhanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    static constexpr const char* kPanels[] = {"//Panel_large", "//Panel_small"};
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .counts = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            // A local copy for the click handler, which runs long after this loop step has ended
            // and so captures the id by value.
            const std::int64_t token = tokens()[i];
            auto* panel = binder.need<engine::Node>(kPanels[i]);
            WidgetBinder part = binderFor(*panel, std::string(kLayout) + " token");
            // If the table has no row for the token, colour and icon both fall back to 0, so the
            // quality picture becomes "common/0.png" and the panel is still bound.
            const auto* row = gamedata::loader().row<gamedata::CommodityRow>(token);
            UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_quality"),
                                "common/" + std::to_string(row != nullptr ? row->color : 0) + ".png", false);
            auto& count = part.ref<engine::ui::Text>("//Label_count");
            auto* icon =
                part.onClick<engine::ui::ImageView>("//Image_icon", [this, token] { useToken(token); });
            UIExtends::setImage(icon, GlobalFun::getItemIcon(std::to_string(row != nullptr ? row->icon : 0)),
                                true);
            return count;
        }),
    };
    binder.onClick<engine::ui::Widget>("//Button_close",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    // Needs widgets_ to be filled, so it comes after the binding.
    showCounts();
}

void TreasureMianZhanUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Reads the counts afresh from the inventory each time and keeps no copy. build must have filled
// widgets_ before this runs.
void TreasureMianZhanUI::showCounts() {
    for (std::size_t i = 0; i < tokens().size(); ++i) {
        widgets_->counts[i]->setString(
            std::to_string(GlobalFun::getCountById(ItemShowType::nomalcom, tokens()[i])));
    }
}

void TreasureMianZhanUI::useToken(std::int64_t token) {
    // Only the token id is handed over; this window neither changes the count nor closes itself.
    showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = token});
}
