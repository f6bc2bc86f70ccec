/*
 * Instantiates the shared round-trip test from RoundTrip.h for ShenHePacket.
 */
#include "app/public/ShenHePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ShenHePacket)
