/*
 * Runs the shared round-trip test from RoundTrip.h for module FormationPacket.
 */
#include "app/public/FormationPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FormationPacket)
