/*
 * Runs the shared round-trip test from RoundTrip.h for module ComebackPacket.
 */
#include "app/public/ComebackPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ComebackPacket)
