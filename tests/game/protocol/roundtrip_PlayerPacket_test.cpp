/*
 * Runs the shared round-trip test from RoundTrip.h for module PlayerPacket.
 */
#include "app/public/PlayerPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PlayerPacket)
