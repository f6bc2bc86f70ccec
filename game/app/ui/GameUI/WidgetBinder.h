#pragma once

#include "app/ui/GameUI/WidgetRef.h"
#include "engine/base/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

class GameUI;

// The one way a window looks up its layout's nodes: once, when it is built (and once per cell, over the
// cloned template), keeping typed handles for everything later code touches.
//
// `need` is for nodes the code relies on. A missing node, or one of another type, is logged as
// "<Window>: <layout> has no <name> (<type>)", recorded on the window (`GameUI::bindMisses`, which the
// open-every-window test reads) and replaced by an inert stand-in of the asked type, so that code never
// checks for null. Stand-ins sit in a hidden holder under the window: no touch reaches them, and their
// actions still run (a close animation on a stand-in panel still closes the window). `maybe` is for nodes a
// layout may lack: null when absent, quietly. `onClick` needs a widget and binds a click handler to it (press
// zoom, the click sound at the touch end).
//
// Names: "Name" a direct child of the root, "//Name" at any depth (the root itself included: layouts name
// their root panels), and paths joining steps with "/" ("Panel_a//Text_b"); a scroll view's content counts
// as its own children.
class WidgetBinder {
  public:
    // `layout` names what is bound in the miss lines: the layout file, or "<file> cell" for a cell.
    // `loaded` is false for the empty panel that stands in for a layout that could not be loaded.
    WidgetBinder(GameUI& window, engine::Node& root, std::string layout, bool loaded = true);

    engine::Node& root() const { return *root_; }
    const std::string& layout() const { return layout_; }
    // Whether the root is the layout itself; a window that cannot work without it can give up.
    bool loaded() const { return loaded_; }

    // Never null.
    template <class T>
    T* need(std::string_view name) {
        engine::Node* found = lookup(name);
        if (T* typed = dynamic_cast<T*>(found)) {
            return typed;
        }
        auto standIn = std::make_shared<T>();
        T* kept = standIn.get();
        recordMiss(name, found, std::move(standIn));
        return kept;
    }

    // `need` for a `Widgets` member: a reference, so the member cannot be null.
    template <class T>
    T& ref(std::string_view name) {
        return *need<T>(name);
    }

    // Null when the layout has no such node; a node of another type is still a miss.
    template <class T>
    T* maybe(std::string_view name) {
        engine::Node* found = lookup(name);
        if (found == nullptr) {
            return nullptr;
        }
        if (T* typed = dynamic_cast<T*>(found)) {
            return typed;
        }
        recordMiss(name, found, std::make_shared<T>());
        return nullptr;
    }

    // `maybe` for a member: no handle when the layout has no such node.
    template <class T>
    std::optional<WidgetRef<T>> maybeRef(std::string_view name) {
        if (T* found = maybe<T>(name)) {
            return WidgetRef<T>(*found);
        }
        return std::nullopt;
    }

    // Never null.
    template <class T = engine::ui::Widget>
    requires std::is_base_of_v<engine::ui::Widget, T> T* onClick(std::string_view name,
                                                                 std::function<void()> fn) {
        T* widget = need<T>(name);
        bindClick(*widget, std::move(fn));
        return widget;
    }

    template <class T = engine::ui::Widget>
    requires std::is_base_of_v<engine::ui::Widget, T> T& onClickRef(std::string_view name,
                                                                    std::function<void()> fn) {
        return *onClick<T>(name, std::move(fn));
    }

  private:
    engine::Node* lookup(std::string_view name) const;
    void recordMiss(std::string_view name, const engine::Node* found, engine::Node::Ptr standIn);
    static void bindClick(engine::ui::Widget& widget, std::function<void()> fn);

    GameUI* window_;
    engine::Node* root_;
    std::string layout_;
    bool loaded_;
};
