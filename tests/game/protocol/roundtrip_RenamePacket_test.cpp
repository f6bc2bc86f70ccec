/*
 * Runs the shared round-trip test from RoundTrip.h for module RenamePacket.
 */
#include "app/public/RenamePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(RenamePacket)
