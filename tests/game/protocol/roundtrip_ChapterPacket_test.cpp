/*
 * Runs the shared round-trip test from RoundTrip.h for module ChapterPacket.
 */
#include "app/public/ChapterPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ChapterPacket)
