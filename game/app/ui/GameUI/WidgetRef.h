#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

// A bound widget: made only from a widget the binder found (or its stand-in), so never null. It reads like
// the pointer it replaces (`->`, and it passes where a `T*` is taken), but it cannot be default-made, made
// from a pointer, or tested for null: such a check does not compile. Unlike a reference member it sits in
// arrays and maps, and a struct of them can still be assigned.
template <class T>
class WidgetRef {
  public:
    // Implicit: `binder.ref<T>(name)` and a `T&` fill a member directly.
    WidgetRef(T& widget) : widget_(&widget) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> WidgetRef(const WidgetRef<U>& other)  // NOLINT
        : widget_(other.get()) {}

    T* operator->() const { return widget_; }
    T& operator*() const { return *widget_; }
    T* get() const { return widget_; }
    operator T*() const { return widget_; }   // NOLINT(google-explicit-constructor)
    operator T&() const { return *widget_; }  // NOLINT(google-explicit-constructor)

    explicit operator bool() const = delete;
    friend bool operator==(const WidgetRef&, std::nullptr_t) = delete;
    friend bool operator==(std::nullptr_t, const WidgetRef&) = delete;
    friend bool operator==(const WidgetRef& a, const WidgetRef& b) { return a.widget_ == b.widget_; }

  private:
    T* widget_;
};

// A widget that is not bound from a layout: one this code makes at run time and may replace (a figure
// dressed anew, an effect added on first showing), one found in a tree it made (an armature's bone), or one a
// caller hands in. Like a bound one it is held by a handle, made from the node; the handle sees the node
// without owning it: the tree it sits in does. So it may be empty until made, and once the node has gone
// (taken from its parent, its window closed) it reads empty instead of pointing at freed memory; unlike a
// WidgetRef it is checked before use. A part struct names such members with it, so that a raw pointer there
// always means a widget that should have been bound.
template <class T>
class MadeWidget {
  public:
    MadeWidget() = default;
    MadeWidget(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    // Implicit: the node a `create()` made fills a member directly.
    template <class U>
    requires std::is_convertible_v<U*, T*> MadeWidget(const std::shared_ptr<U>& node)  // NOLINT
        : node_(node) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> MadeWidget(const MadeWidget<U>& other)  // NOLINT
        : node_(other.lock()) {}
    // Implicit too: a node a lookup or a caller hands over (none for null). Every node lives in a shared
    // pointer, which the handle joins, so it keeps no pointer of its own.
    template <class U>
    requires std::is_convertible_v<U*, T*> MadeWidget(U* node)  // NOLINT(google-explicit-constructor)
        : node_(node == nullptr ? std::shared_ptr<T>() : std::shared_ptr<T>(node->sharedPtr(), node)) {}

    // And a bound widget a caller hands in.
    template <class U>
    requires std::is_convertible_v<U*, T*> MadeWidget(const WidgetRef<U>& bound)  // NOLINT
        : MadeWidget(bound.get()) {}

    // The node, or null before it was made and once it has gone: a caller that hands it on as a pointer says
    // so with `get()`, so that a null never passes unseen.
    T* get() const { return node_.lock().get(); }
    std::shared_ptr<T> lock() const { return node_.lock(); }
    // Keeps the node alive through the call, even one that takes it from its tree. Through an empty handle
    // it throws, which the callback's guard reports, instead of reading freed or null memory.
    std::shared_ptr<T> operator->() const { return present(); }
    T& operator*() const { return *present(); }
    explicit operator bool() const { return !node_.expired(); }
    friend bool operator==(const MadeWidget& made, std::nullptr_t) { return !made; }
    friend bool operator==(const MadeWidget& a, const MadeWidget& b) { return a.get() == b.get(); }
    template <class U>
    requires std::is_convertible_v<U*, const T*>
    friend bool operator==(const MadeWidget& made, U* node) { return made.get() == node; }

  private:
    std::shared_ptr<T> present() const {
        std::shared_ptr<T> node = node_.lock();
        if (node == nullptr) {
            throw std::logic_error("a made widget was used before it was made or after it had gone");
        }
        return node;
    }

    std::weak_ptr<T> node_;
};

// An array of bound parts (a cell's reward slots, say): element i is `make(i)`, made in index order. The
// parts hold handles, so the array cannot be default-made and filled later.
template <class T, std::size_t N, class Make>
std::array<T, N> partsOf(Make&& make) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<T, N>{T(make(I))...};
    }
    (std::make_index_sequence<N>{});
}

// An array member of a `Widgets`: element i is `bind(i)`, bound in index order.
template <class T, std::size_t N, class Bind>
std::array<WidgetRef<T>, N> refsOf(Bind&& bind) {
    return partsOf<WidgetRef<T>, N>(std::forward<Bind>(bind));
}
