/*
 * Runs the shared round-trip test from RoundTrip.h for module LegionBossFightPacket.
 */
#include "app/public/LegionBossFightPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LegionBossFightPacket)
