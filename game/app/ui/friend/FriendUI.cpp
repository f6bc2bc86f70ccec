/*
 * Shows FriendDataPool on four tabs and turns touches into FriendMsg requests. Data comes back
 * through events: a new friend list leads to showPage, and a changed tab leads to refill, which
 * sorts, copies the records into entries_ and rebuilds the rows. tab_ drives all of this; it is 0
 * until the first page is shown, and refill does nothing while it is. Most actions leave the rows
 * as they are and wait for the server's answer to change the pool.
 */
#include "app/ui/friend/FriendUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/friend/FriendEvents.h"
#include "app/ui/friend/FriendMsg.h"
#include "app/ui/friend/FriendRow.h"
#include "app/ui/friend/FriendWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(FriendUI);

namespace {

constexpr int kTopBarStyle = 3;
constexpr std::int64_t kFriendCountText = 110288;
constexpr std::int64_t kGiftsLeftText = 110382;
constexpr const char* kEnergyFullTip = "精力已达上限";
constexpr const char* kNoCollectsTip = "领取次数已达上限";
constexpr engine::Color4B kCurrentCaption{255, 255, 255, 255};
constexpr engine::Color4B kOtherCaption{197, 177, 127, 255};

FriendDataPool& pool() {
    return FriendDataPool::get();
}

bool online(const pkt::FriendOne& one) {
    return one.offlinetime == -1;
}

FriendRowData rowOf(const pkt::FriendOne& one) {
    // The fields are matched by position, so this order has to follow the declaration of
    // FriendRowData; factionname lands in guild.
    return {one.name,        one.icon,        one.vip,   one.battlevar,
            one.factionname, one.offlinetime, one.color, one.avatarbox};
}

}  // namespace

bool FriendUI::onlineBefore(const pkt::FriendOne& a, const pkt::FriendOne& b) {
    // Online is tested first because it is stored as -1: by the number alone an online player
    // would sort behind everyone offline. Among offline players the larger time is the more
    // recent, so 2000 comes before 1000.
    if (online(a) != online(b)) {
        return online(a);
    }
    return a.offlinetime > b.offlinetime;
}

bool FriendUI::friendBefore(const pkt::FriendOne& a, const pkt::FriendOne& b) {
    // A lower sendgift wins, so friends who can still be given energy (0) stand on top, even above
    // online friends who already got theirs.
    if (a.sendgift != b.sendgift) {
        return a.sendgift < b.sendgift;
    }
    if (online(a) != online(b)) {
        return online(a);
    }
    if (a.offlinetime != b.offlinetime) {
        return a.offlinetime > b.offlinetime;
    }
    return a.battlevar > b.battlevar;
}

// Each pass walks from the end to the front and carries the first remaining record to position
// pass - 1. Since j stays at 1 or more, j - 1 cannot wrap below zero, and a list of none or one
// skips the loop. Records that tie are swapped too, so two equal ones [A, B] come out as [B, A].
void FriendUI::exchangeSort(std::vector<pkt::FriendOne>& list, const Before& before) {
    const std::size_t n = list.size();
    for (std::size_t pass = 1; pass < n; ++pass) {
        for (std::size_t j = n - 1; j >= pass; --j) {
            if (!before(list[j - 1], list[j])) {
                std::swap(list[j - 1], list[j]);
            }
        }
    }
}

bool FriendUI::mayCollect() {
    // Energy is tested before the remaining collections, so a player who fails both sees the
    // energy tip. With the cap at 30, 29 still passes and 30 is refused.
    if (PlayerData::get().getJingLi() >= kEnergyCap) {
        GlobalFun::showErroTips(kEnergyFullTip);
        return false;
    }
    if (pool().getGiftTime().first <= 0) {
        GlobalFun::showErroTips(kNoCollectsTip);
        return false;
    }
    return true;
}

void FriendUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    tabs_ = partsOf<Tab, kTabs>([&](std::size_t i) {
        // The layout numbers its widgets from 1 and the array from 0, so tabs_[0] holds
        // "//CheckBox_1".
        const std::string n = std::to_string(i + 1);
        return Tab{.box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + n),
                   .panel = binder.ref<engine::Node>("//Panel_tab" + n),
                   .caption = binder.ref<engine::ui::Text>("//Text_tab" + n)};
    });
    for (int tab = 1; tab <= kTabs; ++tab) {
        Tab& entry = (*tabs_)[static_cast<std::size_t>(tab - 1)];
        entry.box->addEventListener([this, tab](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
            // Applications are requested again at each touch of this tab. The page is shown at
            // once from what the pool holds, without waiting for the reply.
            if (tab == 4) {
                FriendMsg::reqApplyList();
            }
            showPage(tab);
        });
    }
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_friend"),
        .emptyHint = binder.ref<engine::Node>("//Panel_empty"),
        .topBar = binder.ref<engine::Node>("//Node_topBar"),
        .friendCount = binder.ref<engine::ui::Text>("//Text_friendCount"),
        .collectCount = binder.ref<engine::ui::Text>("//Text_collectCount"),
        .redPoints = {binder.ref<engine::Node>("//Image_redPoint1"),
                      binder.ref<engine::Node>("//Image_redPoint2")},
    };
    widgets_->emptyHint->setVisible(false);
    auto* row = binder.need<engine::Node>("//Panel_row");
    // The layout's own row serves as the pattern: a copy is kept for refill to clone, and the
    // original is taken out so it does not appear beside the real rows.
    rowTemplate_ = row->clone();
    rowTemplate_->setVisible(true);
    row->removeFromParent();
    binder.onClick("//Button_back", [this] { hide(); });
    binder.onClick("//Button_collectAll", [this] { collectAll(); });
    binder.onClick("//Button_suggest", [this] { suggest(); });
    binder.onClick("//Button_bubble", [this] { suggest(); });
    binder.onClick("//Button_add", [this] { addByName(); });
    registMember<&FriendUI::refreshTableView>();
    registMember<&FriendUI::updateRedPoint>();
    // Any new friend list brings the window back to the first tab, whichever tab is open.
    registEvent(EVT::UPDATE_FRIEND_LIST, EventHandler([this](const EventArgs&) { showPage(1); }), this);
    // With outdated data no page is shown yet; the reply's event, registered just above, shows it.
    // Fresh data is shown directly, and checkNotify is called here because no reply will do it.
    if (pool().isDirty()) {
        FriendMsg::reqFriendList();
    } else {
        showPage(1);
        pool().checkNotify();
    }
}

void FriendUI::teardown() {
    rowTemplate_.reset();
}

void FriendUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

void FriendUI::showPage(int tab) {
    // A wrong number is logged and leaves the current page as it is; past this point it would
    // index outside tabs_.
    if (tab < 1 || tab > kTabs) {
        engine::log::error("FriendUI: no tab {}", tab);
        return;
    }
    tab_ = tab;
    for (int k = 1; k <= kTabs; ++k) {
        Tab& entry = (*tabs_)[static_cast<std::size_t>(k - 1)];
        const bool current = k == tab;
        entry.box->setSelected(current);
        // The current box takes no touches, so a second touch cannot clear its check mark.
        entry.box->setTouchEnabled(!current);
        entry.panel->setVisible(current);
        entry.caption->setTextColor(current ? kCurrentCaption : kOtherCaption);
        if (current) {
            entry.caption->enableShadow({0, 0, 0, 255}, {1, 0});
        } else {
            entry.caption->disableEffect();
        }
    }
    // Comes last because refill reads tab_ to choose the list and the buttons.
    refill();
}

void FriendUI::refill() {
    if (tab_ == 0) {
        return;
    }
    // The gifts tab has no list of its own: it shows the friends whose recvgift is 1. They are
    // copied out before sorting, so the pool's friend order is untouched here.
    if (tab_ == 2) {
        entries_.clear();
        for (const pkt::FriendOne& one : *pool().getFriendList(FriendType::Friend)) {
            if (one.recvgift == 1) {
                entries_.push_back(one);
            }
        }
        exchangeSort(entries_, onlineBefore);
    } else {
        const std::uint8_t kind = tab_ == 1   ? FriendType::Friend
                                  : tab_ == 3 ? FriendType::Black
                                              : FriendType::Apply;
        FriendDataPool::List& stored = *pool().getFriendList(kind);
        // Sorted in place: the store's lists take the window's order.
        exchangeSort(stored, tab_ == 1 ? Before(friendBefore) : Before(onlineBefore));
        // The rows are built from a copy, so entries() keeps matching what is on screen even when
        // the pool changes before the next refill.
        entries_ = stored;
    }
    widgets_->list->removeAllItems();
    for (const pkt::FriendOne& one : entries_) {
        engine::Node::Ptr row = rowTemplate_->clone();
        widgets_->list->pushBackCustomItem(row);
        fillRow(*row, one);
    }
    widgets_->list->refreshView();
    // The hint belongs to the friends tab; the other tabs simply show no rows when empty.
    widgets_->emptyHint->setVisible(tab_ == 1 && pool().getFriendNum() == 0);
    if (tab_ == 1) {
        widgets_->friendCount->setString(GlobalFun::getConsStr(kFriendCountText, pool().getFriendNum(),
                                                               FriendDataPool::getFriendNumMax()));
    } else if (tab_ == 2) {
        widgets_->collectCount->setString(GlobalFun::getConsStr(kGiftsLeftText, pool().getGiftTime().first));
    }
}

void FriendUI::refreshTableView(const evt::REFRESH_TABLEVIEW& changed) {
    // A change can name two tabs at once. With tab 1 and otherTab 4, for example, either of these
    // pages is rebuilt, while an open blacklist is not.
    if (tab_ != 0 && (changed.tab == tab_ || changed.otherTab == tab_)) {
        refill();
    }
}

void FriendUI::updateRedPoint(const evt::UPDATE_RED_POINT& point) {
    // Kinds count from 1 and the array from 0: kind 1 switches redPoints[0], and kinds without a
    // widget are ignored.
    if (point.kind >= 1 && point.kind <= static_cast<int>(widgets_->redPoints.size())) {
        widgets_->redPoints[static_cast<std::size_t>(point.kind - 1)]->setVisible(point.lit);
    }
}

void FriendUI::fillRow(engine::Node& row, const pkt::FriendOne& record) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " row");
    // The click handlers outlive this call, while the record may be replaced by the next refill,
    // so they hold their own copy of the id.
    const std::string playerid = record.playerid;
    FriendRow::fill(binder, rowOf(record), [playerid] { FriendMsg::reqPalyerInfo(playerid); });
    auto* give = binder.need<engine::ui::Button>("//Button_give");
    auto* given = binder.need<engine::Node>("//Image_given");
    auto* collect = binder.need<engine::ui::Button>("//Button_collect");
    auto* unblack = binder.need<engine::ui::Button>("//Button_unblack");
    auto* accept = binder.need<engine::ui::Button>("//Button_accept");
    auto* refuse = binder.need<engine::ui::Button>("//Button_refuse");
    // One row layout serves all tabs, and visibility selects the buttons. On the friends tab
    // exactly one of give and given shows, depending on whether sendgift is 0.
    give->setVisible(tab_ == 1 && record.sendgift == 0);
    given->setVisible(tab_ == 1 && record.sendgift > 0);
    collect->setVisible(tab_ == 2);
    unblack->setVisible(tab_ == 3);
    accept->setVisible(tab_ == 4);
    refuse->setVisible(tab_ == 4);
    binder.onClick("//Button_give", [playerid] { FriendMsg::reqGiftJingli(playerid); });
    binder.onClick("//Button_collect", [playerid] {
        if (mayCollect()) {
            FriendMsg::reqGetJingliGift(playerid);
        }
    });
    // The blacklist changes only with the server's answer.
    binder.onClick("//Button_unblack", [playerid] { FriendMsg::reqRemoveBlacklist(playerid); });
    binder.onClick("//Button_accept", [playerid] { FriendMsg::agreeAddFriend(playerid); });
    binder.onClick("//Button_refuse", [playerid] {
        // A refusal waits for no reply, so the application is taken out of the pool here.
        // Accepting leaves the pool to the handlers.
        FriendMsg::refuseAddFriend(playerid);
        FriendDataPool::get().removeApplyFriend(playerid);
    });
}

void FriendUI::collectAll() {
    if (mayCollect()) {
        FriendMsg::ReqGetJingliGiftAll();
    }
}

void FriendUI::suggest() {
    // Once the cooldown has run out a new list is requested and its reply opens the window. Before
    // that the window is opened directly and shows the list it still holds.
    if (pool().suggistCdTimeOut()) {
        FriendMsg::reqSuggistList();
    } else {
        showUI(eUI::UI_SuggistFriend);
    }
}

void FriendUI::addByName() {
    if (!pool().FriendFull()) {
        showUI(eUI::UI_FRIEND_ADD);
    }
}
