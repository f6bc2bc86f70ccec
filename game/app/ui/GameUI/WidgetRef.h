#pragma once

#include <array>
#include <cstddef>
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
// dressed anew, an effect added on first showing), or one a caller hands in. It may be null until made, so
// unlike a WidgetRef it is checked before use; a part struct names such members with it, so that a raw
// pointer there always means a widget that should have been bound.
template <class T>
using MadeWidget = T*;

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
