/*
 * Shows the invitations the player has received and lets each one be accepted or refused. The data
 * pool is the source: initView takes a fresh list from it, and whatever uses up an invitation
 * removes it from the pool first and then runs initView again. Accepting just sends a request; the
 * window closes on success when onAddTeam hears the answer. The static helpers keep no state, so
 * other windows can use them without this one being open.
 */
#include "app/ui/dragonlegend/DragonInvitationUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonDraw.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(DragonInvitationUI);

// Decides by comparing the display text of offlineTime, so a change to that wording must be made
// here too, or nobody counts as online.
bool DragonInvitationUI::isPalyOnline(const pkt::FriendOne& friendRecord) {
    return FriendQuery::offlineTime(friendRecord.offlinetime) == "在线";
}

// The pool checks come first and spare the search through the friend list. A friend list that is
// null counts as no invitation, and an inviter who isn't a friend is passed over.
bool DragonInvitationUI::hasOnlineFriendInvite() {
    const DragonDataPool& pool = DragonDataPool::get();
    if (!pool.getTeamInfo() || pool.getRefuseInvite()) {
        return false;
    }
    FriendQuery::List* friends = FriendQuery::friendList();
    if (friends == nullptr) {
        return false;
    }
    for (const pkt::TeamRecvOne& inviter : pool.getRecvList()) {
        if (std::any_of(friends->begin(), friends->end(), [&](const pkt::FriendOne& one) {
                return one.playerid == inviter.playerId && isPalyOnline(one);
            })) {
            return true;
        }
    }
    return false;
}

void DragonInvitationUI::initFriendBar(WidgetBinder& row, const pkt::FriendOne& friendRecord) {
    auto* level = row.need<engine::ui::Text>("//Text_level");
    level->setString(std::to_string(friendRecord.level));
    GlobalFun::addOutLine(level);
    auto* head = row.need<engine::ui::ImageView>("//Image_head");
    head->loadTexture(GlobalFun::getKnightHead(std::to_string(friendRecord.icon)));
    row.need<engine::ui::ImageView>("//Image_border")
        ->loadTexture(GlobalFun::getHeroBorder(friendRecord.color));
    head->setTouchEnabled(true);
    // The handler runs long after this call, when friendRecord may be gone, so it keeps its own
    // copy of the id.
    const std::string id = friendRecord.playerid;
    head->addClickEventListener([id](engine::ui::Widget*) { reqLookPlayer(id, 0); });
    auto* name = row.need<engine::ui::Text>("//Text_name");
    name->setString(friendRecord.name);
    dragonlegend::paintQuality(name, friendRecord.color);
    row.need<engine::ui::Text>("//Text_guild")
        ->setString(friendRecord.factionname.empty() ? GlobalFun::getConsStr(kNoGuildText)
                                                     : friendRecord.factionname);
    auto* title = row.need<engine::ui::Text>("//Text_title");
    // The title comes from the pool's list, not from the friend record. A friend found there gets
    // the title for its sort and lwry in that title's colour; a friend who is missing gets the
    // title for 0 and 0 in white.
    const std::vector<pkt::TeamFriendOne> known = DragonDataPool::get().getInviteRecvfriendlist();
    const auto found = std::find_if(known.begin(), known.end(), [&](const pkt::TeamFriendOne& one) {
        return one.playerId == friendRecord.playerid;
    });
    if (found != known.end()) {
        const DragonDataPool::TitleText text = DragonDataPool::getTitleName(found->sort, found->lwry);
        title->setString("（" + text.name + "）");
        dragonlegend::paintQuality(title, text.color);
    } else {
        title->setString("（" + DragonDataPool::getTitleName(0, 0).name + "）");
        title->setTextColor({255, 255, 255, 255});
    }
    row.need<engine::ui::Text>("//Text_online")
        ->setString(FriendQuery::offlineTime(friendRecord.offlinetime));
    // The fraction is dropped before formatting, so 1234.9 is handed on as 1234.
    row.need<engine::ui::Text>("//Text_power")
        ->setString(GlobalFun::GetWan(std::floor(friendRecord.battlevar), 100000));
}

void DragonInvitationUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&DragonInvitationUI::onAddTeam>();
}

void DragonInvitationUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .listBg = binder.ref<engine::Node>("//Image_listBg"),
        .none = binder.ref<engine::Node>("//Image_none"),
        .refuse = binder.ref<engine::ui::CheckBox>("//CheckBox_refuse"),
    };
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    // The layout's own row serves as the model and is hidden itself; initView makes each row of
    // the list visible.
    widgets_->list->setItemModel(item->sharedPtr());
    item->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_->refuse->setSelected(DragonDataPool::get().getRefuseInvite());
    // The event type is ignored: a click flips the pool's value and the box is then set from the
    // pool, so the two can't drift apart.
    widgets_->refuse->addEventListener([this](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
        DragonDataPool& pool = DragonDataPool::get();
        pool.setRefuseInvite(!pool.getRefuseInvite());
        widgets_->refuse->setSelected(pool.getRefuseInvite());
    });
    initView();
}

void DragonInvitationUI::initView() {
    shown_ = DragonDataPool::get().getInviteBtnRedSpot(true);
    // Fitting to 0 before the real size clears the previous fill, so no row stays behind with the
    // handlers of an invitation that is gone.
    GlobalFun::ListViewFitNum(widgets_->list, 0);
    GlobalFun::ListViewFitNum(widgets_->list, shown_.size());
    widgets_->none->setVisible(shown_.empty());
    widgets_->list->setVisible(!shown_.empty());
    widgets_->listBg->setVisible(!shown_.empty());
    // Without received invite info the team type falls back to 1. The value is read once per fill,
    // and the handlers of that fill send it.
    const int teamtype =
        DragonDataPool::get().getInviteRecvInfo() ? DragonDataPool::get().getInviteRecvInfo()->teamtype : 1;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::Node* item = widgets_->list->getItem(i);
        item->setVisible(true);
        WidgetBinder row = binderFor(*item, std::string(kLayout) + " row");
        initFriendBar(row, shown_[i]);
        // Both handlers capture this copy, because initView replaces shown_ and a reference into
        // it would dangle.
        const pkt::FriendOne friendRecord = shown_[i];
        row.onClick("//Button_refuse", [this, teamtype, friendRecord] {
            send_TeamDisagreeOne(teamtype, friendRecord.playerid);
            DragonDataPool::get().RemoveInvitePlope(friendRecord.playerid);
            initView();
        });
        row.onClick("//Button_accept", [this, teamtype, friendRecord] {
            // The request goes out before the online check. For an online friend the row stays
            // until onAddTeam hears the answer; otherwise it goes at once, with a tip.
            send_requestTeam(teamtype, friendRecord.playerid);
            FriendQuery::List* friends = FriendQuery::friendList();
            // The friend list is read again at the click, since the captured record shows the
            // state at the time of the fill. A null list counts as offline.
            const bool online = friends != nullptr &&
                                std::any_of(friends->begin(), friends->end(), [&](const pkt::FriendOne& one) {
                                    return one.playerid == friendRecord.playerid && isPalyOnline(one);
                                });
            if (!online) {
                GlobalFun::showErroTips("该好友已下线!");
                DragonDataPool::get().RemoveInvitePlope(friendRecord.playerid);
                initView();
            }
        });
    }
}

// The invitation is used up whatever the answer. Code 0 closes the window, 2 and 4 show their own
// tip, and another code, such as 3, just refreshes the list.
void DragonInvitationUI::onAddTeam(const evt::DRAGON_ADDTEAM& added) {
    DragonDataPool::get().RemoveInvitePlope(added.reply.leaderId);
    if (added.reply.err == 0) {
        close();
        return;
    }
    if (added.reply.err == 2) {
        GlobalFun::showErroTips("好友已离开房间，无法进入");
    } else if (added.reply.err == 4) {
        GlobalFun::showErroTips("好友房间已满，无法进入");
    }
    initView();
}
