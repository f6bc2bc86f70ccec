/*
 * Runs the shared round-trip test from RoundTrip.h for module CleanUpPacket.
 */
#include "app/public/CleanUpPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CleanUpPacket)
