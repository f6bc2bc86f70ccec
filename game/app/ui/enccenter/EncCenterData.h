// stand-in: social
#pragma once

// Stand-in for the reward centre's request (the social feature will own it), used by top button 6.
namespace EncCenterData {
// Set by SendCS_EncCenterList: the next list reply was asked for by the player and opens `UI_EncCenter`.
bool& playerAsked();
// Whether the reward centre holds pending rewards (feature jump 96); set by the reward centre's list.
bool& pendingRewards();
inline bool isShowIcon() {
    return pendingRewards();
}
}  // namespace EncCenterData

// Requests the reward centre list (`CS_EncCenterList`) for the player.
void SendCS_EncCenterList();
