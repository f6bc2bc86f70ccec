/*
 * Runs the shared round-trip test from RoundTrip.h for module SevenDayPacket.
 */
#include "app/public/SevenDayPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SevenDayPacket)
