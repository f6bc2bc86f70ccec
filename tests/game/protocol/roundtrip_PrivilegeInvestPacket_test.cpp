/*
 * Runs the shared round-trip test from RoundTrip.h for module PrivilegeInvestPacket.
 */
#include "app/public/PrivilegeInvestPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PrivilegeInvestPacket)
