/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketActivity.
 */
#include "app/public/CommonPacketActivity.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketActivity)
