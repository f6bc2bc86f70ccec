/*
 * Runs the shared round-trip test from RoundTrip.h for module FriendListPacket.
 */
#include "app/public/FriendListPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FriendListPacket)
