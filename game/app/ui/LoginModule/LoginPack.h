#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The schemas of the login phase: the login texts to the login server and its answers, then the game-server
// login, its queue, role creation and random names. They travel under `EScriptPacketType` ids. The devserver
// declares nothing of its own and reads these.
namespace pkt {

// The login text (a JSON object) of every login-server request.
HG_SCHEMA(CS_LoginPacket, (std::string, LoginStr));
HG_SCHEMA(SC_LoginResultPacket, (std::uint32_t, errcode), (std::string, errmsg), (std::uint32_t, userid),
          (std::uint32_t, usergrp), (std::string, username));
HG_SCHEMA(SC_RegResult, (std::uint32_t, errcode), (std::string, errmsg), (std::uint32_t, userid),
          (std::string, username), (std::string, userpwd));
HG_SCHEMA(SC_ChangePwd, (std::uint32_t, errcode), (std::string, errmsg));
HG_SCHEMA(SC_LoginedList, (std::uint32_t, Gsid), (std::uint32_t, level), (std::string, PlayerName),
          (std::uint32_t, logintime));
HG_SCHEMA(SC_ReplyLoginServer, (std::uint8_t, isWhiteAccoutnt), (std::uint32_t, userId),
          (std::string, verifycode), (std::vector<SC_LoginedList>, loginedList));
HG_SCHEMA(SC_LoginReply, (std::uint32_t, appid), (std::uint32_t, userid), (std::string, username),
          (std::string, verifycode), (std::uint16_t, port), (std::string, gameserverip));
HG_SCHEMA(CS_LoginGame, (std::uint32_t, appid), (std::uint32_t, userid), (std::string, verifycode),
          (std::uint32_t, gsid), (std::uint32_t, mainversion), (std::uint32_t, partnerversion));
HG_SCHEMA(SC_LoginGame, (std::uint32_t, Result));
// Only `pos` is read: the player's place in the login queue.
HG_SCHEMA(SC_LoginQueue, (std::uint32_t, pos));
HG_SCHEMA(CS_LoginCreateRole, (std::string, PlayerName), (std::uint32_t, Sex));
HG_SCHEMA(SC_LoginCreateRole, (std::uint32_t, Result), (std::string, PlayerNameID), (std::string, PlayerName),
          (std::int32_t, PlayerCreateTime));
HG_SCHEMA(CS_RandNamePacket, (std::uint32_t, sex));
HG_SCHEMA(SC_RandNamePacket, (std::string, name));
HG_SCHEMA(SC_Convert, (std::uint32_t, err), (std::uint32_t, args), (std::string, msg));
HG_SCHEMA(SC_WalkThroughMsgPacket, (std::string, Message), (std::uint32_t, Times));
HG_SCHEMA(SC_EmptPacket);
HG_SCHEMA(ServerListPacket, (std::int32_t, id), (std::int32_t, zone), (std::string, name),
          (std::int32_t, idx), (std::uint8_t, status), (std::uint16_t, port), (std::string, ip),
          (std::int32_t, level), (std::string, rolename), (std::int32_t, rolehead));
HG_SCHEMA(SC_ServerList, (std::vector<ServerListPacket>, serverlist));
// Declared for the login server's use; nothing in the client reads them.
HG_SCHEMA(ZonelistPacket, (std::int32_t, id), (std::string, name), (std::int32_t, idx));
HG_SCHEMA(CommendlistPacket, (std::int32_t, id), (std::int32_t, var));
HG_SCHEMA(Ip_numPacket, (std::uint32_t, xx), (std::string, ip));
HG_SCHEMA(SC_JsonMessage, (std::string, msg));

using LoginPackSchemas =
    SchemaList<CS_LoginPacket, SC_LoginResultPacket, SC_RegResult, SC_ChangePwd, SC_LoginedList,
               SC_ReplyLoginServer, SC_LoginReply, CS_LoginGame, SC_LoginGame, SC_LoginQueue,
               CS_LoginCreateRole, SC_LoginCreateRole, CS_RandNamePacket, SC_RandNamePacket, SC_Convert,
               SC_WalkThroughMsgPacket, SC_EmptPacket, ServerListPacket, SC_ServerList, ZonelistPacket,
               CommendlistPacket, Ip_numPacket, SC_JsonMessage>;

}  // namespace pkt

// `Login_Error`: the `Result` of `SC_LoginGame`.
enum class Login_Error : std::uint32_t {
    EUserVerifyResult_OK = 1,
    EUserVerifyResult_NoUserCache = 2,
    EUserVerifyResult_VerifyCodeError = 3,
    EUserVerifyResult_VersionLimit = 4,
    EUserVerifyResult_LockedByGm = 5,
    EUserVerifyResult_Limit = 6,
    EUserVerifyResult_OtherRoleIn = 7,
    EUserVerifyResult_ErrorArg = 8,
    EUserVerifyResult_Unknow = 9,
    EUserVerifyResult_InQueueFull = 10,
    EUserVerifyResult_NoChar = 11,
};

// `ENewCharResult`: the `Result` of `SC_LoginCreateRole`.
enum class ENewCharResult : std::uint32_t {
    ECreateRole_Ret_Succ = 1,
    ECreateRole_Ret_HasChar = 2,
    ECreateRole_Ret_NameExists = 3,
    ECreateRole_Ret_NameError = 4,
    ECreateRole_Ret_DataError = 5,
    ECreateRole_Ret_NoLogin = 6,
    ECreateRole_Ret_SystemError = 7,
    ECreateRole_Ret_NameLen = 8,
};

// Both version fields of every game-server login.
inline constexpr std::uint32_t kLoginGameVersion = 10101;
