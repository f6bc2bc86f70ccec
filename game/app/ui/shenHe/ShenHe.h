#pragma once

// The soul-master cards (the altar, the challenge, the charts and the master shop); this header is all the
// rest of the client may use of it.

// The master shop's opening; no waiting layer: the shop shows what arrives.
void sendMasterShopOpenMain();
