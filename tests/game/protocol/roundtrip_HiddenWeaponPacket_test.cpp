/*
 * Runs the shared round-trip test from RoundTrip.h for module HiddenWeaponPacket.
 */
#include "app/public/HiddenWeaponPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HiddenWeaponPacket)
