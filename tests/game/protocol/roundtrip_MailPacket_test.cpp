/*
 * Runs the shared round-trip test from RoundTrip.h for module MailPacket.
 */
#include "app/public/MailPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MailPacket)
