/*
 * Runs the shared round-trip test from RoundTrip.h for module MammonPacket.
 */
#include "app/public/MammonPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MammonPacket)
