#include "app/public/SchemaCodecs.h"
#include "app/ui/LoginModule/LoginPack.h"

namespace {

// The client library registers the login phase's codecs too, but the schema decoders' program goes without
// that library: its coverage counters, which libFuzzer scans after every input, were two thirds of the
// program's. A second registration of a schema keeps the first, so beside the client library this changes
// nothing.
[[maybe_unused]] const bool loginCodecsRegistered = pkt::registerSchemaCodecs<pkt::LoginPackSchemas>();

}  // namespace
