/*
 * Runs the shared round-trip test from RoundTrip.h for module FestivalPacket.
 */
#include "app/public/FestivalPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FestivalPacket)
