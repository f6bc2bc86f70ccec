#pragma once

// The devserver's friends, mail, reward centre and sex change: state per role guid, and the hooks tests use
// to stand in for the rest of the world (other players, mails and rewards granted by the game).

#include "devserver/DevServer.h"
#include "devserver/StateJson.h"

#include "app/public/EncCenterPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/MailPacket.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// One role's social state.
struct FriendsRole {
    std::vector<pkt::FriendOne> friends;
    std::vector<pkt::FriendOne> blacklist;
    std::vector<pkt::FriendOne> applications;
    std::uint8_t giftsLeft = 10;
    std::uint8_t giftsTotal = 10;
    std::vector<pkt::EmailOneItem> mails;
    std::uint32_t unread = 0;
    std::vector<pkt::EncCenterOneItem> rewards;
};
HG_DEVSERVER_FIELDS(FriendsRole, friends, blacklist, applications, giftsLeft, giftsTotal, mails, unread,
                    rewards);

struct FriendsServerState {
    RoleEntries<FriendsRole> roles;
    // Players of the world that are no test client: their cards by player id (offline unless a session's role
    // has that guid).
    std::map<std::string, pkt::SuggistOne> players;
    // `errorcode` of the next sex changes; 0 changes the role's sex.
    std::uint8_t changeSexError = 0;
    std::uint32_t rewardSerial = 0;
};
HG_DEVSERVER_STATE(FriendsServerState, "FriendsServerState", roles, players, rewardSerial);

namespace friends {

FriendsServerState& state(DevServer& server);
FriendsRole& roleOf(DevServer& server, const std::string& roleGuid);
// A player of the world, suggested and found by id or name.
void addPlayer(DevServer& server, const pkt::SuggistOne& card);
// `from` (a known player or role) asks `roleGuid` for friendship; the role is told when online.
void addApplication(DevServer& server, const std::string& roleGuid, const std::string& from);
// `friendGuid` becomes a friend of `roleGuid` on the server only (the client learns it from the next list);
// false when either list is full.
bool makeFriends(DevServer& server, const std::string& roleGuid, const std::string& friendGuid);
// A gift from the friend waits for the role; `SC_JingLiGiftFrom` when online.
void giftFrom(DevServer& server, const std::string& roleGuid, const std::string& friendGuid);
// Delivers the mail (`SC_ReceiveEmail`) when the role is online, and keeps it (unread) either way; a full box
// gives up its oldest mail.
void pushMail(DevServer& server, const std::string& roleGuid, const pkt::EmailOneItem& mail);
// Grants a reward record (an empty guid gets a fresh one) and tells an online role that rewards wait.
std::string addReward(DevServer& server, const std::string& roleGuid, pkt::EncCenterOneItem record);

}  // namespace friends
}  // namespace devserver
