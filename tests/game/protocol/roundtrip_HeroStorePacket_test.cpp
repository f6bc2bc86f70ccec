/*
 * Runs the shared round-trip test from RoundTrip.h for module HeroStorePacket.
 */
#include "app/public/HeroStorePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HeroStorePacket)
