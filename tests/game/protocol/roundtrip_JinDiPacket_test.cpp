/*
 * Runs the shared round-trip test from RoundTrip.h for module JinDiPacket.
 */
#include "app/public/JinDiPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(JinDiPacket)
