/*
 * Runs the shared round-trip test from RoundTrip.h for module MirrorConvertPacket.
 */
#include "app/public/MirrorConvertPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MirrorConvertPacket)
