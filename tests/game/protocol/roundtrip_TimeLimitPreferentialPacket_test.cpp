/*
 * Instantiates the shared round-trip test from RoundTrip.h for TimeLimitPreferentialPacket.
 */
#include "app/public/TimeLimitPreferentialPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TimeLimitPreferentialPacket)
