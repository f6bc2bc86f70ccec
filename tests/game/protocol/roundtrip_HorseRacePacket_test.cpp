/*
 * Runs the shared round-trip test from RoundTrip.h for module HorseRacePacket.
 */
#include "app/public/HorseRacePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HorseRacePacket)
