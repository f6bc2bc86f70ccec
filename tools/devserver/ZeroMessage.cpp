/*
 * Builds a message payload of zeros by looking a schema up by name and walking its fields in
 * order, going into nested records by the same walk. Bytes are appended to the caller's buffer,
 * which is not cleared first and keeps what was already added when the walk fails.
 */
#include "devserver/ZeroMessage.h"

#include "app/public/PacketCatalogue.h"

#include "engine/base/Log.h"
#include "engine/net/Schema.h"

namespace devserver {
namespace {

using engine::net::WireType;

// Strings and records have no fixed width; appendRecord handles both before it asks for a size.
std::size_t scalarSize(WireType type) {
    switch (type) {
        case WireType::UInt8:
        case WireType::Int8:
        case WireType::Bool:
            return 1;
        case WireType::UInt16:
        case WireType::Int16:
            return 2;
        case WireType::UInt32:
        case WireType::Int32:
        case WireType::Float:
            return 4;
        case WireType::Double:
            return 8;
        case WireType::String:
        case WireType::Record:
            return 0;
    }
    return 0;
}

bool appendRecord(const engine::net::SchemaInfo& schema, std::vector<std::uint8_t>& out, int depth) {
    // Stops a schema that nests itself from recursing without end: the outermost record is depth
    // 0, and depth 33 is refused.
    if (depth > 32) {
        engine::log::error("devserver: schema {} nests too deep for a zero message", schema.name);
        return false;
    }
    for (const auto& field : schema.fields) {
        // A list or a string is a u16 zero count; a scalar its zero bytes.
        if (field.list || field.type == WireType::String) {
            // This comes before the record case, so a list of records adds just its count and its
            // record schema is never looked up. Fields of UInt8, String and Int32 give 1 + 2 + 4 =
            // 7 bytes.
            out.insert(out.end(), 2, 0);
            continue;
        }
        if (field.type != WireType::Record) {
            out.insert(out.end(), scalarSize(field.type), 0);
            continue;
        }
        const engine::net::SchemaInfo* nested = findSchema(field.recordName);
        if (nested == nullptr) {
            engine::log::error("devserver: schema {} nests {}, which the catalogue lacks", schema.name,
                               field.recordName);
            return false;
        }
        if (!appendRecord(*nested, out, depth + 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool zeroPayload(std::string_view schema, std::vector<std::uint8_t>& out) {
    const engine::net::SchemaInfo* info = findSchema(schema);
    if (info == nullptr) {
        engine::log::error("devserver: schema {} is not in the catalogue", schema);
        return false;
    }
    return appendRecord(*info, out, 0);
}

}  // namespace devserver
