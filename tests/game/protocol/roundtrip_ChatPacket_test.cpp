/*
 * Runs the shared round-trip test from RoundTrip.h for module ChatPacket.
 */
#include "app/public/ChatPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ChatPacket)
