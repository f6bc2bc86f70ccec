/*
 * Instantiates the shared round-trip test from RoundTrip.h for VoucherPacket.
 */
#include "app/public/VoucherPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(VoucherPacket)
