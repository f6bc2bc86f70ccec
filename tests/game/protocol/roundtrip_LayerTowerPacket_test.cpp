/*
 * Runs the shared round-trip test from RoundTrip.h for module LayerTowerPacket.
 */
#include "app/public/LayerTowerPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LayerTowerPacket)
