/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketCore.
 */
#include "app/public/CommonPacketCore.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketCore)
