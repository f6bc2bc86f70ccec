/*
 * Runs the shared round-trip test from RoundTrip.h for module MysteryWellPacket.
 */
#include "app/public/MysteryWellPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MysteryWellPacket)
