/*
 * Runs the shared round-trip test from RoundTrip.h for module InfiniteResourcePacket.
 */
#include "app/public/InfiniteResourcePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(InfiniteResourcePacket)
