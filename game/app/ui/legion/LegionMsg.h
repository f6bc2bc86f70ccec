#pragma once

#include <cstdint>
#include <string>

// Member operations of `CS_FactionOperateMem`.
namespace LegionOperate {
inline constexpr std::uint32_t Appoint = 1;
inline constexpr std::uint32_t Accept = 2;
inline constexpr std::uint32_t Revoke = 3;
inline constexpr std::uint32_t Remove = 4;
inline constexpr std::uint32_t Leave = 5;
inline constexpr std::uint32_t HandOver = 6;
}  // namespace LegionOperate

// The guild core's messages: the base record, the member list and their pushes, the guild list and search,
// the event log. Everything lands in the guild state (LegionActor).
namespace LegionMsg {

void getLegionBaseInfo();
void getMemberList();
// The next page of five guilds (ranks 1, 6, 11, ...).
void getLegionList();
void searchLegion(const std::string& name);
// The next page of the event log; nothing once no older entries remain.
void getLegionEvent();

// Membership operations. Replies tip their refusals; only code 0 succeeds.
// A sixth open application is refused here, unsent.
void applyLegion(std::uint32_t guildId);
// Asks first.
void unApplyLegion(std::uint32_t guildId);
void createLegion(const std::string& name, std::uint32_t iconId);
// `LegionOperate` codes.
void OperateMember(const std::string& memid, std::uint32_t operate);
// After the owner's days offline (5 for a deputy, 7 for others), a confirmation and 200 coupons.
void TanHeOwner();
// Refused above 10 formal members; asks first.
void deleteLegion();
void changeManifesto(const std::string& text, std::uint8_t kind);
void changeLegionIcon(std::uint32_t emblem, std::uint32_t border);

void registOperationHandlers();
void registRankHandlers();

// The module load: the handlers; the guild state joins the main scene's exit.
void onModuleLoad();

}  // namespace LegionMsg
