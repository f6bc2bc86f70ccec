/*
 * Runs the shared round-trip test from RoundTrip.h for module PeakArenaBetPacket.
 */
#include "app/public/PeakArenaBetPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PeakArenaBetPacket)
