/*
 * Runs the shared round-trip test from RoundTrip.h for module PubCardPacket.
 */
#include "app/public/PubCardPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PubCardPacket)
