#pragma once

// Messages of a schema at the edges of their values, as the boundary sweeps send them: every value zero,
// lists with one element, strings empty; one integer field at 0, -1, the signed maximum or the signed
// minimum, or one list holding as many zero elements as one frame holds.

#include "app/public/PacketCatalogue.h"

#include "engine/net/Codec.h"
#include "engine/net/Schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace edges {

using engine::net::FieldInfo;
using engine::net::SchemaInfo;
using engine::net::WireType;

// The values each integer field takes, as the bits of a field of `bytes` bytes.
enum class Edge { Zero, MinusOne, SignedMax, SignedMin };
struct EdgeName {
    Edge edge;
    const char* name;
};
inline constexpr EdgeName kEdges[] = {
    {Edge::Zero, "0"}, {Edge::MinusOne, "-1"}, {Edge::SignedMax, "max"}, {Edge::SignedMin, "min"}};

inline std::uint64_t bitsOf(Edge edge, std::size_t bytes) {
    const unsigned width = static_cast<unsigned>(bytes * 8);
    const std::uint64_t all = width == 64 ? ~0ull : (1ull << width) - 1;
    switch (edge) {
        case Edge::Zero:
            return 0;
        case Edge::MinusOne:
            return all;
        case Edge::SignedMax:
            return all >> 1;
        case Edge::SignedMin:
            return 1ull << (width - 1);
    }
    return 0;
}

inline std::size_t integerBytes(WireType type) {
    switch (type) {
        case WireType::UInt8:
        case WireType::Int8:
            return 1;
        case WireType::UInt16:
        case WireType::Int16:
            return 2;
        case WireType::UInt32:
        case WireType::Int32:
            return 4;
        default:
            return 0;
    }
}

// The longest list a frame holds: the wire's count is 16 bits, and the frame has its length limit.
inline constexpr std::size_t kMostElements = std::numeric_limits<std::uint16_t>::max();
inline constexpr std::size_t kMostPayload = engine::net::kMaxFrameLength - 2;

// One message of a schema: one integer field (by its place among the integers, depth first) at the edge, or
// one list (by its place among the lists) holding as many zero elements as fit.
class PayloadWriter {
  public:
    struct Plan {
        int integer = -1;
        Edge edge = Edge::Zero;
        int list = -1;
    };
    explicit PayloadWriter(Plan plan) : plan_(plan) {}

    std::vector<std::uint8_t> write(const SchemaInfo& schema) {
        record(schema, out_, false);
        return std::move(out_);
    }
    // The integer fields and the lists met, with their paths ("retlist[].step").
    std::vector<std::string> integers;
    std::vector<std::string> lists;

  private:
    void record(const SchemaInfo& schema, std::vector<std::uint8_t>& out, bool empty,
                const std::string& at = "") {
        for (const FieldInfo& field : schema.fields) {
            const std::string path =
                at.empty() ? std::string(field.name) : at + "." + std::string(field.name);
            if (!field.list) {
                value(field, out, empty, path);
                continue;
            }
            if (empty) {
                put(out, 0, 2);
                continue;
            }
            const int index = static_cast<int>(lists.size());
            lists.push_back(path);
            if (index == plan_.list) {
                // Zero elements with empty lists, as many as the frame holds beside what is written already.
                std::vector<std::uint8_t> element;
                value(field, element, true, path);
                const std::size_t room = kMostPayload - std::min(kMostPayload, out_.size() + out.size() + 64);
                const std::size_t count =
                    std::min(kMostElements, element.empty() ? kMostElements : room / element.size());
                put(out, count, 2);
                for (std::size_t i = 0; i < count; ++i) {
                    out.insert(out.end(), element.begin(), element.end());
                }
                continue;
            }
            put(out, 1, 2);
            value(field, out, false, path + "[]");
        }
    }

    void value(const FieldInfo& field, std::vector<std::uint8_t>& out, bool empty, const std::string& path) {
        if (field.type == WireType::Record) {
            const SchemaInfo* nested = findSchema(field.recordName);
            if (nested == nullptr) {
                ADD_FAILURE() << "no schema " << field.recordName;
                return;
            }
            record(*nested, out, empty, path);
            return;
        }
        if (const std::size_t bytes = integerBytes(field.type)) {
            std::uint64_t bits = 0;
            if (!empty) {
                if (static_cast<int>(integers.size()) == plan_.integer) {
                    bits = bitsOf(plan_.edge, bytes);
                }
                integers.push_back(path);
            }
            put(out, bits, bytes);
            return;
        }
        switch (field.type) {
            case WireType::Bool:
                put(out, 0, 1);
                break;
            case WireType::Float:
                put(out, 0, 4);
                break;
            case WireType::Double:
                put(out, 0, 8);
                break;
            default:
                put(out, 0, 2);  // an empty string
                break;
        }
    }

    static void put(std::vector<std::uint8_t>& out, std::uint64_t bits, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }

    Plan plan_;
    std::vector<std::uint8_t> out_;
};

}  // namespace edges
