/*
 * Instantiates the shared round-trip test from RoundTrip.h for SweepSettingPacket.
 */
#include "app/public/SweepSettingPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SweepSettingPacket)
