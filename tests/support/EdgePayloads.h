#pragma once

// Messages of a schema at the edges of their values, as the boundary sweeps send them: every value zero,
// lists with one element, strings empty; one integer field at 0, -1, the signed maximum or the signed
// minimum, or one list (or every list, each with its share) holding as many elements as one frame holds, of
// zeros, of ones or counting up.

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

// One message of a schema: every value zero, lists with one element, strings empty; one integer field (by
// its place among the integers, depth first) at the edge, or one list (by its place among the lists) holding
// as many zero elements as fit, or every list with its share of the frame.
class PayloadWriter {
  public:
    // What the message holds: zeros; or every integer at one (ids that the tables have, kinds that open
    // windows); or that, with the long lists' elements counting up from one (each a row of its own, where a
    // pool keys its rows by id).
    enum class Fill { Zeros, Ones, Counting };
    static constexpr int kEveryList = -2;
    struct Plan {
        int integer = -1;
        Edge edge = Edge::Zero;
        // A list's place, or kEveryList: each list (not those inside the long lists' elements) takes its
        // share of the frame, of `shares`.
        int list = -1;
        std::size_t shares = 1;
        Fill fill = Fill::Zeros;
        // Error codes at 0 whatever the fill: a reply that answers as granted.
        bool granted = false;
    };
    explicit PayloadWriter(Plan plan) : plan_(plan) {}

    std::vector<std::uint8_t> write(const SchemaInfo& schema) {
        fillBits_ = plan_.fill == Fill::Zeros ? 0 : 1;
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
            // An element of a long list is written tens of thousands of times and names nothing.
            const std::string path = empty        ? std::string()
                                     : at.empty() ? std::string(field.name)
                                                  : at + "." + std::string(field.name);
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
            if (index == plan_.list || plan_.list == kEveryList) {
                // Elements with empty lists, as many as the frame holds beside what is written already.
                std::vector<std::uint8_t> element;
                value(field, element, true, path);
                const std::size_t room =
                    std::min(kMostPayload / plan_.shares,
                             kMostPayload - std::min(kMostPayload, out_.size() + out.size() + 64));
                if (plan_.fill == Fill::Counting) {
                    // Elements differ in their strings' lengths: as many as fit, the count written after.
                    const std::size_t countAt = out.size();
                    put(out, 0, 2);
                    std::size_t count = 0;
                    for (; count < kMostElements; ++count) {
                        element.clear();
                        fillBits_ = count + 1;
                        value(field, element, true, path);
                        if (out.size() - countAt + element.size() > room) {
                            break;
                        }
                        out.insert(out.end(), element.begin(), element.end());
                    }
                    out[countAt] = static_cast<std::uint8_t>(count);
                    out[countAt + 1] = static_cast<std::uint8_t>(count >> 8);
                    fillBits_ = 1;
                    continue;
                }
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
            std::uint64_t bits = fillBits_ & (bytes == 8 ? ~0ull : (1ull << (bytes * 8)) - 1);
            if (plan_.granted &&
                (field.name == "errorcode" || field.name == "errcode" || field.name == "ErrorCode")) {
                bits = 0;
            }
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
                if (plan_.fill == Fill::Counting && fillBits_ > 1) {
                    // A counted element's strings hold its number, so that uuids differ too.
                    const std::string text = std::to_string(fillBits_);
                    put(out, text.size(), 2);
                    out.insert(out.end(), text.begin(), text.end());
                } else {
                    put(out, 0, 2);  // an empty string
                }
                break;
        }
    }

    static void put(std::vector<std::uint8_t>& out, std::uint64_t bits, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }

    Plan plan_;
    std::uint64_t fillBits_ = 0;
    std::vector<std::uint8_t> out_;
};

}  // namespace edges
