/*
 * Instantiates the shared round-trip test from RoundTrip.h for TeamPacket.
 */
#include "app/public/TeamPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TeamPacket)
