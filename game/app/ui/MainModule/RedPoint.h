#pragma once

// The red-point registry: the small red dots on the buttons of the main city screen and the start bar. A
// screen binds each dot widget to one or more red-point keys; any module lights or clears a key with
// `EVT::UI_RED_POINT_OPEN` / `EVT::UI_RED_POINT_CLOSE` (first argument the key, an int or an WindowId),
// without knowing which widgets show it. A widget is visible while at least one of its keys is lit.
//
// A key has state only per bound widget: a key reported while nothing is bound to it is not remembered, so
// features report again after the screens have bound their widgets. Leaving the main scene empties the
// registry.

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MainModule/MainModule.h"

#include "engine/base/Node.h"

#include <map>
#include <type_traits>
#include <vector>

namespace RedPoint {

// Binds the widget to the keys; each given key starts unlit for it (also when it was bound and lit). The
// widget's visibility is left as the screen set it. A null widget is ignored.
void registRedPoint(engine::Node* widget, const std::vector<Key>& keys);
constexpr Key toKey(Key plain) {
    return plain;
}
constexpr Key toKey(WindowId window) {
    return key(window);
}
// The keys given one by one: numbers or window ids.
template <class First, class... More>
requires(!std::is_convertible_v<First, const std::vector<Key>&>) void registRedPoint(engine::Node* widget,
                                                                                     First first,
                                                                                     More... more) {
    registRedPoint(widget, std::vector<Key>{toKey(first), toKey(more)...});
}

// Lights / clears the key on every widget bound to it and redraws them.
void showRedPoint(Key key);
void hideRedPoint(Key key);
// The live widgets bound to the key, in binding order; empty when none.
std::vector<engine::Node*> getRedPointWidget(Key key);
// Visible exactly when at least one flag is lit; a null widget is ignored.
void updateRedPointStatu(engine::Node* widget, const std::map<Key, bool>& flags);
// Forgets every binding (the main scene is being left).
void unAllRegistRegPont();

// Registers the two event listeners (once for the run) and the reset at the main scene's exit.
void onModuleLoad();

}  // namespace RedPoint
