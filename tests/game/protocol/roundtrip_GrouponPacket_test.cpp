/*
 * Runs the shared round-trip test from RoundTrip.h for module GrouponPacket.
 */
#include "app/public/GrouponPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(GrouponPacket)
