/*
 * Runs the shared round-trip test from RoundTrip.h for module GlazeBallPacket.
 */
#include "app/public/GlazeBallPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(GlazeBallPacket)
