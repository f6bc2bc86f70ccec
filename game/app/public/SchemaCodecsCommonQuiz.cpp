/*
 * Registers the routed codecs of the quiz and ruins lists during static initialisation.
 */
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/SchemaCodecs.h"

namespace {

[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::CommonPacketQuizSchemas, pkt::CommonPacketRuinsSchemas>();

}  // namespace
