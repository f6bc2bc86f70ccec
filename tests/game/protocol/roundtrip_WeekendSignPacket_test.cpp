/*
 * Instantiates the shared round-trip test from RoundTrip.h for WeekendSignPacket.
 */
#include "app/public/WeekendSignPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WeekendSignPacket)
