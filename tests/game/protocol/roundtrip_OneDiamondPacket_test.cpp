/*
 * Runs the shared round-trip test from RoundTrip.h for module OneDiamondPacket.
 */
#include "app/public/OneDiamondPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OneDiamondPacket)
