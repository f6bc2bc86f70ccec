/*
 * Runs two list windows: one invites players to the room, the other answers invitations received.
 * Both clone a hidden template row for each entry and share fillPerson for the player's details.
 * The invite window takes its candidates from the opening arguments and locks a row's button for a
 * while after a request, with the running timers kept in timers_. The other window redraws from
 * the data pool, and its answers change the pool first.
 */
#include "app/ui/GroupDup/GroupDupInvitationUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/GroupDup/GroupDupShared.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

HG_REGISTER_WINDOW(GroupDupInvitationUI);
HG_REGISTER_WINDOW(GroupDupRecvInvitationUI);

namespace {

using groupdup::paint;

std::string guildText(const std::string& facname) {
    return facname.empty() ? gamedata::getConsStr(GroupDupInvitationUI::kNoGuildText) : facname;
}

// Name, guild, level and head of a row; the head opens the player's lineup.
void fillPerson(WidgetBinder& cell, const std::string& name, const std::string& facname, std::uint32_t level,
                std::uint32_t colour, std::uint32_t icon, const std::string& playerId) {
    auto* nameText = cell.need<engine::ui::Text>("//Text_name");
    nameText->setString(name);
    paint(nameText, colour);
    auto* guild = cell.need<engine::ui::Text>("//Text_guild");
    guild->setString(guildText(facname));
    guild->enableOutline({0, 0, 0, 255});
    cell.need<engine::ui::Text>("//Text_level")->setString(std::to_string(level) + "级");
    // The border is chosen within 1 to 8, so a colour of 0 uses border 1; the name above is
    // painted with the colour as received.
    cell.need<engine::ui::ImageView>("//Image_headFrame")
        ->loadTexture(GlobalFun::getHeroBorder(std::clamp<std::int64_t>(colour, 1, 8)));
    cell.need<engine::ui::ImageView>("//Image_head")
        ->loadTexture(GlobalFun::getKnightHead(std::to_string(icon)));
    // The id is captured by value, because the tap comes after the referenced parameter has gone.
    cell.onClick("//Image_head", [playerId] { reqLookPlayer(playerId, 0); });
}

// A visible copy of the hidden row template.
engine::Node::Ptr newRow(engine::ui::Widget* templateRow) {
    // build hides the template, so the copy is made visible explicitly.
    engine::Node::Ptr row = templateRow->clone();
    row->setVisible(true);
    return row;
}

}  // namespace

// ---- the invite window ----

void GroupDupInvitationUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The candidates are fixed when the window opens; initView draws this list and does not ask
    // the pool.
    inviteList_ = readArgs<Args>(args);
}

void GroupDupInvitationUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_wind"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .listBg = binder.ref<engine::Node>("//Image_listBg"),
        .empty = binder.ref<engine::Node>("//Image_empty"),
        .emptyText = binder.ref<engine::ui::Text>("//Text_empty"),
        .row = binder.ref<engine::ui::Widget>("//Panel_row"),
    };
    binder.need<engine::ui::Text>("//Text_empty")->setString(kEmpty);
    // The template stays in the layout as the source for the clones and must not appear as a row
    // itself.
    widgets_->row->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Panel_bg", [this] { close(); });
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    // Comes last, because it needs the widget references and the template bound above.
    initView();
}

// The timer callbacks hold this window and raw pointers to row widgets. A countdown still running
// when the window goes has to be killed, or its next call would write to widgets that no longer
// exist.
void GroupDupInvitationUI::teardown() {
    for (const int timer : timers_) {
        TimerMgr::KillTimerMgr(timer);
    }
    timers_.clear();
}

void GroupDupInvitationUI::initView() {
    const bool any = !inviteList_.empty();
    widgets_->list->setVisible(any);
    widgets_->listBg->setVisible(any);
    widgets_->empty->setVisible(!any);
    widgets_->emptyText->setVisible(!any);
    widgets_->list->removeAllItems();
    // Rows are drawn up to the number shownRows returns. That number must not exceed the list's
    // size, as the loop indexes the list without a check.
    const std::size_t shown = engine::ui::ListView::shownRows(inviteList_.size(), "group dungeon invitees");
    for (std::size_t i = 0; i < shown; ++i) {
        engine::Node::Ptr row = newRow(widgets_->row);
        // The list holds the row after this local pointer ends, and the raw row pointer captured
        // by the invite button depends on that.
        widgets_->list->pushBackCustomItem(row);
        initFriendBar(*row, inviteList_[i]);
    }
}

void GroupDupInvitationUI::initFriendBar(engine::Node& row, const pkt::OneOther& candidate) {
    WidgetBinder cell = binderFor(row, std::string(kLayout) + " row");
    fillPerson(cell, candidate.playername, candidate.facname, candidate.level, candidate.color,
               candidate.icon, candidate.playerid);
    cell.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(candidate.zdl, 100000));
    cell.need<engine::Node>("//Text_server")->setVisible(false);
    // The wait text starts hidden and appears when invite locks the row.
    cell.need<engine::Node>("//Text_wait")->setVisible(false);
    // The id is copied for the click handler, so it does not depend on the candidate reference.
    // The row is captured as a raw pointer, which suffices because the button belongs to that row.
    const std::string playerId = candidate.playerid;
    engine::Node* rowNode = &row;
    cell.onClick("//Button_invite", [this, rowNode, playerId] { invite(*rowNode, playerId); });
}

void GroupDupInvitationUI::invite(engine::Node& row, const std::string& playerId) {
    // The room is read at the moment of the tap, not when the window opened. If the player has
    // left it since, the tap sends nothing and the button stays usable.
    const std::optional<std::string>& room = GroupDupDataPool::get().guidOfRoom;
    if (!room || room->empty()) {
        return;
    }
    WidgetBinder cell = binderFor(row, std::string(kLayout) + " row");
    auto* button = cell.need<engine::ui::Button>("//Button_invite");
    auto* label = cell.need<engine::Node>("//Image_label");
    auto* wait = cell.need<engine::ui::Text>("//Text_wait");
    reqGroupDupInvite(*room, playerId);
    // The button is disabled right after the request, so the same player cannot be invited again
    // from this row during the countdown. Other rows keep their own buttons and timers.
    button->setEnabled(false);
    label->setVisible(false);
    wait->setVisible(true);
    // Written here so that the full waiting time is visible before the timer first calls back.
    wait->setString("等待" + std::to_string(kLockSeconds) + "秒");
    // The counter is shared because the lambda is not mutable: each call, even on a copy of the
    // callback, continues from the last value.
    auto left = std::make_shared<int>(kLockSeconds);
    auto timer = TimerData::create();
    timer->elapse = kLockSeconds;
    // Each call takes one off, whatever time it is passed, so the text shows true seconds only if
    // the timer calls once a second. The count stops at 0 and does not go negative.
    timer->TimerMgrFrameFunc = [wait, left](int, double) {
        *left = std::max(0, *left - 1);
        wait->setString("等待" + std::to_string(*left) + "秒");
    };
    // At the end the row returns to its first state and can invite again. The handle leaves
    // timers_, so teardown kills only timers that are still running.
    timer->TimerMgrFunc = [this, button, label, wait](int handle) {
        wait->setVisible(false);
        label->setVisible(true);
        button->setEnabled(true);
        std::erase(timers_, handle);
    };
    if (const int handle = TimerMgr::SetTimer(timer); handle != 0) {
        timers_.push_back(handle);
    }
}

// ---- the received invitations ----

void GroupDupRecvInvitationUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .listBg = binder.ref<engine::Node>("//Image_listBg"),
        .empty = binder.ref<engine::Node>("//Image_empty"),
        .emptyText = binder.ref<engine::Node>("//Text_empty"),
        .row = binder.ref<engine::ui::Widget>("//Panel_row"),
    };
    widgets_->row->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Panel_bg", [this] { close(); });
    GlobalFun::AttachMsgBoxAni(binder.need<engine::Node>("//Panel_wind"));
    updateUI();
}

// Rebuilds the whole list from a fresh copy of the pool's invitations, so it can be called again
// after each change. Clearing the old rows first keeps entries from appearing twice.
void GroupDupRecvInvitationUI::updateUI() {
    inviteList_ = GroupDupDataPool::get().recvedInvitationList;
    widgets_->list->removeAllItems();
    const bool any = !inviteList_.empty();
    widgets_->list->setVisible(any);
    widgets_->listBg->setVisible(any);
    widgets_->empty->setVisible(!any);
    widgets_->emptyText->setVisible(!any);
    for (const pkt::SC_TeamDupInviteSys& invitation : inviteList_) {
        engine::Node::Ptr row = newRow(widgets_->row);
        widgets_->list->pushBackCustomItem(row);
        initFriendBar(*row, invitation);
    }
}

void GroupDupRecvInvitationUI::initFriendBar(engine::Node& row, const pkt::SC_TeamDupInviteSys& invitation) {
    WidgetBinder cell = binderFor(row, std::string(kLayout) + " row");
    fillPerson(cell, invitation.sendpname, invitation.facname, invitation.level, invitation.color,
               invitation.icon, invitation.sendpid);
    const gamedata::GongzhanshenjieRow dup = gamedata::groupDupRowOf(invitation.dupid);
    cell.need<engine::ui::Text>("//Text_dupName")->setString(dup.name);
    cell.need<engine::ui::Text>("//Text_difdes")->setString(dup.difdes);
    // Both handlers hold their own copy of the invitation, so they stay valid when updateUI
    // replaces inviteList_.
    cell.onClick("//Button_accept", [this, invitation] { accept(invitation); });
    cell.onClick("//Button_refuse", [this, invitation] { refuse(invitation); });
}

// The invitation leaves the pool as soon as the request is sent, without waiting for the reply. It
// is removed before the event goes out, so listeners that read the pool find the shortened list.
void GroupDupRecvInvitationUI::accept(const pkt::SC_TeamDupInviteSys& invitation) {
    reqGroupDupAgreeInvite(invitation.sendpid, invitation.guid);
    GroupDupDataPool::get().removeInvitation(invitation.sendpid);
    EventManager::sendEvent(EVT::GROUPDUP_INVITATION_TIPS);
}

void GroupDupRecvInvitationUI::refuse(const pkt::SC_TeamDupInviteSys& invitation) {
    GroupDupDataPool::get().removeInvitation(invitation.sendpid);
    EventManager::sendEvent(EVT::GROUPDUP_INVITATION_TIPS);
    // The redraw has to be the last step. It removes the row whose button was pressed, and the
    // invitation parameter refers to the copy held by that button's handler, so it must not be
    // read after this call.
    updateUI();
}
