// stand-in: soul-master cards
#pragma once

// Stand-in for the soul-master master shop request (the soul-master cards feature will own it), used by the
// shop sub-menu: no reply is awaited, the shop window shows what arrives.
void sendMasterShopOpenMain();

// Stand-in for the master challenge data request (same owner), used by the feature jump 78; its reply fills
// `UI_SHENHE_CHALLENGEUI`.
void sendShenHeChallengeMain();
