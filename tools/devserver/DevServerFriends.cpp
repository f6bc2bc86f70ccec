/*
 * Answers the client's requests about friends, mail, the reward centre and sex change, and offers
 * tests the same actions through the `friends` functions. All of it works on one
 * FriendsServerState per server: cards of known players, and for each role guid its friends,
 * blacklist, applications, mails and rewards. A handler finds the session's role, changes that
 * role's entry and often the other player's too, then answers. Changes are stored whether or not
 * the other player is online; a push goes out only if a game session has that role.
 */
#include "devserver/DevServerFriends.h"

#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/CommonPacketQuiz.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/FriendListPacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/platform/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <limits>

namespace devserver {
namespace {

// The client's numbers (FriendType, MailEventType).
constexpr std::uint8_t kFriend = 1;
constexpr std::uint8_t kBlack = 2;
// Friend, blacklist and application are also the kinds that recordOf() writes into a row.
constexpr std::uint8_t kApply = 3;
// This and the next number are only requests to handleChangeFriendType(); no row is stored with
// them.
constexpr std::uint8_t kDelete = 4;
constexpr std::uint8_t kBlackDelete = 5;
constexpr std::uint8_t kPrivateMail = 1;
// The client's friend limit (`getFriendNumMax`); the others are the server's own: blacklist and waiting
// applications, mails a box keeps (the oldest go first) and a private mail's length in characters (the
// client's reply box takes 40).
constexpr std::size_t kFriendLimit = 70;
constexpr std::size_t kBlacklistLimit = 70;
constexpr std::size_t kApplicationLimit = 50;
constexpr std::size_t kMailBox = 100;
constexpr std::size_t kMailCharacters = 40;

using List = std::vector<pkt::FriendOne>;

// The iterator is valid only until the list changes; callers compare it with end() before using
// it.
List::iterator findIn(List& list, const std::string& playerid) {
    return std::find_if(list.begin(), list.end(),
                        [&playerid](const pkt::FriendOne& one) { return one.playerid == playerid; });
}

// The result says whether there was an entry. Callers use it to decide if the client must be told
// of a removal, or if an application really existed.
bool removeFrom(List& list, const std::string& playerid) {
    const auto found = findIn(list, playerid);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

// Goes through the game sessions and returns the first whose role has this guid, or null when the
// role is not online. Sessions without a role are passed over.
Session* onlineSession(DevServer& server, const std::string& guid) {
    for (Session* session : server.sessions(Side::Game)) {
        const Character* role = server.roleOf(*session);
        if (role != nullptr && role->guid == guid) {
            return session;
        }
    }
    return nullptr;
}

const Character* onlineRole(DevServer& server, const std::string& guid) {
    Session* session = onlineSession(server, guid);
    return session != nullptr ? server.roleOf(*session) : nullptr;
}

// Seconds since 1970 on the usual platforms, cut to the 32 bits of the mail's time field.
std::uint32_t wallSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// The card of a known player or an online role; an empty card otherwise.
pkt::SuggistOne cardOf(DevServer& server, const std::string& guid) {
    // A stored card comes before the live role, so a role that has one is shown with the stored
    // name and level even while online.
    FriendsServerState& st = friends::state(server);
    if (const auto known = st.players.find(guid); known != st.players.end()) {
        // Works on a copy, so the online mark is not written into the stored card and the card
        // keeps its own offline time.
        pkt::SuggistOne card = known->second;
        if (onlineSession(server, guid) != nullptr) {
            card.offlinetime = std::numeric_limits<std::uint32_t>::max();
        }
        return card;
    }
    // For an id that is neither stored nor online the card stays empty, and its empty `playerid`
    // is what known() tests.
    pkt::SuggistOne card{};
    if (const Character* role = onlineRole(server, guid)) {
        card.name = role->name;
        card.level = role->level;
        card.playerid = role->guid;
        card.color = 2;
        card.icon = server.characterTemplate().icon;
        // The largest 32-bit value marks a player as online; here the role was found through its
        // session.
        card.offlinetime = std::numeric_limits<std::uint32_t>::max();
    }
    return card;
}

// Narrower than isPlayer(): a role that exists but is offline and has no stored card is not known
// here.
bool known(DevServer& server, const std::string& guid) {
    return !cardOf(server, guid).playerid.empty();
}

// A role of this server or a player of the world: no row is made for an id that is neither.
bool isPlayer(DevServer& server, const std::string& guid) {
    return !guid.empty() &&
           (server.roleExists(guid) || friends::state(server).players.contains(guid) || known(server, guid));
}

// Builds a list row as a snapshot of the player's card. The row is stored in a list and does not
// follow later changes of name, level or online state.
pkt::FriendOne recordOf(DevServer& server, const std::string& guid, std::uint8_t kind) {
    const pkt::SuggistOne card = cardOf(server, guid);
    pkt::FriendOne one{};
    one.name = card.name;
    one.icon = card.icon;
    one.vip = card.vip;
    one.level = card.level;
    one.battlevar = card.battlevar;
    one.factionname = card.faction;
    one.offlinetime =
        onlineSession(server, guid) != nullptr ? -1 : static_cast<std::int32_t>(card.offlinetime);
    one.color = card.color;
    one.typeid_ = kind;
    // Taken from the argument and not from the card, so the row keeps its id even when the card is
    // empty.
    one.playerid = guid;
    one.avatarbox = card.avatarbox;
    return one;
}

// Stored players are searched before online roles, and the first match wins when a name occurs
// twice. No match gives an empty id, which requestFriendship() turns away.
std::string idByName(DevServer& server, const std::string& name) {
    for (const auto& [guid, card] : friends::state(server).players) {
        if (card.name == name) {
            return guid;
        }
    }
    for (Session* session : server.sessions(Side::Game)) {
        const Character* role = server.roleOf(*session);
        if (role != nullptr && role->name == name) {
            return role->guid;
        }
    }
    return {};
}

// Puts an application from `from` into the target's list. A refusal is silent: the sender gets no
// packet if the id is empty, their own or unknown, if they are already a friend or have applied,
// or if the target's applications or friends are full.
void requestFriendship(DevServer& server, const Character& from, const std::string& target) {
    if (target.empty() || target == from.guid || !known(server, target)) {
        return;
    }
    FriendsRole& them = friends::roleOf(server, target);
    if (findIn(them.friends, from.guid) != them.friends.end() ||
        findIn(them.applications, from.guid) != them.applications.end() ||
        them.applications.size() >= kApplicationLimit || them.friends.size() >= kFriendLimit) {
        return;
    }
    // The row describes the applicant, since it is the target who will read it.
    them.applications.push_back(recordOf(server, from.guid, kApply));
    // The notice carries no data; it only tells an online target that something is waiting. An
    // offline target finds the row in the list later.
    if (Session* session = onlineSession(server, target)) {
        server.send(*session, packetId(PktType::SC_AddFriendNotify), pkt::SC_AddFriendNotify{});
    }
}

// Pays rewards to the session's role through grantShown(); without a role state nothing is paid.
void credit(DevServer& server, Session& session, const std::vector<pkt::OneReward>& rewards) {
    if (RoleState* state = server.roleState(session)) {
        grantShown(server, session, *state, rewards);
    }
}

}  // namespace

namespace friends {

FriendsServerState& state(DevServer& server) {
    return server.featureState<FriendsServerState>();
}

FriendsRole& roleOf(DevServer& server, const std::string& roleGuid) {
    return state(server).roles[roleGuid];
}

void addPlayer(DevServer& server, const pkt::SuggistOne& card) {
    // A second card with the same id replaces the first.
    state(server).players[card.playerid] = card;
}

// Adds an application without the checks for a known applicant or an existing friendship that
// requestFriendship() makes. A repeated application, or one beyond the limit of 50, is dropped
// without a sign.
void addApplication(DevServer& server, const std::string& roleGuid, const std::string& from) {
    FriendsRole& role = roleOf(server, roleGuid);
    if (findIn(role.applications, from) != role.applications.end() ||
        role.applications.size() >= kApplicationLimit) {
        return;
    }
    role.applications.push_back(recordOf(server, from, kApply));
    if (Session* session = onlineSession(server, roleGuid)) {
        server.send(*session, packetId(PktType::SC_AddFriendNotify), pkt::SC_AddFriendNotify{});
    }
}

// Makes the friendship hold on both sides and returns true if it does afterwards, also when it
// existed before. If either list already has 70 friends, a new friendship is refused before
// anything is added, so it can't end up on one side only.
bool makeFriends(DevServer& server, const std::string& roleGuid, const std::string& friendGuid) {
    FriendsRole& role = roleOf(server, roleGuid);
    const bool already = findIn(role.friends, friendGuid) != role.friends.end();
    if (!already &&
        (role.friends.size() >= kFriendLimit || roleOf(server, friendGuid).friends.size() >= kFriendLimit)) {
        return false;
    }
    // Each side is checked by itself, so a friendship found in just one list is completed without
    // a duplicate row.
    if (findIn(role.friends, friendGuid) == role.friends.end()) {
        role.friends.push_back(recordOf(server, friendGuid, kFriend));
    }
    // `role` was fetched before this call and callers go on using their own references too, so the
    // container of roles must keep references valid when an entry for another guid is added.
    FriendsRole& other = roleOf(server, friendGuid);
    if (findIn(other.friends, roleGuid) == other.friends.end()) {
        other.friends.push_back(recordOf(server, roleGuid, kFriend));
    }
    return true;
}

// Marks a gift from a friend as waiting. Nothing happens if the giver is not in the role's friend
// list.
void giftFrom(DevServer& server, const std::string& roleGuid, const std::string& friendGuid) {
    FriendsRole& role = roleOf(server, roleGuid);
    const auto found = findIn(role.friends, friendGuid);
    if (found == role.friends.end()) {
        return;
    }
    // A flag and not a count: a second gift before the first is collected adds nothing.
    found->recvgift = 1;
    if (Session* session = onlineSession(server, roleGuid)) {
        server.send(*session, packetId(PktType::SC_JingLiGiftFrom), pkt::SC_JingLiGiftFrom{friendGuid});
    }
}

// Stores a mail and sends it on at once if the role is online. The newest mail is last.
void pushMail(DevServer& server, const std::string& roleGuid, const pkt::EmailOneItem& mail) {
    FriendsRole& role = roleOf(server, roleGuid);
    role.mails.push_back(mail);
    if (role.mails.size() > kMailBox) {
        // Cuts from the front, so the 101st mail pushes out the oldest one.
        role.mails.erase(role.mails.begin(), role.mails.end() - static_cast<std::ptrdiff_t>(kMailBox));
    }
    // Capped at the size of the box, so the unread count can't exceed the mails that can be kept.
    role.unread = std::min<std::uint32_t>(role.unread + 1, static_cast<std::uint32_t>(kMailBox));
    if (Session* session = onlineSession(server, roleGuid)) {
        server.send(*session, packetId(PktType::SC_ReceiveEmail), pkt::SC_ReceiveEmail{mail});
    }
}

// Takes the record by value because it may have to fill in an id, and returns the id that
// handleEncCenterGetEnc() later looks for. An id given by the caller is kept as it is and not
// checked for duplicates.
std::string addReward(DevServer& server, const std::string& roleGuid, pkt::EncCenterOneItem record) {
    if (record.guid.empty()) {
        // The serial is shared by all roles of the server and raised before use, so a serial of 0
        // gives reward-1.
        record.guid = "reward-" + std::to_string(++state(server).rewardSerial);
    }
    roleOf(server, roleGuid).rewards.push_back(record);
    if (Session* session = onlineSession(server, roleGuid)) {
        // The push holds no record; it tells the client to ask for the list again.
        server.send(*session, packetId(PktType::SC_EncCenterNeedReGetData), pkt::SC_EncCenterNeedReGetData{});
    }
    return record.guid;
}

}  // namespace friends

namespace {

// One handler for each request, tied to its packet type in add(). The object holds no data of its
// own; everything lasting is in FriendsServerState.
class FriendsFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // ---- friends ----
    void handleFriendList(Session& s, const pkt::CS_FriendList&);
    void handleRequestApplyList(Session& s, const pkt::CS_RequestApplyList&);
    void handleAddFriendRequest(Session& s, const pkt::CS_AddFriendRequest& r);
    void handleAddFriendRequestByName(Session& s, const pkt::CS_AddFriendRequestByName& r);
    void handleFriendAgree(Session& s, const pkt::CS_FriendAgree& r);
    void handleChangeFriendType(Session& s, const pkt::CS_ChangeFriendType& r);
    void handleJingLiGift(Session& s, const pkt::CS_JingLiGift& r);
    // An empty id collects every waiting gift, as many as are left today.
    void handleGetJingLiGift(Session& s, const pkt::CS_GetJingLiGift& r);
    void handleSuggistRequest(Session& s, const pkt::CS_SuggistRequest&);
    void handleRequestChatPlayerInfo(Session& s, const pkt::CS_RequestChatPlayerInfo& r);
    // The friendly fight: the answer, then the battle as every fight arrives.
    void handleBattleWithOtherPlayer(Session& s, const pkt::CS_BattleWithOtherPlayer& r);
    // ---- mail ----
    void handleGetEmailList(Session& s, const pkt::CS_GetEmailList&);
    void handleSendEmail(Session& s, const pkt::CS_SendEmail& r);
    // ---- reward centre ----
    void handleEncCenterList(Session& s, const pkt::CS_EncCenterList&);
    void handleEncCenterGetEnc(Session& s, const pkt::CS_EncCenterGetEnc& r);
    void handleEncCenterGetAll(Session& s, const pkt::CS_EncCenterGetAll&);
    // ---- sex change ----
    void handleChangeSex(Session& s, const pkt::CS_ChangeSex&);
};

}  // namespace

// Sends friends, blacklist and applications one after another in a single list; the kind in each
// row tells them apart. Without a role the list is empty.
void FriendsFeature::handleFriendList(Session& s, const pkt::CS_FriendList&) {
    const Character* role = roleOf(s);
    pkt::SC_FriendList reply{};
    if (role != nullptr) {
        FriendsRole& mine = friends::roleOf(*this, role->guid);
        for (const List* list : {&mine.friends, &mine.blacklist, &mine.applications}) {
            reply.friendlist.insert(reply.friendlist.end(), list->begin(), list->end());
        }
        reply.left = mine.giftsLeft;
        reply.total = mine.giftsTotal;
    }
    send(s, packetId(PktType::SC_FriendList), reply);
}

void FriendsFeature::handleRequestApplyList(Session& s, const pkt::CS_RequestApplyList&) {
    const Character* role = roleOf(s);
    pkt::SC_RequestApplyList reply{};
    if (role != nullptr) {
        reply.applylist = friends::roleOf(*this, role->guid).applications;
    }
    send(s, packetId(PktType::SC_RequestApplyList), reply);
}

// The sender gets no answer either way; only the target may be notified.
void FriendsFeature::handleAddFriendRequest(Session& s, const pkt::CS_AddFriendRequest& r) {
    if (const Character* role = roleOf(s)) {
        requestFriendship(*this, *role, r.guid);
    }
}

void FriendsFeature::handleAddFriendRequestByName(Session& s, const pkt::CS_AddFriendRequestByName& r) {
    if (const Character* role = roleOf(s)) {
        requestFriendship(*this, *role, idByName(*this, r.name));
    }
}

// `op` 0 accepts an application, and any other value turns it down without an answer.
void FriendsFeature::handleFriendAgree(Session& s, const pkt::CS_FriendAgree& r) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    FriendsRole& mine = friends::roleOf(*this, role->guid);
    // Taken out before `op` is looked at, because accepting and refusing both use up the
    // application.
    const bool applied = removeFrom(mine.applications, r.playerid);
    if (r.op != 0) {
        return;
    }
    pkt::SC_FriendAdd added{};
    // `applied` keeps a client from making a friend of someone who never asked. The friendship is
    // entered only if the id also belongs to a player and both lists have room.
    if (applied && isPlayer(*this, r.playerid) && friends::makeFriends(*this, role->guid, r.playerid)) {
        // Safe to dereference without a check, because makeFriends() returns true only when both
        // lists hold the row; the same goes for the other side below.
        added.friendlist.push_back(*findIn(mine.friends, r.playerid));
        if (Session* other = onlineSession(*this, r.playerid)) {
            FriendsRole& theirs = friends::roleOf(*this, r.playerid);
            send(*other, packetId(PktType::SC_FriendAdd),
                 pkt::SC_FriendAdd{{*findIn(theirs.friends, role->guid)}});
        }
    }
    // The accepting client waits for this answer, also when there was
    // nothing to accept.
    send(s, packetId(PktType::SC_FriendAdd), added);
}

// Handles three requests: delete a friend, blacklist a player, and take a player off the
// blacklist. The last packet always repeats the id and type, with ret 0 for done and 1 for
// refused; SC_FriendRemove and SC_FriendAdd go out before it.
void FriendsFeature::handleChangeFriendType(Session& s, const pkt::CS_ChangeFriendType& r) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    FriendsRole& mine = friends::roleOf(*this, role->guid);
    const auto removed = [this, &s](const std::string& playerid) {
        send(s, packetId(PktType::SC_FriendRemove), pkt::SC_FriendRemove{playerid});
    };
    std::uint8_t ret = 0;
    // Blacklisting also ends a friendship, so both requests share this step. The friendship is
    // removed from the other player's list too, and they are told if online.
    if (r.friendtype == kDelete || r.friendtype == kBlack) {
        if (removeFrom(mine.friends, r.playerid)) {
            removed(r.playerid);
            FriendsRole& theirs = friends::roleOf(*this, r.playerid);
            if (removeFrom(theirs.friends, role->guid)) {
                if (Session* other = onlineSession(*this, r.playerid)) {
                    send(*other, packetId(PktType::SC_FriendRemove), pkt::SC_FriendRemove{role->guid});
                }
            }
        } else if (r.friendtype == kDelete) {
            ret = 1;
        }
    }
    // A player already on the blacklist is not added again, and the answer is still ret 0.
    if (r.friendtype == kBlack && findIn(mine.blacklist, r.playerid) == mine.blacklist.end()) {
        // A role can't blacklist itself, and an id that is no player gets no row.
        if (r.playerid == role->guid || !isPlayer(*this, r.playerid) ||
            mine.blacklist.size() >= kBlacklistLimit) {
            ret = 1;
        } else {
            mine.blacklist.push_back(recordOf(*this, r.playerid, kBlack));
            // The blacklist row travels in the same packet as a new friend; its kind, kBlack,
            // shows where it belongs.
            send(s, packetId(PktType::SC_FriendAdd), pkt::SC_FriendAdd{{mine.blacklist.back()}});
        }
    }
    if (r.friendtype == kBlackDelete) {
        if (removeFrom(mine.blacklist, r.playerid)) {
            removed(r.playerid);
        } else {
            ret = 1;
        }
    }
    send(s, packetId(PktType::SC_ChangeFriendType), pkt::SC_ChangeFriendType{r.playerid, r.friendtype, ret});
}

// Sends a gift to a friend. `sendgift` lets it through only once while it is set, and giftFrom()
// then marks the gift in the friend's own list. The answer names the player even when no gift was
// sent.
void FriendsFeature::handleJingLiGift(Session& s, const pkt::CS_JingLiGift& r) {
    const Character* role = roleOf(s);
    if (role != nullptr) {
        FriendsRole& mine = friends::roleOf(*this, role->guid);
        const auto found = findIn(mine.friends, r.playerid);
        if (found != mine.friends.end() && found->sendgift == 0) {
            found->sendgift = 1;
            friends::giftFrom(*this, r.playerid, role->guid);
        }
    }
    send(s, packetId(PktType::SC_JingLiGift), pkt::SC_JingLiGift{r.playerid});
}

void FriendsFeature::handleGetJingLiGift(Session& s, const pkt::CS_GetJingLiGift& r) {
    const Character* role = roleOf(s);
    pkt::SC_GetJingLiGift reply{};
    if (role != nullptr) {
        FriendsRole& mine = friends::roleOf(*this, role->guid);
        for (pkt::FriendOne& one : mine.friends) {
            // Tested before each row, so the count can't drop below 0. With two collections left
            // and three gifts waiting, an empty id takes the first two in list order, and the
            // third keeps its mark.
            if (mine.giftsLeft == 0) {
                break;
            }
            if (one.recvgift > 0 && (r.playerid.empty() || r.playerid == one.playerid)) {
                one.recvgift = 0;
                --mine.giftsLeft;
                reply.list.push_back(one.playerid);
            }
        }
    }
    send(s, packetId(PktType::SC_GetJingLiGift), reply);
}

// Suggests stored players only, leaving out the role itself and its friends. An online role
// without a stored card is not suggested.
void FriendsFeature::handleSuggistRequest(Session& s, const pkt::CS_SuggistRequest&) {
    const Character* role = roleOf(s);
    pkt::SC_SuggistRequest reply{};
    if (role != nullptr) {
        FriendsRole& mine = friends::roleOf(*this, role->guid);
        for (const auto& [guid, card] : friends::state(*this).players) {
            if (guid != role->guid && findIn(mine.friends, guid) == mine.friends.end()) {
                // Goes through cardOf() and does not send `card` directly, so that a player who is
                // online is marked so.
                reply.suggistlist.push_back(cardOf(*this, guid));
            }
        }
    }
    send(s, packetId(PktType::SC_SuggistRequest), reply);
}

// An unknown id is answered as well, with an empty card.
void FriendsFeature::handleRequestChatPlayerInfo(Session& s, const pkt::CS_RequestChatPlayerInfo& r) {
    send(s, packetId(PktType::SC_ReplyChatPlayerInfo),
         pkt::SC_ReplyChatPlayerInfo{cardOf(*this, r.playerid)});
}

void FriendsFeature::handleBattleWithOtherPlayer(Session& s, const pkt::CS_BattleWithOtherPlayer& r) {
    const Character* role = roleOf(s);
    // The opponent must have a stored card or be online; existing offline is not enough.
    const bool fought = role != nullptr && known(*this, r.PlayerID);
    send(s, packetId(PktType::SC_BattleWithOtherPlayer), pkt::SC_BattleWithOtherPlayer{r.PlayerID, fought});
    if (fought) {
        // The battle is built from the asking role alone; the opponent's id serves only for the
        // check and the answer.
        send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
    }
}

void FriendsFeature::handleGetEmailList(Session& s, const pkt::CS_GetEmailList&) {
    const Character* role = roleOf(s);
    pkt::SC_SendEmailList reply{};
    if (role != nullptr) {
        FriendsRole& mine = friends::roleOf(*this, role->guid);
        // Read before it is reset below, so the client sees the count once and the next request
        // reports only mails that came in between. The mails themselves stay in the box.
        reply.unread = mine.unread;
        reply.maillist = mine.mails;
        mine.unread = 0;
    }
    send(s, packetId(PktType::SC_SendEmailList), reply);
}

// Delivers a private mail. The sender gets no packet in any case: an empty target or text is
// dropped, and an unknown target or an overlong text is only logged.
void FriendsFeature::handleSendEmail(Session& s, const pkt::CS_SendEmail& r) {
    const Character* role = roleOf(s);
    if (role == nullptr || r.targetId.empty() || r.msg.empty()) {
        return;
    }
    // Counts characters, not bytes: 40 Chinese characters pass although they take 120 bytes in
    // UTF-8, and 41 are refused.
    if (!isPlayer(*this, r.targetId) || engine::Utf8::length(r.msg) > kMailCharacters) {
        server().connectionLog(s, "mail refused",
                               fmt::format("devserver: a mail to \"{}\" is refused: no such role, or over {} "
                                           "characters",
                                           r.targetId, kMailCharacters));
        return;
    }
    pkt::EmailOneItem mail{};
    mail.title = "玩家来信";
    mail.desc = r.msg;
    mail.mailtype = kPrivateMail;
    mail.time = wallSeconds();
    mail.sender = role->name;
    mail.senderguid = role->guid;
    // Also stores the mail for a role that is offline, which finds it with its next mail list.
    friends::pushMail(*this, r.targetId, mail);
}

void FriendsFeature::handleEncCenterList(Session& s, const pkt::CS_EncCenterList&) {
    const Character* role = roleOf(s);
    pkt::SC_EncCenterList reply{};
    if (role != nullptr) {
        reply.enclist = friends::roleOf(*this, role->guid).rewards;
    }
    send(s, packetId(PktType::SC_EncCenterList), reply);
}

// Collects one reward by its id. The answer repeats the id even if no such reward was waiting, so
// it does not prove that something was paid.
void FriendsFeature::handleEncCenterGetEnc(Session& s, const pkt::CS_EncCenterGetEnc& r) {
    const Character* role = roleOf(s);
    if (role != nullptr) {
        auto& rewards = friends::roleOf(*this, role->guid).rewards;
        const auto found =
            std::find_if(rewards.begin(), rewards.end(),
                         [&r](const pkt::EncCenterOneItem& one) { return one.guid == r.guid; });
        if (found != rewards.end()) {
            // Copied because erase() destroys the record `found` points to. The record is gone
            // before the pay is made, so asking again with the same id finds nothing more.
            const std::vector<pkt::OneReward> granted = found->reward;
            rewards.erase(found);
            credit(*this, s, granted);
        }
    }
    send(s, packetId(PktType::SC_EncCenterGetEncOK), pkt::SC_EncCenterGetEncOK{r.guid});
}

void FriendsFeature::handleEncCenterGetAll(Session& s, const pkt::CS_EncCenterGetAll&) {
    if (const Character* role = roleOf(s)) {
        auto& rewards = friends::roleOf(*this, role->guid).rewards;
        // Pays record by record and empties the list afterwards. Nothing called from the loop may
        // add to or remove from this role's rewards, as that would invalidate the iteration.
        for (const pkt::EncCenterOneItem& record : rewards) {
            credit(*this, s, record.reward);
        }
        rewards.clear();
    }
    send(s, packetId(PktType::SC_EncCenterGetAll), pkt::SC_EncCenterGetAll{});
}

void FriendsFeature::handleChangeSex(Session& s, const pkt::CS_ChangeSex&) {
    // A code other than 0, set by a test, refuses the change and is passed to the client as it is.
    const std::uint8_t code = friends::state(*this).changeSexError;
    if (Character* role = roleOf(s); role != nullptr && code == 0) {
        // Sex is held in `job`: 1 becomes 0, and any other value becomes 1.
        role->job = role->job == 1 ? 0 : 1;
    }
    send(s, packetId(PktType::SC_ChangeSex), pkt::SC_ChangeSex{code});
}

// Ties each packet type to its handler. answer() takes the request's schema from the handler's
// parameter, so type and handler must belong together; a handler missing from this list gets no
// requests.
void FriendsFeature::add() {
    answer(PktType::CS_FriendList, &FriendsFeature::handleFriendList);
    answer(PktType::CS_RequestApplyList, &FriendsFeature::handleRequestApplyList);
    answer(PktType::CS_AddFriendRequest, &FriendsFeature::handleAddFriendRequest);
    answer(PktType::CS_AddFriendRequestByName, &FriendsFeature::handleAddFriendRequestByName);
    answer(PktType::CS_FriendAgree, &FriendsFeature::handleFriendAgree);
    answer(PktType::CS_ChangeFriendType, &FriendsFeature::handleChangeFriendType);
    answer(PktType::CS_JingLiGift, &FriendsFeature::handleJingLiGift);
    answer(PktType::CS_GetJingLiGift, &FriendsFeature::handleGetJingLiGift);
    answer(PktType::CS_SuggistRequest, &FriendsFeature::handleSuggistRequest);
    answer(PktType::CS_RequestChatPlayerInfo, &FriendsFeature::handleRequestChatPlayerInfo);
    answer(PktType::CS_BattleWithOtherPlayer, &FriendsFeature::handleBattleWithOtherPlayer);
    answer(PktType::CS_GetEmailList, &FriendsFeature::handleGetEmailList);
    answer(PktType::CS_SendEmail, &FriendsFeature::handleSendEmail);
    answer(PktType::CS_EncCenterList, &FriendsFeature::handleEncCenterList);
    answer(PktType::CS_EncCenterGetEnc, &FriendsFeature::handleEncCenterGetEnc);
    answer(PktType::CS_EncCenterGetAll, &FriendsFeature::handleEncCenterGetAll);
    answer(PktType::CS_ChangeSex, &FriendsFeature::handleChangeSex);
}

}  // namespace devserver

// Runs while the program's static objects are initialised, so servers made afterwards include this
// feature.
HG_DEVSERVER_FEATURE(Friends, devserver::FriendsFeature);
