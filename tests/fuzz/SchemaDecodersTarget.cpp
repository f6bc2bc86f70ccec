#include "fuzz/SchemaDecoders.h"

namespace fuzz {

const std::vector<SchemaDecoder>& schemaDecoders() {
    static const std::vector<SchemaDecoder> all = [] {
        std::vector<SchemaDecoder> out;
        appendCoreDecoders(out);
        appendCommonDecoders(out);
        appendCrossDecoders(out);
        appendEventDecoders(out);
        return out;
    }();
    return all;
}

int schemaDecoders(const std::uint8_t* data, std::size_t size) {
    const auto& all = schemaDecoders();
    forEachRecord(data, size, [&](unsigned choice, std::span<const std::uint8_t> payload) {
        all[choice % all.size()].check(payload);
    });
    return 0;
}

}  // namespace fuzz
