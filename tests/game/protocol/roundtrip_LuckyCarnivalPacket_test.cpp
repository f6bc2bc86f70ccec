/*
 * Runs the shared round-trip test from RoundTrip.h for module LuckyCarnivalPacket.
 */
#include "app/public/LuckyCarnivalPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LuckyCarnivalPacket)
