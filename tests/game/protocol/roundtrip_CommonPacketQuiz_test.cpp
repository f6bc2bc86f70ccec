/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketQuiz.
 */
#include "app/public/CommonPacketQuiz.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketQuiz)
