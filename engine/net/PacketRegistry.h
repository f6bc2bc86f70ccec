#pragma once

#include "engine/base/Crash.h"
#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/Schema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace engine::net {

// Message type id -> {schema, handler}. The connection layer's script-side registry is a thin layer over
// this; the devserver keeps one of its own for the messages it receives.
class PacketRegistry {
  public:
    enum class Outcome { Handled, HandlerFailed, UnknownId, Malformed };

    // Binds `typeId` to the schema S and `handler`; a second registration for the id replaces the first.
    // An empty handler is a programming error and throws.
    template <Schema S>
    void regist(std::uint16_t typeId, std::function<void(const S&)> handler);

    void unregist(std::uint16_t typeId);
    void clear();
    bool contains(std::uint16_t typeId) const;
    std::size_t size() const { return bindings_.size(); }
    // The schema bound to the id, or null.
    const SchemaInfo* schemaOf(std::uint16_t typeId) const;

    // Decodes `payload` by the id's schema and calls its handler. An unknown id or a malformed payload is
    // logged and dropped; a handler that throws goes to the crash handler.
    Outcome dispatch(std::uint16_t typeId, std::span<const std::uint8_t> payload) const;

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
        explicit TypedBinding(std::function<void(const S&)> handler) : handler_(std::move(handler)) {}
        const SchemaInfo& schema() const override { return schemaInfo<S>(); }
        bool decodeAndHandle(std::span<const std::uint8_t> payload, std::string& error,
                             bool& handlerFailed) const override {
            if (inUse_) {
                // The handler dispatched its own id again while it runs: its message must stay as it is.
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
            return codec_->decode(payload, into, error);
        }

        std::function<void(const S&)> handler_;
        // Decoded into again for every frame, so that its strings and lists keep their buffers.
        mutable S scratch_;
        mutable bool inUse_ = false;
        mutable const ErasedCodec* codec_ = nullptr;
    };

    static void throwMissingHandler(std::uint16_t typeId);

    // Shared so that a handler which re-registers its own id while it runs keeps itself alive.
    std::unordered_map<std::uint16_t, std::shared_ptr<const Binding>> bindings_;
};

template <Schema S>
void PacketRegistry::regist(std::uint16_t typeId, std::function<void(const S&)> handler) {
    if (!handler) {
        throwMissingHandler(typeId);
    }
    bindings_[typeId] = std::make_shared<TypedBinding<S>>(std::move(handler));
}

}  // namespace engine::net
