/*
 * Runs the shared round-trip test from RoundTrip.h for module FirstTitlePacket.
 */
#include "app/public/FirstTitlePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FirstTitlePacket)
