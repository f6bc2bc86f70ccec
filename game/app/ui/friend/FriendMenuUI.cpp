/*
 * Shows one player's card and offers the social actions on that player. The card arrives as the
 * window's arguments, is copied into card_, and fills the layout once in build. The press methods
 * take the player's id or name from that copy, pass the work to the friend messages, chat or mail,
 * and then close the window. Whether the player is a friend or blacklisted is asked of the friend
 * pool, not read from the card.
 */
#include "app/ui/friend/FriendMenuUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/designation/Designation.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/friend/FriendMsg.h"
#include "app/ui/friend/FriendRow.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mail/Mail.h"

#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(FriendMenuUI);

namespace {
using FriendRow::kRequestSentText;
constexpr std::int64_t kAlreadyBlackText = 110601;
constexpr std::int64_t kLevelText = 110349;
constexpr std::uint8_t kVipBadgeFrom = 2;
}  // namespace

void FriendMenuUI::init(const UIArgs& args) {
    // build reads card_ throughout, so the card must be stored before the layout is filled.
    card_ = readArgs<Args>(args);
}

void FriendMenuUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_bg"),
    };
    // Clamped because colour - 1 indexes the background and name colour tables: a card with colour
    // 0 uses entry 0 instead of reaching before the start.
    const int colour = std::clamp<int>(card_.color, 1, GlobaVar::kQualityCount);
    binder.need<engine::ui::ImageView>("//Image_headBg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(colour - 1)]));
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_head"),
                        GlobalFun::getKnightHead(std::to_string(card_.icon)));
    GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_headFrame"), colour,
                           ItemShowType::partner);
    auto* vipFrame = binder.need<engine::ui::ImageView>("//Image_vipFrame");
    // Zero means no frame, and no picture path is built for it; 3 loads "vipframe/vip3.png".
    vipFrame->setVisible(card_.avatarbox > 0);
    if (card_.avatarbox > 0) {
        UIExtends::setImage(vipFrame, "vipframe/vip" + std::to_string(card_.avatarbox) + ".png", false);
    }
    // The menu shows the badge from VIP 2 on; the layout's own picture below the GM levels.
    auto* vip = binder.need<engine::ui::ImageView>("//Image_vip");
    vip->setVisible(card_.vip >= kVipBadgeFrom);
    if (card_.vip > gamedata::VIPGMFIRST) {
        UIExtends::setImage(vip, FriendRow::vipBadge(card_.vip));
    }
    binder.need<engine::ui::Text>("//Text_level")->setString(GlobalFun::getConsStr(kLevelText, card_.level));
    auto* title = binder.need<engine::ui::ImageView>("//Image_title");
    // Title 0 skips the lookup, and an id without a row gives an empty result as well; both hide
    // the picture.
    const auto titleRow = card_.title != 0 ? designation::titleRow(card_.title) : std::nullopt;
    title->setVisible(titleRow.has_value());
    if (titleRow) {
        UIExtends::setImage(title, titleRow->Icon);
    }
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(card_.name);
    const auto nameColour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(colour - 1)];
    name->setTextColor({nameColour.r, nameColour.g, nameColour.b, 255});
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(card_.battlevar));
    binder.need<engine::ui::Text>("//Text_guild")
        ->setString(card_.faction.empty() ? GlobalFun::getConsStr(FriendRow::kNoGuildText) : card_.faction);
    // The caption rests on the same isFriend check that pressAddOrDelete repeats when pressed.
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_addCaption"),
                        FriendDataPool::get().isFriend(card_.playerid) ? kDeleteCaption : kAddCaption);

    binder.onClick("//Button_add", [this] { pressAddOrDelete(); });
    binder.onClick("//Button_black", [this] { pressBlacklist(); });
    binder.onClick("//Button_chat", [this] { pressChat(); });
    binder.onClick("//Button_mail", [this] { pressMail(); });
    binder.onClick("//Button_lineup", [this] { pressLineup(); });
    binder.onClick("//Button_fight", [this] { pressFight(); });
    // The close button plays the message box's closing animation on the content node, while the
    // actions call close() directly.
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void FriendMenuUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Needs widgets_, which build fills, so the layout must be built before the window is shown.
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void FriendMenuUI::pressAddOrDelete() {
    if (FriendDataPool::get().isFriend(card_.playerid)) {
        FriendMsg::reqDeleteFriend(card_.playerid);
    } else if (FriendMsg::reqAddFriend(card_.playerid)) {
        GlobalFun::showTips(kRequestSentText, {card_.name});
    }
    close();
}

void FriendMenuUI::pressBlacklist() {
    // A player already on the blacklist gets a tip and no second request.
    if (FriendDataPool::get().isInBlacklist(card_.playerid)) {
        GlobalFun::showTips(kAlreadyBlackText);
    } else {
        FriendMsg::reqBlacklist(card_.playerid);
    }
    close();
}

void FriendMenuUI::pressChat() {
    GlobalFun::openChatPrivateUI(card_.name);
    close();
}

void FriendMenuUI::pressMail() {
    // The window is opened before the event that carries the addressee's id and name. In the
    // reverse order, a reply window not yet created could not receive them.
    showUI(eUI::UI_MailReplyUI);
    EventManager::sendEvent(evt::MAIL_UPDATEREPLY{card_.playerid, card_.name});
    close();
}

void FriendMenuUI::pressLineup() {
    FriendMsg::reqLookLineup(card_.playerid);
    close();
}

void FriendMenuUI::pressFight() {
    FriendMsg::reqFightWithOnePlayer(card_.playerid);
    close();
}
