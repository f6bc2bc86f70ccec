/*
 * Runs the shared round-trip test from RoundTrip.h for module MirrorPacket.
 */
#include "app/public/MirrorPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MirrorPacket)
