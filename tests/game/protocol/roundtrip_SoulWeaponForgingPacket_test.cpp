/*
 * Instantiates the shared round-trip test from RoundTrip.h for SoulWeaponForgingPacket.
 */
#include "app/public/SoulWeaponForgingPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SoulWeaponForgingPacket)
