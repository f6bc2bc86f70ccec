#include "app/public/MailPacket.h"
#include "app/public/SchemaCodecs.h"

namespace {

// A unit of its own, so that a new mail message compiles only these codecs.
[[maybe_unused]] const bool registered = pkt::registerRoutedSchemaCodecs<pkt::MailPacketSchemas>();

}  // namespace
