/*
 * Instantiates the shared round-trip test from RoundTrip.h for WorldBossPacket.
 */
#include "app/public/WorldBossPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WorldBossPacket)
