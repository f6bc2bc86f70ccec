#include "app/public/SchemaCodecs.h"
#include "app/ui/LoginModule/LoginPack.h"

namespace {

// The login phase's schemas are not in the protocol catalogue, but the client binds handlers to them.
[[maybe_unused]] const bool loginPackCodecsRegistered = pkt::registerSchemaCodecs<pkt::LoginPackSchemas>();

}  // namespace
