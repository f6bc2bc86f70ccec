/*
 * Shows the players suggested by the server and limits how often a new list can be asked for. A
 * reply reaches onRecvData, which sorts and stores the list, rebuilds the rows and starts a
 * countdown; heartbeat runs it down, and stopCountdown frees the refresh button again.
 * suggestions_ is the single source for the rows, so each change to it is followed by reload.
 */
#include "app/ui/friend/SuggistFriendUI.h"

#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/friend/FriendMsg.h"
#include "app/ui/friend/FriendRow.h"
#include "app/ui/friend/FriendWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

HG_REGISTER_WINDOW(SuggistFriendUI);

namespace {

constexpr std::int64_t kRowLevelText = 110040;
using FriendRow::kRequestSentText;

// The friend rows' reading: the all-ones value is -1 (online).
std::int64_t offlineOf(const pkt::SuggistOne& one) {
    // The field is unsigned on the wire, so -1 arrives as 4294967295; it is turned back before
    // widening, since as a 64-bit number it would pass for a very late time.
    return one.offlinetime == std::numeric_limits<std::uint32_t>::max()
               ? -1
               : static_cast<std::int64_t>(one.offlinetime);
}

// -1 first, then the later `offlinetime` (a value past now is an online player).
std::int64_t sortKey(const pkt::SuggistOne& one) {
    // Online players get the largest possible key, so one descending comparison puts them first
    // and then orders the rest from latest to earliest.
    return offlineOf(one) == -1 ? std::numeric_limits<std::int64_t>::max() : offlineOf(one);
}

}  // namespace

void SuggistFriendUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_suggest"),
        .countdown = binder.ref<engine::ui::Text>("//Text_countdown"),
        .refresh = binder.onClickRef<engine::ui::Button>("//Button_refresh", [this] { refresh(); }),
    };
    widgets_->countdown->setVisible(false);
    binder.onClick("//Button_close", [this] { hide(); });
    auto* row = binder.need<engine::Node>("//Panel_row");
    rowTemplate_ = row->clone();
    rowTemplate_->setVisible(true);
    row->removeFromParent();
    registMember<&SuggistFriendUI::onRecvData>();
    // Draws whatever suggestions_ already holds; with none the list is simply empty until a reply
    // comes.
    reload();
}

void SuggistFriendUI::teardown() {
    // A window torn down during a countdown must not be called by further beats.
    unregistHearbeat();
}

void SuggistFriendUI::onRecvData(const evt::RECV_SUGGISTFRIEND& reply) {
    suggestions_ = reply.reply.suggistlist;
    // The stable sort keeps the server's order among players with equal keys, such as all those
    // online.
    std::stable_sort(
        suggestions_.begin(), suggestions_.end(),
        [](const pkt::SuggistOne& a, const pkt::SuggistOne& b) { return sortKey(a) > sortKey(b); });
    reload();
    widgets_->countdown->setVisible(true);
    // The button is greyed out and also made untouchable, as the look alone would not block a
    // request.
    widgets_->refresh->setBright(false);
    widgets_->refresh->setTouchEnabled(false);
    // Each reply sets the full time again, even if a countdown is still running.
    remaining_ = FriendDataPool::getSuggistRefreshTime();
    stop_ = false;
    counting_ = true;
    registHearbeat();
}

void SuggistFriendUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (!counting_) {
        return;
    }
    remaining_ -= seconds;
    // The end takes two beats. With 0.3 s left, a beat of 1 s gives -0.7, which is set to 0 and
    // shown as 0; the next beat finds stop_ set and releases the button.
    if (stop_) {
        stopCountdown();
        return;
    }
    if (remaining_ < 0) {
        remaining_ = 0;
        stop_ = true;
    }
    // Rounded up, so 9.4 s left reads as 10 and 0 appears only when the time is used up.
    widgets_->countdown->setString("冷却时间" + std::to_string(engine::ceilWhole<int>(remaining_)) + "秒");
}

void SuggistFriendUI::stopCountdown() {
    counting_ = false;
    unregistHearbeat();
    widgets_->countdown->setVisible(false);
    widgets_->refresh->setBright(true);
    widgets_->refresh->setTouchEnabled(true);
}

// Sent by the window itself: no wait and no friend-limit check; the reply restarts the countdown.
void SuggistFriendUI::refresh() {
    FriendMsg::reqSuggistRefresh();
}

void SuggistFriendUI::add(std::size_t index) {
    if (index >= suggestions_.size()) {
        return;
    }
    // A copy, because the entry is erased below and its name is still needed for the tip.
    const pkt::SuggistOne card = suggestions_[index];
    // With a full friend list nothing was sent, so the suggestion stays and no tip claims
    // otherwise.
    if (!FriendMsg::reqAddFriend(card.playerid)) {
        return;
    }
    suggestions_.erase(suggestions_.begin() + static_cast<std::ptrdiff_t>(index));
    reload();
    GlobalFun::showTips(kRequestSentText, {card.name});
}

void SuggistFriendUI::reload() {
    widgets_->list->removeAllItems();
    const std::size_t shown = engine::ui::ListView::shownRows(suggestions_.size(), "suggested friends");
    for (std::size_t k = 0; k < shown; ++k) {
        const pkt::SuggistOne& card = suggestions_[k];
        engine::Node::Ptr row = rowTemplate_->clone();
        widgets_->list->pushBackCustomItem(row);
        WidgetBinder binder = binderFor(*row, std::string(kLayout) + " row");
        FriendRow::fill(binder,
                        {card.name, card.icon, card.vip, card.battlevar, card.faction, offlineOf(card),
                         card.color, card.avatarbox},
                        [this, card] { showUI(eUI::UI_FRIEND_MENU, card); });
        binder.need<engine::ui::Text>("//Text_level")
            ->setString(GlobalFun::getConsStr(kRowLevelText, card.level));
        const std::string playerid = card.playerid;
        // The button remembers the player, not the row number, because every removal shifts the
        // entries behind it. An id no longer in the list does nothing.
        binder.onClick("//Button_addFriend", [this, playerid] {
            const auto found =
                std::find_if(suggestions_.begin(), suggestions_.end(),
                             [&playerid](const pkt::SuggistOne& one) { return one.playerid == playerid; });
            if (found != suggestions_.end()) {
                add(static_cast<std::size_t>(found - suggestions_.begin()));
            }
        });
    }
    widgets_->list->refreshView();
}
