/*
 * Runs the shared round-trip test from RoundTrip.h for module MissionCDPacket.
 */
#include "app/public/MissionCDPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MissionCDPacket)
