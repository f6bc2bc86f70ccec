#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {
class Node;
}

namespace engine::render {

// Where the design resolution sits in the output: scaled to fit, centred, the rest left black. Design
// points have y up from the bottom left; output pixels have y down from the top left.
struct Viewport {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    Size design{640, 960};

    static Viewport fit(Size design, int outputWidth, int outputHeight);
    Vec2 toDesign(Vec2 outputPixel) const;
    Vec2 toOutput(Vec2 designPoint) const;
    AffineTransform designToOutput() const;
};

// Draws a node tree with an SDL renderer, in the order touch dispatch reverses: a node's children with a
// negative z-order, the node, then its other children. Pictures come from the resource search paths when the
// file exists; otherwise a placeholder of the node's size, in a colour taken from the picture's name, shows
// that name. Labels are drawn in the installed CJK font at their size, colour and outline, placed on the
// lines that the engine's text measurer laid out (a line wider in the real font is narrowed to its box).
// Opacity and colour multiply down through every ancestor; clipping nodes, clipping panels and scroll views
// clip their children to their rectangle in the output (an inverted stencil shows them around it).
class SceneRenderer {
  public:
    // `renderer` is borrowed. `fontPath` "" finds a CJK font through fontconfig.
    explicit SceneRenderer(SDL_Renderer* renderer, std::string fontPath = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void setViewport(const Viewport& viewport);
    const Viewport& viewport() const;
    // False when no CJK font was found: pictures still draw, labels do not.
    bool hasFont() const;

    // Clears the output to black and draws the tree of `root` (normally the running scene), then the tree of
    // `over` when given (what the window shows above the game).
    void draw(const Node& root, const Node* over = nullptr);

    // What the last draw did, for benchmarks and tests.
    struct Stats {
        int nodes = 0;
        int quads = 0;
        int placeholders = 0;
        int textLines = 0;
    };
    const Stats& lastStats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
