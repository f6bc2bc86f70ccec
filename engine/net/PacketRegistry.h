#pragma once

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/ListInTurn.h"
#include "engine/net/Schema.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine::net {

namespace detail {

// Cuts every list of `value` (and of the records in it) to its first `most` elements.
template <class T>
void cutLists(T& value, std::size_t most, std::string_view schema) {
    forEachField(value, [&](std::string_view name, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        if constexpr (IsVector<M>::value) {
            if (member.size() > most) {
                log::error("{}: {} has {} rows; the first {} are taken", schema, name, member.size(), most);
                member.erase(member.begin() + static_cast<std::ptrdiff_t>(most), member.end());
            }
            if constexpr (Schema<typename IsVector<M>::Element>) {
                for (auto& element : member) {
                    cutLists(element, most, schema);
                }
            }
        } else if constexpr (Schema<M>) {
            cutLists(member, most, schema);
        }
    });
}

}  // namespace detail

// Message type id -> {schema, handler}. The connection layer's script-side registry is a thin layer over
// this; the devserver keeps one of its own for the messages it receives.
class PacketRegistry {
  public:
    enum class Outcome { Handled, HandlerFailed, UnknownId, Malformed };

    // What a handler gets of a long list. A handler keeps what a window shows of a list and the totals it
    // needs: it gets the first kMostRows of a longer one (a line says what was cut), and what it keeps stays
    // bounded however long the lists a server sends. A list of what the player owns goes whole.
    enum class Lists { Cut, Whole };
    // Four times the rows a window shows, so that a place in a ranking of some thousands is still found.
    static constexpr std::size_t kMostRows = 4096;

    // Binds `typeId` to the schema S and `handler`; a second registration for the id replaces the first.
    // An empty handler is a programming error and throws.
    template <Schema S>
    void regist(std::uint16_t typeId, std::function<void(const S&)> handler, Lists lists = Lists::Cut);

    // Binds `typeId` to S, whose last field is a list of E that the handler reads in turn (ListInTurn.h):
    // for a list of what the player owns, which goes whole, so that it is not held decoded beside what
    // the handler stores of it. The handler's S has that list empty.
    template <Schema S, class E>
    void registInTurn(std::uint16_t typeId, std::function<void(const S&, ListInTurn<E>&)> handler);

    void unregist(std::uint16_t typeId);
    void clear();
    bool contains(std::uint16_t typeId) const;
    std::size_t size() const { return bindings_.size(); }
    // The schema bound to the id, or null.
    const SchemaInfo* schemaOf(std::uint16_t typeId) const;

    // Decodes `payload` by the id's schema and calls its handler. An unknown id or a malformed payload is
    // logged and dropped; a handler that throws goes to the crash handler.
    Outcome dispatch(std::uint16_t typeId, std::span<const std::uint8_t> payload) const;

    // The largest payload decoded into a route's kept message. A decoded message takes up to some sixteen
    // times its payload (an empty string of two bytes is a string object), and every route keeps one: at
    // this bound all of them together stay some tens of megabytes, where the largest frames would take
    // gigabytes.
    static constexpr std::size_t kReusedPayload = 4096;

  private:
    class Binding {
      public:
        virtual ~Binding() = default;
        virtual const SchemaInfo& schema() const = 0;
        // False with `error` set when the payload does not decode; otherwise the handler ran and
        // `handlerFailed` says whether it threw.
        virtual bool decodeAndHandle(std::span<const std::uint8_t> payload, std::string& error,
                                     bool& handlerFailed) const = 0;
    };

    template <Schema S>
    class TypedBinding final : public Binding {
      public:
        TypedBinding(std::function<void(const S&)> handler, Lists lists)
            : handler_(std::move(handler)), lists_(lists) {}
        const SchemaInfo& schema() const override { return schemaInfo<S>(); }
        bool decodeAndHandle(std::span<const std::uint8_t> payload, std::string& error,
                             bool& handlerFailed) const override {
            if (inUse_ || payload.size() > kReusedPayload) {
                // The handler dispatched its own id again while it runs: its message must stay as it is. Or
                // the message is large: its buffers go with it rather than stay with the route for good.
                S message;
                if (!decode(payload, &message, error)) {
                    return false;
                }
                handlerFailed = !engine::guardedCall("net message handler", [&] { handler_(message); });
                return true;
            }
            if (!decode(payload, &scratch_, error)) {
                return false;
            }
            inUse_ = true;
            handlerFailed = !engine::guardedCall("net message handler", [&] { handler_(scratch_); });
            inUse_ = false;
            return true;
        }

      private:
        // Through the schema's registered codec, found on first use (see ErasedCodec.h).
        bool decode(std::span<const std::uint8_t> payload, S* into, std::string& error) const {
            if (codec_ == nullptr) {
                codec_ = findErasedCodec(typeid(S));
                if (codec_ == nullptr) {
                    error = missingCodecError(schemaName<S>());
                    return false;
                }
            }
            if (!codec_->decode(payload, into, error)) {
                return false;
            }
            if (lists_ == Lists::Cut) {
                detail::cutLists(*into, kMostRows, schemaName<S>());
            }
            return true;
        }

        std::function<void(const S&)> handler_;
        Lists lists_;
        // Decoded into again for every frame up to kReusedPayload, so that its strings and lists keep their
        // buffers.
        mutable S scratch_;
        mutable bool inUse_ = false;
        mutable const ErasedCodec* codec_ = nullptr;
    };

    template <Schema S, class E>
    class InTurnBinding final : public Binding {
      public:
        explicit InTurnBinding(std::function<void(const S&, ListInTurn<E>&)> handler)
            : handler_(std::move(handler)) {}
        const SchemaInfo& schema() const override { return schemaInfo<S>(); }
        bool decodeAndHandle(std::span<const std::uint8_t> payload, std::string& error,
                             bool& handlerFailed) const override {
            S head;
            ListInTurn<E> items;
            if (!decodeInTurn(payload, head, items, error)) {
                return false;
            }
            handlerFailed = !engine::guardedCall("net message handler", [&] { handler_(head, items); });
            return true;
        }

      private:
        std::function<void(const S&, ListInTurn<E>&)> handler_;
    };

    static void throwMissingHandler(std::uint16_t typeId);

    // Shared so that a handler which re-registers its own id while it runs keeps itself alive.
    std::unordered_map<std::uint16_t, std::shared_ptr<const Binding>> bindings_;
};

template <Schema S>
void PacketRegistry::regist(std::uint16_t typeId, std::function<void(const S&)> handler, Lists lists) {
    if (!handler) {
        throwMissingHandler(typeId);
    }
    bindings_[typeId] = std::make_shared<TypedBinding<S>>(std::move(handler), lists);
}

template <Schema S, class E>
void PacketRegistry::registInTurn(std::uint16_t typeId,
                                  std::function<void(const S&, ListInTurn<E>&)> handler) {
    if (!handler) {
        throwMissingHandler(typeId);
    }
    bindings_[typeId] = std::make_shared<InTurnBinding<S, E>>(std::move(handler));
}

}  // namespace engine::net
