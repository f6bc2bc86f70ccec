/*
 * Instantiates the shared round-trip test from RoundTrip.h for TeamDupPacket.
 */
#include "app/public/TeamDupPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TeamDupPacket)
