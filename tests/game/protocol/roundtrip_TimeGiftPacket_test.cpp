/*
 * Instantiates the shared round-trip test from RoundTrip.h for TimeGiftPacket.
 */
#include "app/public/TimeGiftPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TimeGiftPacket)
