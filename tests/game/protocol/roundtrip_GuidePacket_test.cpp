/*
 * Runs the shared round-trip test from RoundTrip.h for module GuidePacket.
 */
#include "app/public/GuidePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(GuidePacket)
