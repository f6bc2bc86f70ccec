/*
 * Registers the routed codecs of WanFaPacketsSchemas during static initialisation.
 */
#include "app/public/SchemaCodecs.h"
#include "app/public/WanFaPackets.h"

namespace {

[[maybe_unused]] const bool registered = pkt::registerRoutedSchemaCodecs<pkt::WanFaPacketsSchemas>();

}  // namespace
