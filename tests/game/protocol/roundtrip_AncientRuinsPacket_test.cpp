/*
 * Runs the shared round-trip test from RoundTrip.h for module AncientRuinsPacket.
 */
#include "app/public/AncientRuinsPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(AncientRuinsPacket)
