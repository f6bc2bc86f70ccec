/*
 * Loads a chapter's tall map into a scroll view and stands the chapter's stages on it. mountMap
 * moves the map's panel into the view, bindMap finds its numbered spots, and layStages walks the
 * stage records, handing each figure and gate box button to the window's hooks. rescale and
 * counterTilt both work from tiltFactor: one enlarges the map, the other shrinks what stands on it
 * by the factor at its own height. Gate boxes are found again by counting, so the list that
 * layStages fills must keep its order.
 */
#include "app/ui/FubenModule/FubenModule.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>

namespace stagemap {

namespace {

constexpr float kMarkerHeight = 260;
// Shared by the model's resting scale, its breathing and the height of the plate above it, so the
// three stay in step.
constexpr float kModelScale = 0.4F;
constexpr double kEntrySeconds = 0.3;

// One image serves both states, so a touch doesn't change how the box looks.
void setTextures(engine::ui::Button& button, const char* texture) {
    button.loadTextureNormal(texture);
    button.loadTexturePressed(texture);
}

}  // namespace

// Grows in a straight line from 1 at y = 0. k is about 1.117, so y = 960 gives 1.117 and y = 1920
// about 1.234; a negative y counts as its distance from 0.
double tiltFactor(double y) {
    const double k = 960.0 / (960.0 - 1920.0 * std::tan(3.0 * std::numbers::pi / 180.0));
    return std::abs(y) / 960.0 * (k - 1) + 1;
}

// The size returned is the one to hand to rescale later as `base`.
engine::Size mount(engine::ui::ScrollView& scroll, engine::ui::Widget& panel) {
    // Holds the panel through the move: once off its parent, nothing else here keeps it alive.
    engine::Node::Ptr kept = panel.sharedPtr();
    panel.removeFromParent(false);
    scroll.addChild(kept);
    panel.setPosition({0, 0});
    const engine::Size base = panel.getContentSize();
    scroll.setInnerContainerSize(base);
    return base;
}

std::vector<WidgetRef<engine::Node>> numbered(WidgetBinder& parent, const std::string& prefix) {
    std::vector<WidgetRef<engine::Node>> found;
    // The next number comes from how many were found, so spots 1, 2 and 4 give two entries and 4
    // is never asked for. Entry i is therefore the spot numbered i + 1, which layStages relies on.
    while (auto* child = parent.maybe<engine::Node>(prefix + std::to_string(found.size() + 1))) {
        found.emplace_back(*child);
    }
    return found;
}

void playScenery(const std::vector<WidgetRef<engine::Node>>& scenery) {
    const std::string setting = GlobalFun::GetKey("UIEffect");
    // A setting never saved reads as empty and counts as on; anything else but "1" hides the
    // scenery.
    const bool on = setting.empty() || setting == "1";
    for (engine::Node* child : scenery) {
        child->setVisible(on);
        // Children that aren't armatures are only shown or hidden.
        if (auto* armature = dynamic_cast<engine::Armature*>(child); armature != nullptr && on) {
            armature->getAnimation().playWithIndex(0, -1, 1);
        }
    }
}

// The height is read in the scroll content's space, after the panel's current scale, so this
// belongs after rescale. With `scaleX` -1 at height 960 the anchor gets about -0.895 by 0.895:
// mirrored still, and shrunk by what the map grew.
void counterTilt(engine::ui::ScrollView& scroll, engine::Node& anchor, float scaleX) {
    const engine::Vec2 inContent =
        scroll.getInnerContainer()->convertToNodeSpace(anchor.convertToWorldSpace({0, 0}));
    const auto f = static_cast<float>(tiltFactor(inContent.y));
    anchor.setScaleX(scaleX / f);
    anchor.setScaleY(1 / f);
}

// The anchor comes to stand `offset` points above the bottom edge of the view, unless the top of
// the map stops it. With content 2000 high, a view of 1000, the anchor at 1200 and `offset` 300,
// `below` is 100, which is 10 percent of the 1000 points there are to scroll.
void jumpTo(engine::ui::ScrollView& scroll, const engine::Node& anchor, float offset) {
    engine::ui::Layout* inner = scroll.getInnerContainer();
    const engine::Vec2 p = inner->convertToNodeSpace(anchor.convertToWorldSpace({0, 0}));
    const float bigH = scroll.getInnerContainerSize().height;
    const float h = scroll.getContentSize().height;
    // The distance to scroll down from the top; an anchor too near the top would make it negative,
    // so it stops at 0.
    const float below = std::max(0.0F, bigH - p.y - h + offset);
    // Content no taller than the view has nothing to scroll, and the division would be by zero or
    // less.
    scroll.jumpToPercentVertical(bigH > h ? below / (bigH - h) * 100.0F : 0.0F);
}

// Rescaling changes the content height and the positions that a callback may measure, so the
// second call works from the map as the first left it.
void jumpAndRescale(engine::ui::ScrollView& scroll, const engine::Node& anchor, float offset,
                    const std::function<void()>& rescale) {
    jumpTo(scroll, anchor, offset);
    rescale();
    rescale();
}

// The listener keeps `rescale`, so whatever that captures must live as long as the listener does.
void followScroll(engine::ui::ScrollView& scroll, std::function<void()> rescale) {
    scroll.setInertiaScrollEnabled(false);
    scroll.addEventListener(
        [rescale = std::move(rescale)](engine::ui::ScrollView*, engine::ui::ScrollEventType type) {
            if (type == engine::ui::ScrollEventType::Scrolling) {
                rescale();
            }
        });
}

// The caller must keep the answer: the template has no parent left to own it.
engine::Node::Ptr takeTemplate(engine::Node& instance) {
    engine::Node::Ptr kept = instance.sharedPtr();
    instance.removeFromParent(false);
    return kept;
}

// `base` must be the unscaled size from mount; passing the current size would compound the scale
// at each call. A base height of 3000 at y = 960 becomes about 3351, and the panel takes the same
// factor so that it fills the content. The content width stays as it was.
void rescale(engine::ui::ScrollView& scroll, engine::Node& panel, engine::Size base, float y) {
    const engine::Vec2 position = scroll.getInnerContainerPosition();
    const auto s = static_cast<float>(tiltFactor(y));
    scroll.setInnerContainerSize({base.width, base.height * s});
    // A resize puts the content back at its top.
    scroll.setInnerContainerPosition(position);
    panel.setScale(s);
}

void onTap(engine::ui::Widget& widget, double slop, std::function<void()> tapped) {
    widget.setTouchEnabled(true);
    // Lets the touch through to the scroll view beneath, which needs it to drag the map.
    widget.setSwallowTouches(false);
    // Kept outside the listener, which the widget may copy for each call.
    auto begin = std::make_shared<std::optional<engine::Vec2>>();
    widget.addTouchEventListener([slop, tapped = std::move(tapped), begin](engine::ui::Widget* sender,
                                                                           engine::ui::TouchEventType type) {
        switch (type) {
            case engine::ui::TouchEventType::Began:
                *begin = sender->getTouchBeganPosition();
                break;
            case engine::ui::TouchEventType::Ended: {
                // The start is copied and cleared before `tapped` runs, so an end with no
                // beginning does nothing and no old start is left for the next touch.
                const std::optional<engine::Vec2> from = *begin;
                begin->reset();
                // Only the two end points count, and the limit itself is outside: with a slop of
                // 10, a touch from (100, 100) to (106, 108) moved exactly 10 and is no tap.
                if (from && (sender->getTouchEndPosition() - *from).length() < slop) {
                    tapped();
                }
                break;
            }
            case engine::ui::TouchEventType::Canceled:
                begin->reset();
                break;
            case engine::ui::TouchEventType::Moved:
                break;
        }
    });
}

namespace {

// A stage without a table row counts as having no box. layStages and gateOf must both use this
// test, or their box counts would drift apart.
bool hasBox(const ChapterDataPool::CheckpointInfo& record) {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(record.DefineID);
    return row != nullptr && row->Box;
}

}  // namespace

// `gates` should be empty on entry, since gateOf's index counts from the chapter's first box. Each
// hook must be set, because calling an empty std::function throws.
LaidStages layStages(const std::vector<ChapterDataPool::CheckpointInfo>& records,
                     const std::vector<WidgetRef<engine::Node>>& anchors,
                     const std::vector<WidgetRef<engine::Node>>& boxSpots, std::vector<GateBox>& gates,
                     bool boxInGlow, const StageHooks& hooks) {
    LaidStages laid;
    std::size_t boxes = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ChapterDataPool::CheckpointInfo& record = records[i];
        const int place = static_cast<int>(i + 1);
        // The target is counted as the walk goes, so passed stages must come first. Stars 3, 2, 0,
        // 0 give targets 2, 3, 3, 3, which meet `place` only at stage 3. With all four passed the
        // target ends at 5 and `found` stays false.
        if (record.Star > 0) {
            ++laid.target;
        }
        // Stopping here leaves `complete` false and `target` counting only the stages reached.
        if (i >= anchors.size()) {
            hooks.noAnchor(place);
            return laid;
        }
        const bool isTarget = laid.target == place;
        laid.found = laid.found || isTarget;
        hooks.figure(record, place, anchors[i], isTarget);
        if (!hasBox(record)) {
            continue;
        }
        ++boxes;
        // The stage's figure is already set by now; only its box is left out.
        if (boxes > boxSpots.size()) {
            hooks.noBox(boxes);
            return laid;
        }
        auto button = engine::ui::Button::create();
        button->setName("gateBtn");
        hooks.gate(*button, record.DefineID);
        boxSpots[boxes - 1]->addChild(button, 1);
        paintGateBox(gates.emplace_back(GateBox{.button = button, .glow = nullptr}), record, boxInGlow);
    }
    laid.complete = true;
    return laid;
}

// Counts boxes up to the stage. If stages 1 and 3 have boxes, stage 3 gets index 1 and stage 2
// gets nothing. `record` points into `records`, so it holds only while that vector is unchanged.
std::optional<GateOf> gateOf(const std::vector<ChapterDataPool::CheckpointInfo>& records,
                             std::int64_t checkpointId) {
    std::size_t count = 0;
    for (const ChapterDataPool::CheckpointInfo& record : records) {
        const bool box = hasBox(record);
        if (box) {
            ++count;
        }
        if (record.DefineID == checkpointId) {
            return box ? std::optional<GateOf>(GateOf{.index = count - 1, .record = &record}) : std::nullopt;
        }
    }
    return std::nullopt;
}

void repaintGate(std::int64_t dupType, std::int64_t chapterId, std::vector<GateBox>& gates,
                 std::int64_t checkpointId, bool boxInGlow) {
    const std::vector<ChapterDataPool::CheckpointInfo>* records =
        ChapterDataPool::get().getAllCheckPoints(dupType, chapterId);
    if (records == nullptr) {
        return;
    }
    // The box may be missing from `gates` where layStages ran out of map early.
    if (const auto gate = gateOf(*records, checkpointId); gate && gate->index < gates.size()) {
        paintGateBox(gates[gate->index], *gate->record, boxInGlow);
    }
}

// The effect is made once and then moved from figure to figure; `effect_` keeps it alive while it
// has no parent.
void TargetMarker::show(engine::Node& figure, int place) {
    if (!effect_) {
        effect_ = GlobalFun::createUiEffect(kTargetEffect, 0, {}, false);
    }
    effect_->removeFromParent(false);
    figure.addChild(effect_, 10);
    effect_->setPosition({0, kMarkerHeight});
    effect_->getAnimation().playWithIndex(0);
    place_ = place;
}

// Keeps the effect for the next show and only marks it as standing nowhere.
void TargetMarker::remove() {
    if (effect_) {
        effect_->removeFromParent(false);
    }
    place_ = 0;
}

void paintGateBox(GateBox& gate, const ChapterDataPool::CheckpointInfo& record, bool boxInGlow) {
    engine::ui::Button& button = *gate.button;
    const engine::Vec2 centre = button.getAnchorPointInPoints();
    // Tested before the stars, since a taken box belongs to a passed stage as well.
    if (record.TakeBoxReward) {
        // Only a box that was glowing plays the opening effect, so one already taken when the map
        // is laid is simply drawn empty. Clearing `glow` keeps a repaint from playing it again.
        if (gate.glow) {
            gate.glow->removeFromParent();
            gate.glow.reset();
            auto open = GlobalFun::createUiEffect("effect_baoxiang_open", 0,
                                                  [](engine::Armature* done) { done->removeFromParent(); });
            open->setPosition(centre);
            button.addChild(open, 20);
        }
        setTextures(button, "common/baoxiangjin_kong.png");
    } else if (record.Star > 0) {
        setTextures(button, "common/baoxiangjin_kai.png");
        // A repaint of a waiting box keeps the glow it has instead of stacking a second.
        if (!gate.glow) {
            auto made = GlobalFun::createUiEffect("effect_baoxiang_normal");
            made->setName("glow");
            made->setPosition(centre);
            if (engine::Bone* bone = boxInGlow ? made->getBone("Layer1") : nullptr) {
                bone->addDisplay(engine::ui::Sprite::create("common/baoxiangjin_kai.png"), 0);
                bone->changeDisplayWithIndex(0, true);
            }
            button.addChild(made);
            gate.glow = made;
        }
    } else {
        setTextures(button, "common/baoxiangjin_guan.png");
    }
}

// `binder` must already be made over `made`, as the parts are looked up through it. Where `made`
// is no widget itself, the root is the node called "instance" inside it.
FigureParts placeFigure(engine::Node& anchor, const engine::Node::Ptr& made, WidgetBinder& binder,
                        int place) {
    anchor.removeAllChildren();
    anchor.addChild(made);
    made->setPosition({0, 0});
    auto* root = dynamic_cast<engine::ui::Widget*>(made.get());
    return FigureParts{
        .root = root != nullptr ? *root : binder.ref<engine::ui::Widget>("//instance"),
        .anchor = anchor,
        .place = place,
        .plate = binder.ref<engine::Node>("Panel_1"),
        .name = binder.ref<engine::ui::Text>("//text_name"),
        .stars = refsOf<engine::Node, 3>([&](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>("//star_" + std::to_string(k + 1));
        }),
        .animPanel = binder.ref<engine::Node>("anim_panel"),
    };
}

engine::ui::ImageView& dressFigure(FigureParts& figure, const gamedata::DupCheckPointRow& row, int stars,
                                   float facing, int breathTag, std::string_view who) {
    figure.root->setVisible(true);
    DialogParts::paintName(figure.name, row.Name, row.Color);
    for (std::size_t k = 0; k < figure.stars.size(); ++k) {
        // The array counts from 0 and the stars from 1: with `stars` 2, entries 0 and 1 are lit
        // and entry 2 is dimmed.
        figure.stars[k]->setColor(static_cast<int>(k + 1) <= stars ? kLitStar : kUnlitStar);
    }
    figure.animPanel->removeChildByName("enemy");
    auto model = engine::ui::ImageView::create();
    model->setName("enemy");
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row.ShowPartnerId);
    // A missing hero is logged and leaves an empty model, so the figure still has its name and
    // stars and the caller still gets a valid reference.
    if (hero == nullptr) {
        engine::log::error("{}: no partnerbase row {} for stage {}", who, row.ShowPartnerId, row.DefineID);
    } else if (hero->modelID != 0) {
        GlobalFun::setHeroModle(model.get(), hero->modelID);
    }
    model->setPosition({0, 0});
    model->setScaleX(facing * kModelScale);
    model->setScaleY(kModelScale);
    figure.animPanel->addChild(model, -1);
    // Swings between 0.42 and 0.38, two seconds each way. `facing` is repeated in both steps, or
    // the first would turn a mirrored model round.
    auto breathe = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(2, facing * 1.05F * kModelScale, 1.05F * kModelScale),
        engine::ScaleTo::create(2, facing * 0.95F * kModelScale, 0.95F * kModelScale)));
    breathe->setTag(breathTag);
    model->runAction(breathe);
    // Must follow setHeroModle, whose model gives the height: a content height of 500 puts the
    // plate at 200.
    figure.plate->setPositionY(model->getPositionY() + model->getContentSize().height * kModelScale);
    return *model;
}

// Every failure is logged and answers null before anything is added to `scroll`. On success the
// scroll view owns the panel, which outlives the rest of the loaded stage.
engine::ui::Widget* mountMap(engine::ui::ScrollView& scroll, const std::string& mapRes,
                             const ChapterLook& look, std::int64_t chapterId) {
    // The name becomes part of a file path below, so it is checked before the load.
    if (mapRes.empty() || !SafeMarkup::isResourcePath(mapRes)) {
        engine::log::error("{}: chapter {} names no usable stage map '{}'", look.who, chapterId, mapRes);
        return nullptr;
    }
    engine::Node::Ptr stage = GlobalFun::loadUI("stagemap/" + mapRes + ".csb");
    engine::Node* holder = stage == nullptr     ? nullptr
                           : look.panelInScroll ? stage->findDescendant("ScrollView")
                                                : stage.get();
    auto* panel =
        dynamic_cast<engine::ui::Widget*>(holder == nullptr ? nullptr : holder->findDescendant("Panel_Bg"));
    if (panel == nullptr) {
        engine::log::error("{}: stage map '{}' has no Panel_Bg{}", look.who, mapRes,
                           look.panelInScroll ? " in its ScrollView" : "");
        return nullptr;
    }
    mount(scroll, *panel);
    return panel;
}

ChapterMap bindMap(GameUI& window, engine::ui::Widget& panel, const std::string& mapRes) {
    WidgetBinder map(window, panel, "stagemap/" + mapRes);
    ChapterMap bound{.panel = panel,
                     .scenery = map.ref<engine::Node>("Panel_Map"),
                     .effects = map.ref<engine::Node>("Panel_Effect"),
                     .figures = map.ref<engine::Node>("Panel_RenWu")};
    // Each holder gets its own binder, so numbers are looked up under that holder.
    const auto children = [&](engine::Node& holder, const std::string& prefix) {
        WidgetBinder binder(window, holder, "stagemap/" + mapRes + " " + holder.getName());
        return numbered(binder, prefix);
    };
    bound.anchors = children(bound.figures, "Node_");
    bound.boxes = children(bound.figures, "Box_");
    playScenery(children(bound.scenery, "anim_"));
    playScenery(children(bound.effects, "effect_"));
    return bound;
}

const gamedata::DupCheckPointRow* stageRow(std::int64_t checkpointId, std::string_view who) {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        engine::log::error("{}: no dup_check_point row {}", who, checkpointId);
    }
    return row;
}

// The button's listener holds `window` by reference, so the window must outlive it. `then` must be
// set; it runs as soon as showUI returns.
void bindGate(GameUI& window, engine::ui::Button& button, std::int64_t dupType, std::int64_t chapterId,
              std::int64_t checkpointId, std::function<void()> then) {
    DialogParts::onClick(&button, [&window, dupType, chapterId, checkpointId, then = std::move(then)] {
        window.showUI(eUI::UI_BOX, BoxArgs{.dupType = dupType,
                                           .chapterId = chapterId,
                                           .boxType = eBoxType::BT_Gate,
                                           .checkpointId = checkpointId});
        then();
    });
}

// The figure must already stand at its final place on the call, since that is taken as home before
// it is moved to `from`. The plate stays hidden until the landing, and the steps in `then` run
// after it.
void jumpIn(engine::Node& root, engine::Node& plate, engine::Vec2 from,
            std::vector<std::shared_ptr<engine::FiniteTimeAction>> then) {
    plate.setVisible(false);
    engine::Node* figure = &root;
    engine::Node* shown = &plate;
    const engine::Vec2 home = root.getPosition();
    root.setPosition(from);
    std::vector<engine::FiniteTimeActionPtr> steps{
        engine::JumpBy::create(kEntrySeconds, {kEntryDistance, 0}, 50, 1),
        engine::CallFunc::create([figure, shown, home] {
            // Sets the exact place, so the landing doesn't depend on `from` lying just one jump
            // away from home.
            figure->setPosition(home);
            shown->setVisible(true);
        })};
    std::move(then.begin(), then.end(), std::back_inserter(steps));
    root.runAction(engine::Sequence::create(std::move(steps)));
}

}  // namespace stagemap
