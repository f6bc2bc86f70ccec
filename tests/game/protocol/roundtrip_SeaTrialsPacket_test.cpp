/*
 * Runs the shared round-trip test from RoundTrip.h for module SeaTrialsPacket.
 */
#include "app/public/SeaTrialsPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SeaTrialsPacket)
