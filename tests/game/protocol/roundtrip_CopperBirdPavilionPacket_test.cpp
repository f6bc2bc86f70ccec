/*
 * Runs the shared round-trip test from RoundTrip.h for module CopperBirdPavilionPacket.
 */
#include "app/public/CopperBirdPavilionPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CopperBirdPavilionPacket)
