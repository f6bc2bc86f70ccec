/*
 * Runs the shared round-trip test from RoundTrip.h for module ChargeGroupPacket.
 */
#include "app/public/ChargeGroupPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ChargeGroupPacket)
