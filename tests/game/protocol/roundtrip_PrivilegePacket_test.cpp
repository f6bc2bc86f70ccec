/*
 * Runs the shared round-trip test from RoundTrip.h for module PrivilegePacket.
 */
#include "app/public/PrivilegePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PrivilegePacket)
