/*
 * Instantiates the shared round-trip test from RoundTrip.h for TitlePacket.
 */
#include "app/public/TitlePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TitlePacket)
