/*
 * Turns field metadata into readable type names: fieldTypeText puts "list of " before a list's
 * element type and asks wireTypeName for the rest, except that a record goes by its schema's name.
 */
#include "engine/net/Schema.h"

namespace engine::net {

std::string_view wireTypeName(WireType type) {
    switch (type) {
        case WireType::UInt8:
            return "UINT8";
        case WireType::UInt16:
            return "UINT16";
        case WireType::UInt32:
            return "UINT32";
        case WireType::Int8:
            return "INT8";
        case WireType::Int16:
            return "INT16";
        case WireType::Int32:
            return "INT32";
        case WireType::Bool:
            return "BOOL";
        case WireType::Float:
            return "FLOAT";
        case WireType::Double:
            return "DOUBLE";
        case WireType::String:
            return "STRING";
        case WireType::Record:
            return "RECORD";
    }
    // The switch has no default, so compiler warnings can point out an enumerator without a case.
    return "?";
}

std::string fieldTypeText(const FieldInfo& field) {
    std::string text = field.list ? "list of " : "";
    text += field.type == WireType::Record ? field.recordName : wireTypeName(field.type);
    return text;
}

}  // namespace engine::net
