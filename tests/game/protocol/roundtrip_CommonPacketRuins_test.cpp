/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketRuins.
 */
#include "app/public/CommonPacketRuins.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketRuins)
