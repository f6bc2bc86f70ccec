#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Names of the custom events the app shell sends when the app leaves and returns to the screen.
inline constexpr const char* kAppEnterBackgroundEvent = "APP_ENTER_BACKGROUND_EVENT";
inline constexpr const char* kAppEnterForegroundEvent = "APP_ENTER_FOREGROUND_EVENT";

enum class KeyCode { Back, Menu, Other };

// Custom events by name and keyboard keys, dispatched synchronously on the frame thread in priority order
// (lower first; equal priorities in the order added). A listener bound to a node is skipped while the node
// is not running and dropped when the node dies.
class EventDispatcher {
  public:
    using ListenerId = int;

    ListenerId addCustomEventListener(const std::string& name, std::function<void(const std::any&)> callback,
                                      int priority = 1, const std::shared_ptr<Node>& owner = nullptr);
    ListenerId addKeyboardListener(std::function<void(KeyCode)> callback,
                                   const std::shared_ptr<Node>& owner = nullptr, int priority = 1);
    void removeListener(ListenerId id);
    void removeAllListeners();

    void dispatchCustomEvent(const std::string& name, const std::any& data = {});
    void dispatchKey(KeyCode key);

    std::size_t listenerCount() const { return listeners_.size(); }

  private:
    struct Listener {
        ListenerId id = 0;
        std::string eventName;  // empty for keyboard listeners
        bool keyboard = false;
        int priority = 1;
        std::function<void(const std::any&)> custom;
        std::function<void(KeyCode)> key;
        std::weak_ptr<Node> owner;
        bool bound = false;
        bool removed = false;
    };
    std::vector<Listener> snapshot(bool keyboard, const std::string& name) const;
    void prune();

    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    int dispatchDepth_ = 0;
};

}  // namespace engine
