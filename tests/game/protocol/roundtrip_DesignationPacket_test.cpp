/*
 * Runs the shared round-trip test from RoundTrip.h for module DesignationPacket.
 */
#include "app/public/DesignationPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(DesignationPacket)
