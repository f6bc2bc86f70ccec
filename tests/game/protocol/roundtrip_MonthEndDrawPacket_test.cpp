/*
 * Runs the shared round-trip test from RoundTrip.h for module MonthEndDrawPacket.
 */
#include "app/public/MonthEndDrawPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MonthEndDrawPacket)
