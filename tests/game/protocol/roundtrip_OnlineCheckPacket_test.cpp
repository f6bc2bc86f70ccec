/*
 * Runs the shared round-trip test from RoundTrip.h for module OnlineCheckPacket.
 */
#include "app/public/OnlineCheckPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OnlineCheckPacket)
