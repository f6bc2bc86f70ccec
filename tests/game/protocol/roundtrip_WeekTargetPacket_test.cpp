/*
 * Instantiates the shared round-trip test from RoundTrip.h for WeekTargetPacket.
 */
#include "app/public/WeekTargetPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WeekTargetPacket)
