/*
 * Runs the shared round-trip test from RoundTrip.h for module AvatarPacket.
 */
#include "app/public/AvatarPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(AvatarPacket)
