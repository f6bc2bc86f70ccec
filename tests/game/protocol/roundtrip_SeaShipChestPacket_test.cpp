/*
 * Runs the shared round-trip test from RoundTrip.h for module SeaShipChestPacket.
 */
#include "app/public/SeaShipChestPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SeaShipChestPacket)
