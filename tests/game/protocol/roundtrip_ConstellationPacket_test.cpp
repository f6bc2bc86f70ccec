/*
 * Runs the shared round-trip test from RoundTrip.h for module ConstellationPacket.
 */
#include "app/public/ConstellationPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ConstellationPacket)
