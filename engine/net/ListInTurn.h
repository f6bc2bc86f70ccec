#pragma once

// A message that ends in a list, decoded without the list: its elements are decoded one at a time from the
// payload as the handler reads them. A bag of ten thousand heroes is then never held twice, once decoded and
// once stored.

#include "engine/net/Codec.h"
#include "engine/net/Schema.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::net {

// Whether the last field of S is a list of E.
template <Schema S, class E>
constexpr bool endsInListOf() {
    std::size_t field = 0;
    bool list = false;
    detail::FieldFacts<S>::each([&]<class M>(M*) {
        list = ++field == detail::FieldFacts<S>::count && std::is_same_v<M, std::vector<E>>;
    });
    return list;
}

// The elements of a decoded payload's closing list, read once in order. Made by decodeInTurn, which has
// checked every element already: a read never fails. Good while the payload it reads is.
template <class E>
class ListInTurn {
  public:
    ListInTurn() = default;

    std::size_t size() const { return count_; }
    // Decodes the next element into `element` (its buffers are reused); false once every one is read.
    bool next(E& element) {
        if (read_ == count_) {
            return false;
        }
        detail::CodecError error;
        in_ = detail::readValue(in_, end_, element, error);
        ++read_;
        return true;
    }
    // What is left to read, as one list: for a handler that needs its elements by index.
    std::vector<E> rest() {
        std::vector<E> list;
        list.reserve(count_ - read_);
        E element;
        while (next(element)) {
            list.push_back(element);
        }
        return list;
    }

  private:
    template <Schema S, class Element>
    friend bool decodeInTurn(std::span<const std::uint8_t> payload, S& head, ListInTurn<Element>& items,
                             std::string& error);

    const std::uint8_t* in_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::size_t count_ = 0;
    std::size_t read_ = 0;
};

// Decodes the fields of `head` before its last, a list of E, which is left empty; `items` then reads the
// list's elements. Every element is decoded once here, into one reused element, so that a payload that
// does not decode is refused before the handler sees any of it (decodePayload's errors, `head` left empty).
template <Schema S, class E>
bool decodeInTurn(std::span<const std::uint8_t> payload, S& head, ListInTurn<E>& items, std::string& error) {
    static_assert(endsInListOf<S, E>(), "the message's last field is the list read in turn");
    detail::CodecError codecError;
    const std::uint8_t* in = payload.empty() ? &detail::kNoBytes : payload.data();
    const std::uint8_t* const end = in + payload.size();
    constexpr std::size_t last = detail::FieldFacts<S>::count - 1;
    std::size_t index = 0;
    std::size_t count = 0;
    std::string_view listName;
    forEachField(head, [&](std::string_view name, auto& member) {
        const std::size_t field = index++;
        if (in == nullptr) {
            return;
        }
        using M = std::remove_cvref_t<decltype(member)>;
        if (field == last) {
            listName = name;
            if constexpr (std::is_same_v<M, std::vector<E>>) {
                if (detail::bytesLeft(in, end) < 2) {
                    in = detail::failShortRead(codecError, 2, detail::bytesLeft(in, end));
                } else {
                    count = detail::loadScalar<std::uint16_t>(in);
                    in += 2;
                    if (count * detail::WireFacts<E>::size > detail::bytesLeft(in, end)) {
                        in = detail::failListCount(codecError, count, detail::bytesLeft(in, end));
                    }
                }
            }
        } else {
            in = detail::readValue(in, end, member, codecError);
        }
        if (in == nullptr) {
            codecError.enter(name);
        }
    });
    const std::uint8_t* const first = in;
    if (in != nullptr) {
        E element;
        for (std::size_t i = 0; i < count && in != nullptr; ++i) {
            in = detail::readValue(in, end, element, codecError);
            if (in == nullptr) {
                codecError.enterIndex(i);
                codecError.enter(listName);
            }
        }
    }
    if (!detail::finishDecode(in, end, head, codecError, error)) {
        return false;
    }
    items.in_ = first;
    items.end_ = end;
    items.count_ = count;
    items.read_ = 0;
    return true;
}

}  // namespace engine::net
