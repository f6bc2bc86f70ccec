/*
 * Runs the shared round-trip test from RoundTrip.h for module FirstRechargePacket.
 */
#include "app/public/FirstRechargePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FirstRechargePacket)
