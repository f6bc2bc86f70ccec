/*
 * Lists friends to invite and counts down a wait for each one invited. Waits are kept by player
 * id, apart from the rows: startWait records one, and heartbeat lowers and redraws them until none
 * is left. The heartbeat is registered only while there are waits, from the confirmation event or
 * from JSTime. The close button saves the waits and the server time in two statics, from which
 * JSTime resumes them in the next window.
 */
#include "app/ui/dragonlegend/DragonInviteFriendUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonInvitationUI.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

HG_REGISTER_WINDOW(DragonInviteFriendUI);

namespace dragoninvitefriend {

// The server time the last window was closed with its close button.
std::int64_t& closedAt() {
    // Before the first close this is 0, but carryOver is empty then too, so JSTime finds nothing
    // to resume.
    static std::int64_t seconds = 0;
    return seconds;
}

}  // namespace dragoninvitefriend

// One list shared by all instances. It comes back by reference because the close button, heartbeat
// and JSTime change it in place.
std::vector<DragonInviteFriendUI::Wait>& DragonInviteFriendUI::carryOver() {
    static std::vector<Wait> waits;
    return waits;
}

void DragonInviteFriendUI::init(const UIArgs& args) {
    GameUI::init(args);
    // JSTime, called from build, measures the closed time from this value, so it must be set
    // before build runs.
    openedAt_ = GlobalFun::getServerTime();
    // The click only records and draws the wait; the countdown is started here, on the
    // confirmation. If a heartbeat is already running for another friend, the new wait counts down
    // with it.
    registEvent(EVT::INVITATION_RECVVIS, EventHandler([this](const EventArgs&) {
                    if (!waits_.empty()) {
                        registHearbeat();
                    }
                    GlobalFun::showTips(kConfirmedText);
                }),
                this);
}

void DragonInviteFriendUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
    };
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    widgets_->list->setItemModel(item->sharedPtr());
    item->setVisible(false);
    binder.onClick("//Button_close", [this] {
        // Only this button saves the waits. Time and list belong together, since JSTime takes the
        // time that has passed off the saved seconds.
        dragoninvitefriend::closedAt() = GlobalFun::getServerTime();
        carryOver() = waits_;
        close();
    });
    // The rows must exist before JSTime, which resumes a wait only if rowOf finds its player.
    initView();
    JSTime();
}

void DragonInviteFriendUI::initView() {
    const std::vector<pkt::FriendOne> friends = DragonDataPool::get().getInviteBtnRedSpot(false);
    WidgetBinder binder = binderFor(*frameNode, std::string(kLayout) + " list");
    binder.need<engine::Node>("//Image_none")->setVisible(friends.empty());
    binder.need<engine::Node>("//Image_listBg")->setVisible(!friends.empty());
    widgets_->list->setVisible(!friends.empty());
    GlobalFun::ListViewFitNum(widgets_->list, friends.size());
    rows_.clear();
    for (std::size_t i = 0; i < friends.size(); ++i) {
        engine::Node* item = widgets_->list->getItem(i);
        item->setVisible(true);
        WidgetBinder cells = binderFor(*item, std::string(kLayout) + " row");
        DragonInvitationUI::initFriendBar(cells, friends[i]);
        const std::string id = friends[i].playerid;
        Row row{
            .playerId = id,
            .waitText = cells.ref<engine::ui::Text>("//Text_wait"),
            .label = cells.ref<engine::Node>("//Button_invite/Image_label"),
            .invite =
                cells.onClickRef<engine::ui::Button>("//Button_invite",
                                                     [this, id] {
                                                         // Checked at the click, because the friend may have
                                                         // joined the team since the list was filled.
                                                         if (DragonDataPool::get().getMember(id) != nullptr) {
                                                             GlobalFun::showErroTips("好友已经在队伍里");
                                                             return;
                                                         }
                                                         reqInviteFriend(id);
                                                         startWait(id, kWaitSeconds);
                                                     }),
        };
        row.waitText->setVisible(false);
        row.label->setVisible(true);
        row.invite->setEnabled(DragonInvitationUI::isPalyOnline(friends[i]));
        rows_.push_back(row);
    }
}

// The pointer leads into rows_ and is good until rows_ next changes. It is null for a player
// without a row, which callers must expect.
DragonInviteFriendUI::Row* DragonInviteFriendUI::rowOf(const std::string& playerId) {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.playerId == playerId; });
    return found == rows_.end() ? nullptr : &*found;
}

void DragonInviteFriendUI::startWait(const std::string& playerId, double seconds) {
    // Removing the old entry keeps one wait per player, so a new invitation restarts the time.
    // playerId must not refer to an entry of waits_, which this line may destroy; JSTime passes
    // one from the carried list.
    std::erase_if(waits_, [&](const Wait& wait) { return wait.playerId == playerId; });
    waits_.push_back({playerId, seconds});
    if (Row* row = rowOf(playerId)) {
        drawWait(*row, seconds);
    }
}

// The seconds are rounded up, so 59.2 left shows 60 and 0.3 shows 1. At 0 or less the label and
// the button come back.
void DragonInviteFriendUI::drawWait(Row& row, double seconds) {
    const bool waiting = seconds > 0;
    row.waitText->setVisible(waiting);
    row.label->setVisible(!waiting);
    row.invite->setEnabled(!waiting);
    if (waiting) {
        row.waitText->setString(fmt::format("等待{}秒", engine::ceilWhole(seconds)));
    }
}

void DragonInviteFriendUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    // Finished waits are drawn once more before they are erased below; that last draw is what
    // gives the button back.
    for (Wait& wait : waits_) {
        wait.seconds -= seconds;
        if (Row* row = rowOf(wait.playerId)) {
            drawWait(*row, wait.seconds);
        }
    }
    // A finished wait also leaves the carried list, so it can't be resumed from there later.
    std::vector<Wait>& carried = carryOver();
    for (const Wait& wait : waits_) {
        if (wait.seconds <= 0) {
            std::erase_if(carried, [&](const Wait& one) { return one.playerId == wait.playerId; });
        }
    }
    std::erase_if(waits_, [](const Wait& wait) { return wait.seconds <= 0; });
    if (waits_.empty()) {
        unregistHearbeat();
    }
}

void DragonInviteFriendUI::JSTime() {
    const auto closedFor = static_cast<double>(openedAt_ - dragoninvitefriend::closedAt());
    std::vector<Wait>& carried = carryOver();
    // After 20 s closed, a wait of 19.2 rounds up to 20 and is dropped, while 45.5 stays and
    // resumes with 25.5. As closedFor is a whole number, what stays has more than 0 s left.
    std::erase_if(carried, [&](const Wait& wait) { return std::ceil(wait.seconds) <= closedFor; });
    for (Wait& wait : carried) {
        wait.seconds -= closedFor;
        if (rowOf(wait.playerId) != nullptr) {
            // startWait changes waits_ and not the carried list, so this loop's range stays valid.
            startWait(wait.playerId, wait.seconds);
        }
    }
    if (!waits_.empty()) {
        registHearbeat();
    }
}

// Both statics outlive the windows, so a state reset has to clear them together.
HG_REGISTER_STATE("DragonInviteFriendUI", [] {
    dragoninvitefriend::closedAt() = 0;
    DragonInviteFriendUI::carryOver().clear();
});
