/*
 * Instantiates the shared round-trip test from RoundTrip.h for TeamBattlePacket.
 */
#include "app/public/TeamBattlePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TeamBattlePacket)
