/*
 * Runs the shared round-trip test from RoundTrip.h for module KFPacket.
 */
#include "app/public/KFPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(KFPacket)
