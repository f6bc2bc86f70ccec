#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A function waiting for a message. Copies share one identity: the waits hold a function at most once per
// message id, and registering the same one again only replaces its persistence flag.
class MsgWaitFunc {
  public:
    MsgWaitFunc() = default;
    template <class F>
    requires std::is_invocable_v<F&> &&
        (!std::is_same_v<std::decay_t<F>, MsgWaitFunc>)MsgWaitFunc(F&& function)
        : impl_(std::make_shared<const std::function<void()>>(std::forward<F>(function))) {
        if (!*impl_) {
            impl_.reset();
        }
    }

    explicit operator bool() const { return impl_ != nullptr; }
    bool operator==(const MsgWaitFunc& other) const { return impl_ == other.impl_; }
    void operator()() const { (*impl_)(); }

  private:
    std::shared_ptr<const std::function<void()>> impl_;
};

// Reply waits: run a function on the frame after a message arrives,
// once its own handler has stored what it carried. The connection callback reports arrivals with onMessage;
// the scene's frame update drains them with heartbeat. Nothing is caught: a failing function stops the
// drain, and that id's one-shot waits stay.
namespace AsynMsgCall {

// False, adding nothing, when the id (0) or the function is missing.
bool waitMsg(int messageId, const MsgWaitFunc& function, bool persistent = true);
void onMessage(int messageId);
void heartbeat(double elapsed = 0);
// Runs every function waiting for the id, then drops those of them that were one-shot. A wait added for this
// id while it runs waits for the next arrival.
void invoke(int messageId);
void removeMsg(int messageId);
void clear();

std::size_t waitCount(int messageId);
std::size_t pendingArrivals();

}  // namespace AsynMsgCall
