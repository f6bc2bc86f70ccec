/*
 * Runs the shared round-trip test from RoundTrip.h for module HeroTalentPacket.
 */
#include "app/public/HeroTalentPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HeroTalentPacket)
