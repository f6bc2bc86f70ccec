/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketRecharge.
 */
#include "app/public/CommonPacketRecharge.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketRecharge)
