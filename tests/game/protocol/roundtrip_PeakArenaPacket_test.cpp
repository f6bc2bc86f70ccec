/*
 * Runs the shared round-trip test from RoundTrip.h for module PeakArenaPacket.
 */
#include "app/public/PeakArenaPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PeakArenaPacket)
