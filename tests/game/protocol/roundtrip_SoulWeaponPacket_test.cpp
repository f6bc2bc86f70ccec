/*
 * Instantiates the shared round-trip test from RoundTrip.h for SoulWeaponPacket.
 */
#include "app/public/SoulWeaponPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SoulWeaponPacket)
