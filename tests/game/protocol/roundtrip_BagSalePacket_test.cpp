/*
 * Runs the shared round-trip test from RoundTrip.h for module BagSalePacket.
 */
#include "app/public/BagSalePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(BagSalePacket)
