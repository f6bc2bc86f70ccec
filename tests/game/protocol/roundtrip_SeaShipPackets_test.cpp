/*
 * Runs the shared round-trip test from RoundTrip.h for module SeaShipPackets.
 */
#include "app/public/SeaShipPackets.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SeaShipPackets)
