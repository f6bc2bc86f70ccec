/*
 * Runs the shared round-trip test from RoundTrip.h for module LuckyDrawPacket.
 */
#include "app/public/LuckyDrawPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LuckyDrawPacket)
