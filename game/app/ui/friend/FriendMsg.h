#pragma once

#include "app/ui/friend/Friend.h"

#include <string>

// The friend requests; their replies are handled here and kept in FriendDataPool. The requests that check
// the friend limit first return whether they were sent.
namespace FriendMsg {

void reqFriendList();
void reqApplyList();
bool reqAddFriend(const std::string& playerid);
bool reqAddFriendByName(const std::string& name);
void reqDeleteFriend(const std::string& playerid);
void reqBlacklist(const std::string& playerid);
void reqRemoveBlacklist(const std::string& playerid);
// Accepting waits for the friend addition; refusing does not wait.
bool agreeAddFriend(const std::string& playerid);
void refuseAddFriend(const std::string& playerid);
void reqGiftJingli(const std::string& playerid);
void reqGetJingliGift(const std::string& playerid);
// Collects every waiting gift (an empty player id).
void ReqGetJingliGiftAll();
void reqFightWithOnePlayer(const std::string& playerid);
// The friend's lineup (`CS_LookPlayer`); the arena's lineup viewer answers the reply for every asker.
void reqLookLineup(const std::string& playerid);

// The module load: the pool starts empty, every handler is registered and the pool joins the main
// scene's exit.
void onModuleLoad();

}  // namespace FriendMsg
