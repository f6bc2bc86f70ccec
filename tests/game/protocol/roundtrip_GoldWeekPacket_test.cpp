/*
 * Runs the shared round-trip test from RoundTrip.h for module GoldWeekPacket.
 */
#include "app/public/GoldWeekPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(GoldWeekPacket)
