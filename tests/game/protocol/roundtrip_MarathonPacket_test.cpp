/*
 * Runs the shared round-trip test from RoundTrip.h for module MarathonPacket.
 */
#include "app/public/MarathonPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MarathonPacket)
