/*
 * Runs the shared round-trip test from RoundTrip.h for module BattleReplayPacket.
 */
#include "app/public/BattleReplayPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(BattleReplayPacket)
