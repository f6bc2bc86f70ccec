/*
 * Runs the shared round-trip test from RoundTrip.h for module LoginPacket.
 */
#include "app/public/LoginPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LoginPacket)
