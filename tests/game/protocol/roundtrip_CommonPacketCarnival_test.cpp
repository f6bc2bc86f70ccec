/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketCarnival.
 */
#include "app/public/CommonPacketCarnival.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketCarnival)
