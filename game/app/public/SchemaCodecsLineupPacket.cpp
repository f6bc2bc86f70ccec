#include "app/public/LineupPacket.h"
#include "app/public/SchemaCodecs.h"

namespace {

// A unit of its own, so that a new message of the feature compiles only these codecs.
[[maybe_unused]] const bool registered = pkt::registerRoutedSchemaCodecs<pkt::LineupPacketSchemas>();

}  // namespace
