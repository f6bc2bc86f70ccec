/*
 * Runs the shared round-trip test from RoundTrip.h for module MidasPacket.
 */
#include "app/public/MidasPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MidasPacket)
