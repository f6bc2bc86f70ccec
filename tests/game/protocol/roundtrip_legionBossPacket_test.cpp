/*
 * Instantiates the shared round-trip test from RoundTrip.h for legionBossPacket.
 */
#include "app/public/legionBossPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(legionBossPacket)
