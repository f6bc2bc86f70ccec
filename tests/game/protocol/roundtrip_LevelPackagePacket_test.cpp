/*
 * Runs the shared round-trip test from RoundTrip.h for module LevelPackagePacket.
 */
#include "app/public/LevelPackagePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LevelPackagePacket)
