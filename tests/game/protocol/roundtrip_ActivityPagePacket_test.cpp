/*
 * Runs the shared round-trip test from RoundTrip.h for module ActivityPagePacket.
 */
#include "app/public/ActivityPagePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ActivityPagePacket)
