/*
 * Instantiates the shared round-trip test from RoundTrip.h for SubmitArenaPacket.
 */
#include "app/public/SubmitArenaPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SubmitArenaPacket)
