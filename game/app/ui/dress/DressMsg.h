#pragma once

#include <cstdint>

// The outfit requests. Wearing, the new-outfit push and the expiry reply change the lineup store and are
// handled by KnightMsg; the strengthen, breakthrough and revert replies are handled here.
namespace DressMsg {

// Outfit 0 is the own look.
void SendC2S_FormationUpDressPacket(std::uint32_t dressid);
void SendCS_FormationQhDress(std::uint32_t dressid);
void SendCS_FormationTupoDress(std::uint32_t dressid);
// Operate 1 reverts, 2 asks what a revert would return.
void SendCS_FormationHyDress(std::uint32_t dressid, std::uint8_t operate);
// The worn timed outfit has run out.
void SendCS_FormationDressFailure();

void onModuleLoad();

}  // namespace DressMsg
