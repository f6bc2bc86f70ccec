/*
 * Runs the shared round-trip test from RoundTrip.h for module NewFirstChargePacket.
 */
#include "app/public/NewFirstChargePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(NewFirstChargePacket)
