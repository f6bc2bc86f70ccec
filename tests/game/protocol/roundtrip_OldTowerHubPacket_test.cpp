/*
 * Runs the shared round-trip test from RoundTrip.h for module OldTowerHubPacket.
 */
#include "app/public/OldTowerHubPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OldTowerHubPacket)
