/*
 * Fills the widgets that friend and suggestion rows have in common from one FriendRowData. The
 * windows convert their own packet records into that struct and add their own buttons and texts
 * afterwards. Nothing is kept between calls, so a row changes only when it is filled again.
 */
#include "app/ui/friend/FriendRow.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ShopTables.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace FriendRow {

// The limit itself still counts as plain VIP: a level equal to VIPGMFIRST gives "VIP.png", one
// above it "SVIP.png".
std::string vipBadge(std::uint8_t vip) {
    return std::string("text/txt-common/") + (vip > gamedata::VIPGMFIRST ? "SVIP.png" : "VIP.png");
}

void fill(WidgetBinder& binder, const FriendRowData& row, std::function<void()> onHead) {
    auto* badge = binder.need<engine::ui::ImageView>("//Image_vip");
    badge->setVisible(row.vip > 0);
    // At VIP 0 the badge is hidden and its image left alone, so no picture is loaded for it.
    if (row.vip > 0) {
        UIExtends::setImage(badge, vipBadge(row.vip));
    }
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_head"),
                        GlobalFun::getKnightHead(std::to_string(row.icon)));
    auto* vipFrame = binder.need<engine::ui::ImageView>("//Image_vipFrame");
    vipFrame->setVisible(row.avatarbox > 0);
    if (row.avatarbox > 0) {
        // The frame number is part of the file name: avatarbox 3 loads "vipframe/vip3.png", while
        // 0 means no frame.
        UIExtends::setImage(vipFrame, "vipframe/vip" + std::to_string(row.avatarbox) + ".png", false);
    }
    const std::string border = GlobalFun::getHeroBorder(row.color);
    auto* borderButton = binder.need<engine::ui::Button>("//Button_head");
    // Both button states get the same border, so a press does not switch to another texture.
    borderButton->loadTextureNormal(border);
    borderButton->loadTexturePressed(border);
    binder.onClick("//Button_head", std::move(onHead));
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(row.name);
    // Qualities run from 1 to 8 and the array from 0 to 7. Clamping first keeps the index in
    // range: 0 becomes 1 and reads entry 0, 12 becomes 8 and reads entry 7.
    const auto colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(std::clamp<int>(row.color, 1, 8) - 1)];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    binder.need<engine::ui::Text>("//Text_guild")
        ->setString(row.guild.empty() ? GlobalFun::getConsStr(kNoGuildText) : row.guild);
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(row.battlevar));
    binder.need<engine::ui::Text>("//Text_online")
        ->setString(FriendDataPool::getOfflineTime(row.offlinetime));
}

}  // namespace FriendRow
