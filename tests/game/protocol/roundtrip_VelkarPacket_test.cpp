/*
 * Instantiates the shared round-trip test from RoundTrip.h for VelkarPacket.
 */
#include "app/public/VelkarPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(VelkarPacket)
