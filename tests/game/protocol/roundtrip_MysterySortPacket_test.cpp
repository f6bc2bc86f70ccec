/*
 * Runs the shared round-trip test from RoundTrip.h for module MysterySortPacket.
 */
#include "app/public/MysterySortPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MysterySortPacket)
