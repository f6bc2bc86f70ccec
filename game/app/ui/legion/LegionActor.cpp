/*
 * Keeps the client's copy of the player's guild in one lazily made object: the base record, the
 * members and applicants, and the guild war's fights, awards and message board. Replies are
 * written in through the setters, which sort or index the data, and several then fire an event or
 * open a window so the interface reads the new state. The full member list is the source; the
 * formal and applicant views are rebuilt from it and share its records. The board's pinned id must
 * agree with the pin flags on its messages, because it decides where a new message goes. Requests
 * go out through the message helpers, and nothing here waits for a reply.
 */
#include "app/ui/legion/LegionActor.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionSkillMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr std::int64_t kEmptyTipsText = 8005;

// The holder is a function-local static, so it exists whenever it is first asked for, even during
// start-up registration. Asking for the holder does not make an actor, which lets the clear and
// has functions test it without side effects.
std::unique_ptr<LegionActor>& instance() {
    static std::unique_ptr<LegionActor> actor;
    return actor;
}

const std::string& myGuid() {
    return PlayerData::get().guid;
}

}  // namespace

LegionActor::LegionActor() {
    // `init`: the guild activities' state, then the boss clock.
    initDgn();
    initSfc();
    initRank();
    startLegionBossUpdate();
}

// Ends what could still call into this object once it is gone: the battle-over listeners, which go
// by the address of `dgn_`, and the boss tick. The handle is optional, so an instance that never
// stored one has nothing to unschedule.
LegionActor::~LegionActor() {
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &dgn_);
    auto& scheduler = engine::Director::get().scheduler();
    if (updateLegionBossSche_) {
        scheduler.unschedule(*updateLegionBossSche_);
    }
}

LegionActor& g_getLegionActor() {
    std::unique_ptr<LegionActor>& actor = instance();
    // The holder stays null until the constructor has returned, so code run by the constructor
    // must not call this function: it would start building a second actor. A reference handed out
    // here dies with `g_clearLegionActor`, so don't keep one across that call.
    if (!actor) {
        actor = std::make_unique<LegionActor>();
    }
    return *actor;
}

void g_clearLegionActor() {
    instance().reset();
}

bool g_hasLegionActor() {
    return instance() != nullptr;
}

// Writing through this makes `baseInfo_` present even if no reply has come. Presence alone
// therefore does not mean membership, which is why `isHaveLegion` also tests `facid`.
pkt::SC_FactionBaseInfo& LegionActor::record() {
    if (!baseInfo_) {
        baseInfo_.emplace();
    }
    return *baseInfo_;
}

std::uint32_t LegionActor::getLv() const {
    return baseInfo_ && baseInfo_->faclevel > 0 ? baseInfo_->faclevel : 1;
}

// Unlike the inline setters for level, experience and icon, a new name also fires the update
// event, so open windows can redraw it.
void LegionActor::setName(const std::string& name) {
    record().facname = name;
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

std::string LegionActor::getInnerTips() const {
    return baseInfo_ && !baseInfo_->factips.empty() ? baseInfo_->factips
                                                    : GlobalFun::getConsStr(kEmptyTipsText);
}

std::string LegionActor::getOuterTips() const {
    return baseInfo_ && !baseInfo_->facxuanyan.empty() ? baseInfo_->facxuanyan
                                                       : GlobalFun::getConsStr(kEmptyTipsText);
}

// Searches the formal list only, so a player who is still an applicant gets null. The pointer is
// borrowed from the shared record and should not be kept past a change of the member list.
const pkt::OneFactionMember* LegionActor::ownRecord() const {
    for (const LegionMember& member : memberList_) {
        if (member->memid == myGuid()) {
            return member.get();
        }
    }
    return nullptr;
}

bool LegionActor::isOwner() const {
    // Emptying the base record leaves the member lists as they are, so without this test a player
    // who has left could still count as owner.
    const pkt::OneFactionMember* own = baseInfo_ ? ownRecord() : nullptr;
    return own != nullptr && own->memposition == LegionPosition::Owner;
}

bool LegionActor::isDeputy() const {
    const pkt::OneFactionMember* own = baseInfo_ ? ownRecord() : nullptr;
    return own != nullptr && own->memposition == LegionPosition::Deputy;
}

void LegionActor::updateApplyCount() {
    pkt::SC_FactionBaseInfo& info = record();
    // Stops at zero, so a surplus call cannot take the count below it. The red point is refreshed
    // either way.
    if (info.examcount > 0) {
        --info.examcount;
    }
    showRedPoint();
}

// Replaces the whole list. Each member is copied once into a shared record, and the views hold
// pointers to it, so an edit made through one list shows in the others.
void LegionActor::setMemberList(const std::vector<pkt::OneFactionMember>& members) {
    allmember_.clear();
    for (const pkt::OneFactionMember& member : members) {
        allmember_.push_back(std::make_shared<pkt::OneFactionMember>(member));
    }
    rebuildViews();
}

void LegionActor::rebuildViews() {
    memberList_.clear();
    applyList_.clear();
    for (const LegionMember& member : allmember_) {
        (member->memposition == LegionPosition::Applicant ? applyList_ : memberList_).push_back(member);
    }
    // Lower position numbers rank higher, so this gives owner, deputies, members. Being stable, it
    // keeps the incoming order within a position.
    std::stable_sort(
        memberList_.begin(), memberList_.end(),
        [](const LegionMember& a, const LegionMember& b) { return a->memposition < b->memposition; });
    // The player stands first among the members of their own position.
    const auto own = std::find_if(memberList_.begin(), memberList_.end(),
                                  [](const LegionMember& member) { return member->memid == myGuid(); });
    if (own == memberList_.end()) {
        return;
    }
    // The search always succeeds, since the player's own entry matches at the latest; no end check
    // is needed.
    const auto first = std::find_if(memberList_.begin(), memberList_.end(), [&](const LegionMember& member) {
        return member->memposition == (*own)->memposition;
    });
    // A swap, not a shift: with owner, A, B, player, the last three at position 3, the result is
    // owner, player, B, A. The member displaced takes the player's old place.
    std::iter_swap(first, own);
}

// Erases from the full list, because the views are derived from it and would bring the member back
// at the next rebuild. The pending application count is not touched here.
void LegionActor::removeMemByMemid(const std::string& memid) {
    const auto found = std::find_if(allmember_.begin(), allmember_.end(),
                                    [&](const LegionMember& member) { return member->memid == memid; });
    if (found != allmember_.end()) {
        allmember_.erase(found);
    }
    rebuildViews();
}

void LegionActor::agreeMemByID(const std::string& memid) {
    const auto found = std::find_if(allmember_.begin(), allmember_.end(),
                                    [&](const LegionMember& member) { return member->memid == memid; });
    if (found != allmember_.end()) {
        (*found)->memposition = LegionPosition::Member;
        // Runs only when the id was found, so a reply about an unknown applicant leaves the count
        // alone.
        updateApplyCount();
    }
    rebuildViews();
}

// Writes through the shared record, so the full list sees the change too. The member moves to a
// new place, or out of this list, only at the next `rebuildViews`. An applicant's id is not found
// here.
void LegionActor::setMemberJob(const std::string& memid, int position) {
    for (const LegionMember& member : memberList_) {
        if (member->memid == memid) {
            member->memposition = static_cast<std::uint8_t>(position);
            return;
        }
    }
}

// Counts applicants as well, since it searches the full list; `isFormalMember` leaves them out.
bool LegionActor::isMember(const std::string& memid) const {
    return std::any_of(allmember_.begin(), allmember_.end(),
                       [&](const LegionMember& member) { return member->memid == memid; });
}

bool LegionActor::isFormalMember(const std::string& memid) const {
    return std::any_of(memberList_.begin(), memberList_.end(),
                       [&](const LegionMember& member) { return member->memid == memid; });
}

int LegionActor::getBatState() const {
    // No war state constant is -1, so without a record `isFight`, `isSetFormation` and
    // `isReSetFormation` are all false.
    return baseInfo_ ? baseInfo_->pvpactivitystate : -1;
}

void LegionActor::setBatAtkTimes(int times) {
    battle_.atkTimes = times;
    EventManager::sendEvent(EVT::LEGION_REFRESH_ATKTIME);
}

void LegionActor::setCityInfo(LegionCityInfo city) {
    std::stable_sort(city.info.begin(), city.info.end(),
                     [](const pkt::FactionPvpCityDefenseInfo& a, const pkt::FactionPvpCityDefenseInfo& b) {
                         return a.bulidingtype < b.bulidingtype;
                     });
    battle_.cityInfo = std::move(city);
}

// Only result 1 is stored as the last fight and sets the battle type. Any other result stops the
// battle, shows a tip and keeps the earlier `lastFight`.
void LegionActor::dealFight(const pkt::SC_FactionPvp_Battle& reply) {
    if (reply.result == 1) {
        battle_.lastFight = reply;
        BattleData::setBattleType(eFightType::FT_LEGION_BATTLE);
        return;
    }
    // A refused fight leaves no battle state behind.
    BattleManager::stopFight();
    switch (reply.result) {
        case 3:
        case 4:
            GlobalFun::showTips(reply.result == 3 ? 151069 : 151070);
            // Both indexes start at -1, and the casts below would turn that into 255, a
            // valid-looking city or tower in the request.
            if (battle_.atkIndex < 0 || battle_.atkTowerType < 0) {
                engine::log::error("guild-war fight refused, but no attack was started");
                break;
            }
            // The city and the tower's defenders have changed under the attacker.
            LegionBattleMsg::getAtkCityInfo(static_cast<std::uint8_t>(battle_.atkIndex));
            LegionBattleMsg::getOtherTowerInfo(static_cast<std::uint8_t>(battle_.atkIndex),
                                               static_cast<std::uint8_t>(battle_.atkTowerType));
            break;
        case 5:
            GlobalFun::showTips(151071);
            break;
        default:
            GlobalFun::showTips(151046);
            break;
    }
}

// Needs `battle_.awards` to be held, as it is dereferenced without a test. State 1, the claimable
// one, comes first, then the others by rising state, then by id: states 0, 2, 1 end up as 1, 0, 2.
void LegionActor::sortAwards() {
    auto& info = battle_.awards->info;
    std::stable_sort(info.begin(), info.end(),
                     [](const pkt::FactionAttackInfo& a, const pkt::FactionAttackInfo& b) {
                         const bool aClaimable = a.state == 1;
                         const bool bClaimable = b.state == 1;
                         if (aClaimable != bClaimable) {
                             return aClaimable;
                         }
                         if (a.state != b.state) {
                             return a.state < b.state;
                         }
                         return a.id < b.id;
                     });
}

// The event carries false, so the award tip can go out without asking `checkAwardRedPoint`.
void LegionActor::clearAwardData() {
    battle_.awards.reset();
    EventManager::sendEvent(evt::LEGION_REFRESH_AWARD_TIP{false});
}

bool LegionActor::checkAwardRedPoint() const {
    if (!battle_.awards) {
        return false;
    }
    const auto& info = battle_.awards->info;
    return std::any_of(info.begin(), info.end(),
                       [](const pkt::FactionAttackInfo& award) { return award.state == 1; });
}

// Pinned messages come first, then the newest. `addOneMessage` relies on the pin being at the
// front.
void LegionActor::sortBoard() {
    std::stable_sort(battle_.messageData.begin(), battle_.messageData.end(),
                     [](const pkt::OneMsgBoard& a, const pkt::OneMsgBoard& b) {
                         if (a.btop != b.btop) {
                             return a.btop;
                         }
                         return a.time > b.time;
                     });
}

void LegionActor::setMessageData(const pkt::SC_FactionMessageBoardOpen& reply) {
    battle_.messageData = reply.msgboardlist;
    sortBoard();
    // The board says what is pinned now: a pin cancelled while the board was closed is no pin here.
    battle_.topMsgId.reset();
    for (const pkt::OneMsgBoard& message : battle_.messageData) {
        if (message.btop) {
            battle_.topMsgId = message.msgid;
        }
    }
    openWindow(eUI::UI_LegionBattleMessage);
}

void LegionActor::addOneMessage(const pkt::SC_FactionAddNewMessageRet& reply) {
    if (reply.errorcode != 0) {
        if (reply.errorcode == 1 || reply.errorcode == 2) {
            GlobalFun::showTips(reply.errorcode == 1 ? 110955 : 151055);
        }
        return;
    }
    // The removal must come before the position is worked out: if the deleted message was the
    // pinned one, `topMsgId` is cleared and the new message goes to the top.
    if (!reply.delmsgid.empty()) {
        removeOneMsg(reply.delmsgid);
    }
    // A pinned message keeps the top.
    const std::size_t position = battle_.topMsgId && !battle_.messageData.empty() ? 2 : 1;
    battle_.messageData.insert(battle_.messageData.begin() + static_cast<std::ptrdiff_t>(position - 1),
                               reply.addmsgboard);
    EventManager::sendEvent(evt::LEGION_ADD_MESSAGE{static_cast<int>(position)});
}

void LegionActor::messageOperate(const pkt::SC_FactionStickTopOneMsgRet& reply) {
    if (reply.errorcode != 0) {
        GlobalFun::showTips(151054);
        return;
    }
    // Code 0 deletes, 1 pins and 2 unpins. The event goes out after the board has changed, so
    // listeners read the new order; another code changes nothing but still sends it.
    switch (reply.ret) {
        case 0:
            removeOneMsg(reply.msgid);
            break;
        case 1:
            setMessageTop(reply.msgid);
            break;
        case 2:
            cancelMessageTop(reply.msgid);
            break;
        default:
            break;
    }
    EventManager::sendEvent(evt::LEGION_OPERATE_MESSAGE{static_cast<int>(reply.ret)});
}

bool LegionActor::boardHolds(const std::string& msgid) const {
    return std::any_of(battle_.messageData.begin(), battle_.messageData.end(),
                       [&](const pkt::OneMsgBoard& message) { return message.msgid == msgid; });
}

// A pin or unpin reply for a message the board lacks changes nothing: the pinned message stays pinned.
void LegionActor::setMessageTop(const std::string& msgid) {
    if (msgid.empty() || !boardHolds(msgid)) {
        return;
    }
    for (pkt::OneMsgBoard& message : battle_.messageData) {
        // Sets the flag on every message, not just the chosen one, so the earlier pin is dropped
        // and one id stays pinned.
        message.btop = message.msgid == msgid;
    }
    battle_.topMsgId = msgid;
    sortBoard();
}

void LegionActor::cancelMessageTop(const std::string& msgid) {
    if (!boardHolds(msgid)) {
        return;
    }
    for (pkt::OneMsgBoard& message : battle_.messageData) {
        if (message.msgid == msgid) {
            message.btop = false;
        }
    }
    sortBoard();
    battle_.topMsgId.reset();
}

void LegionActor::removeOneMsg(const std::string& msgid) {
    std::erase_if(battle_.messageData,
                  [&](const pkt::OneMsgBoard& message) { return message.msgid == msgid; });
    // Another message's removal leaves the pinned one pinned: new messages still go below it.
    if (battle_.topMsgId == msgid) {
        battle_.topMsgId.reset();
    }
}

HG_REGISTER_POOL("LegionActor", [] { g_clearLegionActor(); });

void LegionActor::openLegionUI() {
    constexpr std::int64_t kGuildFunction = 24;
    const std::int64_t openLevel = GlobalFun::getOpenLevel(kGuildFunction);
    // Reaching the open level is enough: with an open level of 20, level 19 gets the tip and level
    // 20 gets a window.
    if (PlayerData::get().getLevel() < openLevel) {
        LoginWindows::showTip("英雄，" + std::to_string(openLevel) + "级开放公会，请努力提升等级再来吧！");
        return;
    }
    openWindow(isHaveLegion() ? eUI::UI_LegionMainUI : eUI::UI_LegionSearchUI);
}

void LegionActor::getLegionInfo() {
    if (!isgetall_) {
        // Set before the requests go out, so showing the hub again while replies are pending does
        // not repeat them. `SetIsGetAll(false)` makes the next call ask for all three again.
        isgetall_ = true;
        LegionMsg::getMemberList();
        getDungeonBaseInfo();
        LegionSkillMsg::sendFactionGetSkillInfo(false);
    }
    LegionBattleMsg::getDestoryTower();
    LegionMsg::getLegionBaseInfo();
}
