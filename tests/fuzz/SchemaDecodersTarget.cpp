/*
 * Builds the list of schema decoders once, on first use, and runs each record of a fuzz input
 * through the decoder its number picks.
 */
#include "fuzz/SchemaDecoders.h"

namespace fuzz {

const std::vector<SchemaDecoder>& schemaDecoders() {
    static const std::vector<SchemaDecoder> all = [] {
        std::vector<SchemaDecoder> out;
        appendCoreDecoders1(out);
        appendCoreDecoders2(out);
        appendCommonDecoders1(out);
        appendCommonDecoders2(out);
        appendCommonDecoders3(out);
        appendCrossDecoders1(out);
        appendCrossDecoders2(out);
        appendEventDecoders1(out);
        appendEventDecoders2(out);
        return out;
    }();
    return all;
}

int schemaDecoders(const std::uint8_t* data, std::size_t size) {
    const auto& all = schemaDecoders();
    forEachRecord(data, size, [&](unsigned choice, std::span<const std::uint8_t> payload) {
        // The modulo keeps every choice in range: with 100 decoders, choice 205 runs index 5.
        all[choice % all.size()].check(payload);
    });
    return 0;
}

}  // namespace fuzz
