/*
 * Runs the shared round-trip test from RoundTrip.h for module FriendPacket.
 */
#include "app/public/FriendPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FriendPacket)
