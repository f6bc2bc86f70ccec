/*
 * Keeps the player's team, the latest battle and the received invitations, and answers the
 * windows' questions about them. Each record is optional: while it is missing, changes to its
 * fields do nothing and the list getters give empty lists. A battle takes two steps in order:
 * setBattleInfo turns it so that the player's team is the lower side, then preCalcBattleDetails
 * works out the winner and each fighter's wins. New team or invitation data also rechecks the red
 * dot on the quick entry.
 */
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/public/TeamBattlePacket.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/Dragonlegend.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>

namespace {

// The price of the first to the tenth bought battle; dragonBuyPrice uses the last one for all
// later purchases.
constexpr std::array<std::int64_t, 10> kDragonBattlePrices{100, 250, 400,  600,  700,
                                                           800, 900, 1000, 1000, 1200};
constexpr std::uint32_t kInviteFriendLevel = 65;

// Gives the getters that return a reference something lasting to refer to when no team or battle
// is stored.
const std::vector<pkt::TeamMemberInfo>& noDragonMembers() {
    static const std::vector<pkt::TeamMemberInfo> none;
    return none;
}

// A row that is not a JSON object counts as missing, so callers may look up columns without
// checking its type.
const gamedata::Json* titleRow(std::int64_t id) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("teamtitle", id);
    return row != nullptr && row->is_object() ? row : nullptr;
}

// A column that is missing or not a number reads as 0.
std::int64_t titleNumber(const gamedata::Json& row, const char* column) {
    const auto found = row.find(column);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

void sortByPosition(std::vector<pkt::TeamMemberInfo>& side) {
    // A stable sort leaves members with the same position in the order of the record.
    std::stable_sort(
        side.begin(), side.end(),
        [](const pkt::TeamMemberInfo& a, const pkt::TeamMemberInfo& b) { return a.pos < b.pos; });
}

}  // namespace

DragonDataPool& DragonDataPool::get() {
    static DragonDataPool instance;
    return instance;
}

void DragonDataPool::setTeamInfo(pkt::SC_GetTeam team) {
    team_ = std::move(team);
    checkRedpoint();
}

void DragonDataPool::setRongyu(std::int64_t honour) {
    if (team_) {
        // The field is unsigned, so a negative value is raised to 0 instead of wrapping round to a
        // huge honour.
        team_->lwry = static_cast<std::uint32_t>(std::max<std::int64_t>(0, honour));
    }
}

void DragonDataPool::setSort(std::int64_t sort) {
    if (team_) {
        team_->sort = static_cast<std::uint16_t>(sort);
    }
}

void DragonDataPool::setOpenStatus(int closed) {
    if (team_) {
        team_->close = static_cast<std::uint8_t>(closed);
    }
}

void DragonDataPool::setLatestInviteTime(std::int64_t seconds) {
    if (team_) {
        team_->quick = static_cast<std::uint32_t>(seconds);
    }
}

void DragonDataPool::setBuyTimes(std::int64_t count) {
    if (team_) {
        team_->buytimes = static_cast<std::uint8_t>(count);
    }
}

void DragonDataPool::incAtkTimes() {
    // Stops counting once no attack is left, so the used attacks do not run past the allowance.
    if (team_ && getAtkLeftTimes() > 0) {
        ++team_->atktimes;
    }
}

void DragonDataPool::setMemberList(std::optional<std::vector<pkt::TeamMemberInfo>> members) {
    if (!team_) {
        return;
    }
    // No list at all empties the team's list; the old members are not kept.
    team_->memberlist = members ? std::move(*members) : std::vector<pkt::TeamMemberInfo>{};
}

const std::vector<pkt::TeamMemberInfo>& DragonDataPool::getMemberList() const {
    return team_ ? team_->memberlist : noDragonMembers();
}

void DragonDataPool::addMember(const pkt::TeamMemberInfo& member) {
    if (team_) {
        team_->memberlist.push_back(member);
    }
}

void DragonDataPool::removeMember(const std::string& playerId) {
    if (!team_) {
        return;
    }
    auto& members = team_->memberlist;
    const auto found = std::find_if(members.begin(), members.end(), [&](const pkt::TeamMemberInfo& member) {
        return member.playerId == playerId;
    });
    if (found != members.end()) {
        members.erase(found);
    }
}

// The pointer leads into the stored list, so it must not be kept once members are added, removed
// or replaced.
const pkt::TeamMemberInfo* DragonDataPool::getMember(const std::string& playerId) const {
    for (const pkt::TeamMemberInfo& member : getMemberList()) {
        if (member.playerId == playerId) {
            return &member;
        }
    }
    return nullptr;
}

const pkt::TeamMemberInfo* DragonDataPool::getMemberByPos(int pos) const {
    for (const pkt::TeamMemberInfo& member : getMemberList()) {
        if (member.pos == pos) {
            return &member;
        }
    }
    return nullptr;
}

pkt::TeamMemberInfo* DragonDataPool::memberAt(int pos) {
    // The cast is sound because this method is not const and the found member lies in team_, which
    // may be changed. Without a team the shared empty list yields null.
    return const_cast<pkt::TeamMemberInfo*>(getMemberByPos(pos));
}

void DragonDataPool::changePos(int src, int target) {
    pkt::TeamMemberInfo* moving = memberAt(src);
    if (moving == nullptr) {
        return;
    }
    // Looked up before any position changes, since afterwards the moved member itself could be
    // found at the target. Moving 2 to 4 swaps the two members when 4 is taken and just moves the
    // one when it is free.
    pkt::TeamMemberInfo* standing = memberAt(target);
    moving->pos = static_cast<std::uint8_t>(target);
    if (standing != nullptr) {
        standing->pos = static_cast<std::uint8_t>(src);
    }
}

bool DragonDataPool::updateReadyStatus(const std::string& playerId, int ready) {
    auto* member = const_cast<pkt::TeamMemberInfo*>(getMember(playerId));
    if (member == nullptr) {
        return false;
    }
    member->ready = static_cast<std::uint8_t>(ready);
    return true;
}

void DragonDataPool::cancelAllReadyStatus() {
    if (team_) {
        for (pkt::TeamMemberInfo& member : team_->memberlist) {
            member.ready = 0;
        }
    }
}

void DragonDataPool::setMemberLeft(const std::vector<std::uint32_t>& byPosition) {
    if (!team_) {
        return;
    }
    for (pkt::TeamMemberInfo& member : team_->memberlist) {
        // The values are ordered by position, not by the order of the member list: position 3
        // takes byPosition[2]. The lower bound keeps position 0 from indexing before the start,
        // and members without a value keep their old count.
        if (member.pos >= 1 && member.pos <= byPosition.size()) {
            member.left = static_cast<std::uint8_t>(byPosition[member.pos - 1]);
        }
    }
}

// Adds up the members' expbuff values; getAddExpBuff instead works from the flag bits in expbit.
std::int64_t DragonDataPool::getExpBuff() const {
    std::int64_t sum = 0;
    for (const pkt::TeamMemberInfo& member : getMemberList()) {
        sum += member.expbuff;
    }
    return sum;
}

void DragonDataPool::updateExpBuff(const std::vector<std::uint8_t>& byPosition) {
    if (!team_) {
        return;
    }
    for (pkt::TeamMemberInfo& member : team_->memberlist) {
        // Same rule as in setMemberLeft: position 1 takes the first value, and positions outside
        // the list stay as they are.
        if (member.pos >= 1 && member.pos <= byPosition.size()) {
            member.expbuff = byPosition[member.pos - 1];
        }
    }
}

std::array<std::int64_t, 3> DragonDataPool::getAddExpBuff() const {
    std::array<std::int64_t, 3> bonus{};
    for (const pkt::TeamMemberInfo& member : getMemberList()) {
        for (std::size_t flag = 0; flag < bonus.size(); ++flag) {
            // Each of the three lowest bits adds 2 to its own bonus: a member with expbit 5,
            // binary 101, raises the first and the third. Two such members give 4, 0 and 4.
            if ((member.expbit & (1u << flag)) != 0) {
                bonus[flag] += 2;
            }
        }
    }
    return bonus;
}

// Tries the six rows after kNoTitle by rising id and returns the first that fits, so the earlier
// row wins when several do. Zero honour gets no title, whatever the rows demand.
std::int64_t DragonDataPool::getTitleCfg(std::int64_t sort, std::int64_t honour) {
    if (honour == 0) {
        return kNoTitle;
    }
    for (std::int64_t id = kNoTitle + 1; id <= kNoTitle + 6; ++id) {
        const gamedata::Json* row = titleRow(id);
        if (row == nullptr) {
            // A gap in the table ends the search; rows after it are not tried.
            break;
        }
        const std::int64_t needsort = titleNumber(*row, "needsort");
        // A needsort of 0 asks for no placing. Otherwise the placing must lie between 1 and
        // needsort: with needsort 10, placing 10 fits, while 11 and 0 do not.
        const bool placeFits = needsort == 0 || (sort > 0 && sort <= needsort);
        if (placeFits && titleNumber(*row, "needry") <= honour) {
            return id;
        }
    }
    return kNoTitle;
}

DragonDataPool::TitleText DragonDataPool::getTitle(std::int64_t id) {
    // Id 0 stands for the row without a title; an id that has no row gives an empty result.
    const gamedata::Json* row = titleRow(id == 0 ? kNoTitle : id);
    if (row == nullptr) {
        return {};
    }
    return {row->value("name", std::string()), titleNumber(*row, "color")};
}

DragonDataPool::TitleText DragonDataPool::getTitleName(std::int64_t sort, std::int64_t honour) {
    return getTitle(getTitleCfg(sort, honour));
}

void DragonDataPool::setBattleInfo(pkt::SC_TeamBattleInfo record, bool isReplay) {
    const std::string& me = PlayerData::get().getPalyerId();
    const bool anyActive = std::any_of(record.downinfo.begin(), record.downinfo.end(),
                                       [](const pkt::TeamMemberInfo& member) { return member.active == 1; });
    // While no lower member is active, being listed there is enough. As soon as one is, the
    // player's own lower entry must be active as well, or the sides are turned.
    const bool playerBelow =
        std::any_of(record.downinfo.begin(), record.downinfo.end(), [&](const pkt::TeamMemberInfo& member) {
            return member.playerId == me && (!anyActive || member.active == 1);
        });
    if (!playerBelow) {
        // Members, positions, remaining health and winner must turn together, or the rounds would
        // point at fighters of the wrong side. 3 - win makes 1 into 2 and 2 into 1.
        std::swap(record.upinfo, record.downinfo);
        for (pkt::TeamPvpOneRound& round : record.round) {
            std::swap(round.uppos, round.downpos);
            std::swap(round.uphpleft, round.downhpleft);
            round.win = static_cast<std::uint8_t>(3 - round.win);
        }
    }
    BattleInfo battle;
    battle.isReplay = isReplay;
    battle.info = std::move(record);
    // Replaces the whole battle, so the winner and win counts are not ready again until
    // preCalcBattleDetails has run.
    battle_ = std::move(battle);
}

void DragonDataPool::preCalcBattleDetails() {
    if (!battle_) {
        return;
    }
    BattleInfo& battle = *battle_;
    pkt::SC_TeamBattleInfo& record = battle.info;
    // Six slots let positions 1 to 5 serve as the index directly; slot 0 stays unused.
    std::array<int, 6> upWins{};
    std::array<int, 6> downWins{};
    for (const pkt::TeamPvpOneRound& round : record.round) {
        // A round counts only for the winner's position. Positions outside 1 to 5 are skipped, as
        // they would not fit the arrays.
        if (round.win == 1 && round.uppos >= 1 && round.uppos <= 5) {
            ++upWins[round.uppos];
        } else if (round.win == 2 && round.downpos >= 1 && round.downpos <= 5) {
            ++downWins[round.downpos];
        }
    }
    if (record.round.empty()) {
        engine::log::error("team battle: a record without rounds has no winner");
        battle.win = 0;
    } else {
        const pkt::TeamPvpOneRound& last = record.round.back();
        battle.win = last.win;
        // A side whose fifth fighter fell to a fighter before the fifth has still fighters standing.
        if (last.win == 1 && last.uppos == 5 && last.downpos < 5) {
            battle.win = 2;
        } else if (last.win == 2 && last.downpos == 5 && last.uppos < 5) {
            battle.win = 1;
        }
    }
    // fill pairs members with wins by index, so both sides are sorted first. The pairing relies on
    // positions that run from 1 without gaps.
    sortByPosition(record.upinfo);
    sortByPosition(record.downinfo);
    const auto fill = [](const std::vector<pkt::TeamMemberInfo>& side, const std::array<int, 6>& wins) {
        std::vector<FighterState> states;
        for (std::size_t i = 0; i < side.size(); ++i) {
            // The third member takes wins[3]; from the sixth on a member gets 0, because the array
            // ends at position 5.
            states.push_back({engine::saturatingWhole(side[i].maxhp), i < 5 ? wins[i + 1] : 0});
        }
        return states;
    };
    battle.up = fill(record.upinfo, upWins);
    battle.down = fill(record.downinfo, downWins);
}

const std::vector<pkt::TeamMemberInfo>& DragonDataPool::getUpMemberList() const {
    return battle_ ? battle_->info.upinfo : noDragonMembers();
}

const std::vector<pkt::TeamMemberInfo>& DragonDataPool::getDownMemberList() const {
    return battle_ ? battle_->info.downinfo : noDragonMembers();
}

// The index counts from 1, and any side other than FT_Friend reads the upper team. An index
// outside the list gives null, and the pointer holds only until the battle is replaced or sorted
// again.
const pkt::TeamMemberInfo* DragonDataPool::getFightMemeber(int side, int index) const {
    const auto& list = side == eFormationType::FT_Friend ? getDownMemberList() : getUpMemberList();
    return index >= 1 && static_cast<std::size_t>(index) <= list.size()
               ? &list[static_cast<std::size_t>(index - 1)]
               : nullptr;
}

const pkt::TeamPvpOneRound* DragonDataPool::getOneRound(std::size_t n) const {
    // Rounds count from 1, so n = 1 gives round[0]. Testing n >= 1 first keeps n - 1 from wrapping
    // round at 0.
    return battle_ && n >= 1 && n <= battle_->info.round.size() ? &battle_->info.round[n - 1] : nullptr;
}

std::vector<std::string> DragonDataPool::getMvps() const {
    return battle_ ? battle_->info.mvps : std::vector<std::string>{};
}

void DragonDataPool::setInviteInfo(pkt::SC_GetTeamInviteList invites) {
    invites_ = std::move(invites);
    checkRedpoint();
}

std::vector<pkt::TeamFriendOne> DragonDataPool::getInviteRecvfriendlist() const {
    return invites_ ? invites_->friendlist : std::vector<pkt::TeamFriendOne>{};
}

std::vector<pkt::TeamRecvOne> DragonDataPool::getRecvList() const {
    return invites_ ? invites_->recvlist : std::vector<pkt::TeamRecvOne>{};
}

void DragonDataPool::addRecvOne(const pkt::TeamRecvOne& entry) {
    if (!invites_) {
        return;
    }
    auto& received = invites_->recvlist;
    const auto found = std::find_if(received.begin(), received.end(), [&](const pkt::TeamRecvOne& one) {
        return one.playerId == entry.playerId;
    });
    if (found != received.end()) {
        // A player has one entry: a repeated invitation only renews its time and keeps its place
        // in the list.
        found->invitetime = entry.invitetime;
    } else {
        received.push_back(entry);
    }
    BagServices::featureRefresh().wanFaRedPoint();
    // Sent after the list has changed, so that whoever reads the pool on this event finds the new
    // entry.
    EventManager::sendEvent(EVT::DRAGON_RECEIVE_INVITATION);
}

void DragonDataPool::RemoveInvitePlope(const std::string& playerId) {
    if (invites_) {
        std::erase_if(invites_->recvlist,
                      [&](const pkt::TeamRecvOne& one) { return one.playerId == playerId; });
    }
    // The refresh and the event go out even when no entry was removed or no invitations are
    // stored.
    BagServices::featureRefresh().wanFaRedPoint();
    EventManager::sendEvent(EVT::DRAGON_RECEIVE_INVITATION);
}

void DragonDataPool::getRefuseFriendInfomation(const pkt::SC_TeamOneDisagreeYou& message) const {
    FriendQuery::List* friends = FriendQuery::friendList();
    if (friends == nullptr) {
        return;
    }
    const auto found = std::find_if(friends->begin(), friends->end(), [&](const pkt::FriendOne& one) {
        return one.playerid == message.playerId;
    });
    // The tip appears only for a player in the friend list, whose name it needs, and is held back
    // while a fight or battle window is visible.
    if (found == friends->end() || GlobalFun::isUiVisible(eUI::UI_DRAGON_FIGHT) ||
        GlobalFun::isUiVisible(eUI::UI_BATTLE)) {
        return;
    }
    GlobalFun::showTips(kRefusedText, {found->name});
}

std::vector<pkt::FriendOne> DragonDataPool::getInviteBtnRedSpot(bool onlyInviters) const {
    FriendQuery::List* friends = FriendQuery::friendList();
    if (friends == nullptr) {
        return {};
    }
    // Sorts the list behind the pointer, not a copy, so its order changes for other users of that
    // list too. An offlinetime of -1 comes first, then larger values before smaller ones: -1, 500,
    // 200. Equal times are settled by the higher battlevar; testing equality first also keeps the
    // order consistent when both are -1, as std::stable_sort requires.
    std::stable_sort(friends->begin(), friends->end(), [](const pkt::FriendOne& a, const pkt::FriendOne& b) {
        if (a.offlinetime == b.offlinetime) {
            return a.battlevar > b.battlevar;
        }
        if (a.offlinetime == -1 || b.offlinetime == -1) {
            return a.offlinetime == -1;
        }
        return a.offlinetime > b.offlinetime;
    });
    const std::vector<pkt::TeamRecvOne> received = getRecvList();
    std::vector<pkt::FriendOne> kept;
    for (const pkt::FriendOne& one : *friends) {
        // Keeps friends of level 65 or higher whose offline time reads as online.
        if (one.level < kInviteFriendLevel || FriendQuery::offlineTime(one.offlinetime) != "在线") {
            continue;
        }
        const bool invited =
            std::any_of(received.begin(), received.end(),
                        [&](const pkt::TeamRecvOne& entry) { return entry.playerId == one.playerid; });
        // With onlyInviters set, a friend must also have an entry among the received invitations.
        if (!onlyInviters || invited) {
            kept.push_back(one);
        }
    }
    return kept;
}

bool DragonDataPool::checkRedpoint() {
    // Without a team no event is sent, so the quick entry stays as it was.
    if (!team_) {
        return false;
    }
    // Three reasons are tried in turn, and the next is asked only if the one before fails: an
    // attack left, a waiting invitation while invitations are not refused, and an award to collect
    // in the team shop.
    bool red = getAtkLeftTimes() > 0;
    if (!red) {
        red = !refuseInvite_ && !getRecvList().empty();
    }
    if (!red) {
        red = ShopScore::CanGetAward(ShopType::TEAMPVPSD);
    }
    if (red) {
        // Sent on every check, whether or not the state has changed. The callback opens the entry
        // window when the button is used.
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::LWCS}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { openWindow(eUI::UI_DRAGON_ENTRY); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::LWCS}, 1});
    }
    return red;
}

std::int64_t dragonBuyPrice(std::int64_t bought, std::int64_t count) {
    std::int64_t sum = 0;
    for (std::int64_t nth = bought + 1; nth <= bought + count; ++nth) {
        // The nth purchase takes the nth price, held between the first and the last. With 8 bought
        // and 3 more wanted, the ninth, tenth and eleventh cost 1000 + 1200 + 1200 = 3400. A count
        // of 0 costs 0.
        const auto index =
            static_cast<std::size_t>(std::clamp<std::int64_t>(nth, 1, kDragonBattlePrices.size()));
        sum += kDragonBattlePrices[index - 1];
    }
    return sum;
}

// The single instance lives as long as the program, so its reset is registered here for the pool
// registry to call.
HG_REGISTER_POOL("DragonDataPool", [] { DragonDataPool::get().reset(); });

namespace Dragonlegend {

bool checkRedpoint() {
    return DragonDataPool::get().checkRedpoint();
}

bool hasTeamInfo() {
    return DragonDataPool::get().getTeamInfo().has_value();
}

std::optional<BattleResult> lastBattle() {
    const std::optional<DragonDataPool::BattleInfo>& battle = DragonDataPool::get().getBattleInfo();
    if (!battle) {
        return std::nullopt;
    }
    // Hands out copies, so the result stays usable after the pool takes in another battle. Its win
    // is meaningful only once preCalcBattleDetails has run.
    return BattleResult{.info = battle->info, .isReplay = battle->isReplay, .win = battle->win};
}

std::vector<std::string> lastBattleMvps() {
    return DragonDataPool::get().getMvps();
}

std::int64_t attacksLeft() {
    return DragonDataPool::get().getAtkLeftTimes();
}

}  // namespace Dragonlegend
