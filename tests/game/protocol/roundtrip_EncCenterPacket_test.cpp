/*
 * Runs the shared round-trip test from RoundTrip.h for module EncCenterPacket.
 */
#include "app/public/EncCenterPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(EncCenterPacket)
