/*
 * Instantiates the shared round-trip test from RoundTrip.h for WorldCheerPacket.
 */
#include "app/public/WorldCheerPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WorldCheerPacket)
