/*
 * Runs the shared round-trip test from RoundTrip.h for module OutfitPacket.
 */
#include "app/public/OutfitPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OutfitPacket)
