/*
 * Instantiates the shared round-trip test from RoundTrip.h for ZeroGiftPacket.
 */
#include "app/public/ZeroGiftPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ZeroGiftPacket)
