/*
 * Keeps one table for the whole program from a message's C++ type to its decode and encode
 * functions, which the templates of the header search on each call. A type has to be registered
 * before it is first sent or decoded: a lookup that finds nothing ends in an error, it does not
 * wait.
 */
#include "engine/net/ErasedCodec.h"

#include "engine/base/Log.h"
#include "engine/net/Codec.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

namespace engine::net {

namespace {

// Built on first use: the protocol library registers while it loads, before any other static object of the
// program could ask.
std::unordered_map<std::type_index, ErasedCodec>& codecs() {
    static std::unordered_map<std::type_index, ErasedCodec> table;
    return table;
}

}  // namespace

const ErasedCodec* findErasedCodec(const std::type_info& type) {
    const auto found = codecs().find(std::type_index(type));
    // The pointer stays good while more codecs are added, since an unordered_map that rehashes
    // does not move its elements.
    return found == codecs().end() ? nullptr : &found->second;
}

void addErasedCodec(const std::type_info& type, const ErasedCodec& codec) {
    codecs().emplace(std::type_index(type), codec);
}

std::string missingCodecError(std::string_view schema) {
    return fmt::format("schema {} has no registered codec (its module's schema list must name it)", schema);
}

bool payloadOfFrame(const FrameBuffer& frame, std::string_view schema, std::vector<std::uint8_t>& out,
                    std::string& error) {
    if (frame.size() < kFrameHeaderBytes) {
        error = fmt::format("schema {}: the message does not encode", schema);
        return false;
    }
    // A frame of exactly kFrameHeaderBytes passes and gives an empty payload; whatever `out` held
    // is replaced.
    out.assign(frame.begin() + static_cast<std::ptrdiff_t>(kFrameHeaderBytes), frame.end());
    return true;
}

void logMissingCodec(std::string_view schema, std::uint16_t typeId) {
    log::error("net: message {} not sent: {}", typeId, missingCodecError(schema));
}

}  // namespace engine::net
