#pragma once

// The tall stage map the checkpoint and trial chapter windows scroll. The map leans back 3 degrees over a
// 960-point view, so what stands higher is drawn smaller: the map is rescaled as it scrolls and each figure
// counters the lean where it stands.

#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/ChapterDataPool.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stagemap {

inline constexpr const char* kTargetEffect = "effect_battle_target";

double tiltFactor(double y);

// Moves the map's background panel into the scroll view; answers its unscaled size.
engine::Size mount(engine::ui::ScrollView& scroll, engine::ui::Widget& panel);

// The children `prefix`1, `prefix`2, … up to the first gap: the maps number their spots and scenery so.
std::vector<WidgetRef<engine::Node>> numbered(WidgetBinder& parent, const std::string& prefix);

// Looping scenery shows and plays only while the UI effects setting is on.
void playScenery(const std::vector<WidgetRef<engine::Node>>& scenery);

// Counters the lean at `anchor`, keeping its mirroring `scaleX`.
void counterTilt(engine::ui::ScrollView& scroll, engine::Node& anchor, float scaleX);

// Scrolls so that `anchor` stands `offset` points below the top of the view; the caller rescales after.
void jumpTo(engine::ui::ScrollView& scroll, const engine::Node& anchor, float offset);

// Rescales the map for the lean at content height `y`, the view staying where it was.
void rescale(engine::ui::ScrollView& scroll, engine::Node& panel, engine::Size base, float y);

// A touch that ends within `slop` of where it began is a tap; the map still scrolls under a drag that
// starts on the widget.
void onTap(engine::ui::Widget& widget, double slop, std::function<void()> tapped);

// The effect over the current target figure.
class TargetMarker {
  public:
    void show(engine::Node& figure, int place);
    void remove();
    void release() { effect_.reset(); }
    // The figure it stands on (from 1), or 0.
    int place() const { return place_; }

  private:
    engine::Armature::Ptr effect_;
    int place_ = 0;
};

// A gate box button set on a box spot, with its glow while the reward waits.
struct GateBox {
    engine::ui::Button::Ptr button;
    engine::Node::Ptr glow;
};

// Shows the gate box for its stage: shut, glowing once the stage is passed, empty once taken (with the
// opening effect when it was glowing). `boxInGlow` draws the open box inside the glow.
void paintGateBox(GateBox& gate, const ChapterDataPool::CheckpointInfo& record, bool boxInGlow);

// How a window sets a chapter's stages on its map.
struct StageHooks {
    // Sets the figure of stage `place` (from 1) on its anchor; `target`: the stage to play next.
    std::function<void(const ChapterDataPool::CheckpointInfo& record, int place, engine::Node& anchor,
                       bool target)>
        figure;
    // Binds a gate box button, made for the stage's box.
    std::function<void(engine::ui::Button& button, std::int64_t checkpointId)> gate;
    // The map has no anchor for stage `place`, or no box spot `box`.
    std::function<void(int place)> noAnchor;
    std::function<void(std::size_t box)> noBox;
};
struct LaidStages {
    // One past the passed stages, from 1.
    int target = 1;
    // Whether the target has a figure.
    bool found = false;
    // False where the map ran out of anchors or box spots first.
    bool complete = false;
};

// Sets the stages in order, each figure on its anchor and, for a stage with a box, a gate box on the next
// box spot; stops where the map runs out.
LaidStages layStages(const std::vector<ChapterDataPool::CheckpointInfo>& records,
                     const std::vector<WidgetRef<engine::Node>>& anchors,
                     const std::vector<WidgetRef<engine::Node>>& boxSpots, std::vector<GateBox>& gates,
                     bool boxInGlow, const StageHooks& hooks);

// The gate box of `checkpointId` and its stage record, when that stage has one.
struct GateOf {
    std::size_t index = 0;
    const ChapterDataPool::CheckpointInfo* record = nullptr;
};
std::optional<GateOf> gateOf(const std::vector<ChapterDataPool::CheckpointInfo>& records,
                             std::int64_t checkpointId);
// Repaints the gate box of stage `checkpointId` of the chapter, when that stage has one on the map.
void repaintGate(std::int64_t dupType, std::int64_t chapterId, std::vector<GateBox>& gates,
                 std::int64_t checkpointId, bool boxInGlow);

// A stage's figure as both chapter windows draw it: a clone of the window's figure template on its anchor.
struct FigureParts {
    WidgetRef<engine::ui::Widget> root;
    WidgetRef<engine::Node> anchor;
    int place = 0;
    WidgetRef<engine::Node> plate;
    WidgetRef<engine::ui::Text> name;
    std::array<WidgetRef<engine::Node>, 3> stars;
    WidgetRef<engine::Node> animPanel;
};

inline constexpr engine::Color3B kLitStar{255, 255, 255};
inline constexpr engine::Color3B kUnlitStar{128, 128, 128};

// Sets `made` alone on `anchor` as the figure of stage `place` and binds its parts with `binder`, made over
// it.
FigureParts placeFigure(engine::Node& anchor, const engine::Node::Ptr& made, WidgetBinder& binder, int place);

// Shows the figure of its stage: the name in the stage's colour, `stars` of three lit, and the stage's hero
// breathing under the plate, facing `facing` (-1 on a mirrored anchor). Answers the model, which replaces
// the last. `who` names the window in the log.
engine::ui::ImageView& dressFigure(FigureParts& figure, const gamedata::DupCheckPointRow& row, int stars,
                                   float facing, int breathTag, std::string_view who);

// Takes the figures and gate boxes of the last chapter off the map.
template <class Figure>
void clearStages(std::vector<Figure>& figures, std::vector<GateBox>& gates) {
    for (const Figure& figure : figures) {
        figure.root->removeFromParent();
    }
    figures.clear();
    for (const GateBox& gate : gates) {
        gate.button->removeFromParent();
    }
    gates.clear();
}

// The figure or record at `place` (from 1), or null.
template <class T>
T* at(std::vector<T>& list, int place) {
    return place >= 1 && static_cast<std::size_t>(place) <= list.size()
               ? &list[static_cast<std::size_t>(place - 1)]
               : nullptr;
}
template <class T>
const T* at(const std::vector<T>& list, int place) {
    return at(const_cast<std::vector<T>&>(list), place);
}

// The figure at `place` while it shows, or null.
template <class Figure>
const Figure* shownAt(const std::vector<Figure>& figures, int place) {
    const Figure* figure = at(figures, place);
    return figure != nullptr && figure->root->isVisible() ? figure : nullptr;
}

}  // namespace stagemap
