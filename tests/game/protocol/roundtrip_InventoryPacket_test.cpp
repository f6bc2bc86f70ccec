/*
 * Runs the shared round-trip test from RoundTrip.h for module InventoryPacket.
 */
#include "app/public/InventoryPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(InventoryPacket)
