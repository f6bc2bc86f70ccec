/*
 * Runs the shared round-trip test from RoundTrip.h for module QuizPacket.
 */
#include "app/public/QuizPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(QuizPacket)
