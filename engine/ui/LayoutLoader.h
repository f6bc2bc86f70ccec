#pragma once

#include "engine/base/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Layout files: the JSON stand-ins for the layout editor's ".csb" files. A layout asked for as "ui/a.csb"
// (or "ui/a", or "ui/a.json") is read from "ui/a.json" through the search paths. The file holds one node
// object, either at the top level or under "root":
//
//   { "type": "Layout", "name": "Panel_Root", "size": [640, 960], "children": [ ... ] }
//
// Every field is optional. Common to all nodes:
//   "type"      Node, Layout (alias Panel), Widget, Button, ImageView (Image), Text (Label), TextAtlas
//               (LabelAtlas), TextBMFont (LabelBMFont), TextField, EditBox, RichText, CheckBox, LoadingBar
//               (ProgressBar), Slider, ScrollView, ListView, PageView, TableView, Sprite, ClippingNode, and
//               ProjectNode (another layout, "file", placed here with this node's fields on top). An unknown
//               type becomes a Layout and is logged. Default: Node.
//   "name", "tag", "size" [w, h], "position" [x, y], "anchor" [x, y], "scale" (n or [x, y]), "rotation",
//   "opacity" (0-255), "color" ("#RRGGBB" or [r, g, b]), "visible", "zOrder", "children" [ ... ]
// Widgets: "touchEnabled", "enabled", "bright", "swallowTouches", "ignoreSize" (true: take the picture's or
//   the text's own size). Pictures and buttons that get a "size" keep it unless "ignoreSize" is true.
// Texts (Text, TextBMFont, TextField, EditBox, Button title): "text", "fontSize", "fontName", "textColor"
//   ("#RRGGBB", [r, g, b] or [r, g, b, a]), "outline" { "color": ..., "size": n }, "textAreaSize" [w, h],
//   "hAlign" (left, center, right), "vAlign" (top, center, bottom).
// Pictures (ImageView, Button, Sprite, LoadingBar, CheckBox): "texture", "plist" (true: the texture is a
//   sprite frame name), "scale9", "capInsets" [x, y, w, h]; Button: "pressedTexture", "disabledTexture",
//   "title", "titleFontSize", "titleColor", "pressedAction"; CheckBox: "crossTexture", "selected";
//   LoadingBar: "percent", "barDirection" (left, right); Slider: "percent".
// Panels: "clipping", "backgroundColor", "backgroundOpacity", "backgroundImage", "layoutType" (absolute,
//   vertical, horizontal, relative).
// Scroll views, lists, pages, tables: "direction" (vertical, horizontal, both, none), "innerSize" [w, h],
//   "bounce", "itemsMargin", "gravity" (left, right, centerHorizontal, top, bottom, centerVertical). The
//   children of a ListView become its items, those of a PageView its pages, those of a ScrollView go into
//   its inner container.
// Inputs (TextField, EditBox): "placeholder", "placeholderColor", "maxLength", "password".
// TextAtlas: "text", "charMapFile", "itemWidth", "itemHeight", "startChar". TextBMFont: "fntFile".
// ClippingNode: "stencil" [x, y, w, h], "inverted". ProjectNode: "file".
//
// A field of the wrong kind is logged with the node's name and skipped; malformed JSON gives null and a
// logged error.
namespace engine::ui {

class LayoutLoader {
  public:
    using NodeCallback = std::function<void(Node&)>;

    // Null (logged) when the file is missing or malformed. `onNode` sees every node made, parents first.
    static Node::Ptr load(const std::string& fileName, const NodeCallback& onNode = {});
    static Node::Ptr loadFromJsonText(std::string_view text, const std::string& sourceName = "<text>",
                                      const NodeCallback& onNode = {});
    // The JSON file name that a layout name maps to.
    static std::string jsonNameFor(const std::string& fileName);
    // Parsed files are kept for the run (a changed file is parsed again); this drops them, for measuring
    // a first opening.
    static void forgetParsedLayouts();
};

// Lookup by name below a root. "Name": a direct child; "//Name": at any depth (depth first, in child order);
// paths join steps with "/" ("Panel_a/Button_b", "Panel_a//Text_c"). The children of a scroll view's inner
// container count as the scroll view's own. seekByName logs an error naming what is missing; findByName is
// quiet (for code that only probes).
Node* seekByName(const Node* root, std::string_view path);
Node* seekByName(const std::shared_ptr<Node>& root, std::string_view path);
Node* findByName(const Node* root, std::string_view path);
// Every node of that name at any depth, in depth-first child order.
std::vector<Node*> findAllByName(const Node* root, std::string_view name);

namespace detail {
void logWrongType(const Node* root, std::string_view path, const Node& found, const std::type_info& wanted);
}

// seekByName as a type; a node of another type is logged and gives null.
template <class T>
T* seek(const Node* root, std::string_view path) {
    Node* node = seekByName(root, path);
    if (node == nullptr) {
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(node);
    if (typed == nullptr) {
        detail::logWrongType(root, path, *node, typeid(T));
    }
    return typed;
}

template <class T>
T* seek(const std::shared_ptr<Node>& root, std::string_view path) {
    return seek<T>(root.get(), path);
}

}  // namespace engine::ui
