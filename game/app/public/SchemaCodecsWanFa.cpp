#include "app/public/SchemaCodecs.h"
#include "app/public/WanFaPackets.h"

namespace {

[[maybe_unused]] const bool registered = pkt::registerSchemaCodecs<pkt::WanFaPacketsSchemas>();

}  // namespace
