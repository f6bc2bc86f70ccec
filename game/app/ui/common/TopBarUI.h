#pragma once

// The player status bar: the strip of player figures (level, experience, combat power, currencies, stamina,
// energy, name, VIP level, head) at the top of the main city screen and of most feature windows. Each such
// window carries the bar's widgets in its own layout, under a panel named "Panel_Root"; the bar is one object
// for the whole client, bound to the layout of the window shown last, and redraws the fields that
// `EVT::UPDATE_PRO` lists, counting numbers up or down from their previous value.
//
// A host window binds it from its show step:
//     void MyUI::onShow(const UIArgs& args) { GameUI::onShow(args); TopBarUI::entrance(topNode_, this, 1); }

#include "app/global/TopBarFields.h"
#include "engine/base/Node.h"

#include <memory>
#include <vector>

class GameUI;
namespace engine::ui {
class Widget;
}

class TopBarUI {
  public:
    // The fields, by the numbers `UPDATE_PRO` lists (a std::vector<int> as its first argument).
    using TYPE = TopBarField::TYPE;
    using enum TopBarField::TYPE;
    static constexpr int kFieldCount = 11;
    static constexpr int kStyleCount = 7;
    // Length of every count-up, seconds.
    static constexpr double RUNTIME = 0.5;

    // The fields of a style, slot 1 onward ("Content_1", "Content_2", ...); empty for an unknown style.
    static const std::vector<TYPE>& styleFields(int style);

    // Binds the bar to the "Panel_Root" under `node` for `host`, in style 1..7, and redraws every slot
    // without animation; `playAni` slides the bar in from the left. A missing node or host, or a style out of
    // range, is a programming error (ScriptError). A layout without "Panel_Root" is logged and ignored.
    static void entrance(engine::Node* node, GameUI* host, int style, bool playAni = false);
    // The `UPDATE_PRO` handler: redraws, with animation, the listed fields that the bound style has. Dropped
    // before the main scene is entered and while unbound.
    static void update(const std::vector<int>& fields);

    static TopBarUI& get();
    // Registers the `UPDATE_PRO` handler (once for the run) and the reset at the main scene's exit.
    static void onModuleLoad();

    bool isBound() const;
    engine::Node* boundRoot() const;
    int boundStyle() const { return style_; }
    GameUI* host() const;
    // Back to unbound (the host went, or the main scene was left).
    void unbind();

    TopBarUI(const TopBarUI&) = delete;
    TopBarUI& operator=(const TopBarUI&) = delete;

  private:
    struct Slot;
    TopBarUI();
    ~TopBarUI();

    void bind(engine::Node* root, GameUI* host, int style);
    void watchHost(GameUI* host);
    void redrawAll();
    void redraw(Slot& slot, bool animate);
    void slideIn();

    std::weak_ptr<engine::Node> root_;
    std::weak_ptr<GameUI> host_;
    int style_ = 0;
    engine::Size rootSize_;
    std::vector<std::unique_ptr<Slot>> slots_;
    // Hosts whose removal already clears the bar (so repeated binds add no second hook).
    std::vector<std::weak_ptr<GameUI>> watched_;
};
