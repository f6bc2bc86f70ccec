/*
 * Runs the shared round-trip test from RoundTrip.h for module LoginPlayerPacket.
 */
#include "app/public/LoginPlayerPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LoginPlayerPacket)
