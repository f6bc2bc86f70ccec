/*
 * Draws a story chapter's checkpoints as hero figures and reward chests on a scrolling stage map.
 * build() loads the map and then places the figures, at once if the pool has the checkpoint list,
 * otherwise when the requested list arrives. Figures are keyed by their place in the list, counted
 * from 1, and `target_` is the place to fight next. Later events redraw single figures or chests
 * from the pool instead of rebuilding the map. Scrolling rescales the whole map to imitate
 * perspective. A first win and a newly opened checkpoint are remembered by their events and acted
 * on later, at the end of the battle and at the next onShow().
 */
#include "app/ui/FubenModule/StoryCheckpointUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/BoxUI.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/FubenModule/StoryCheckpointFirstWinDropUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

HG_REGISTER_WINDOW(StoryCheckpointUI);
HG_WINDOW_SAMPLE(StoryCheckpointUI,
                 [] { return UIArgs::of(StoryCheckpointUI::Args{.dupType = 4, .chapterId = 14001}); });

namespace {

using fuben::breathe;
using fuben::checkpointRow;
using fuben::kMainMusic;
using fuben::kTopBarStyle;

constexpr std::int64_t kTextIntro = 110396;
constexpr int kMapMusic = 103;
constexpr float kLastFigureScale = 1.2F;
constexpr float kTapDistance = 25;
constexpr float kMapUnit = 960;
constexpr float kTargetOffset = 480;
// The slide is relative, so these three values must agree: -430 + 500 = 70. If they did not, the
// panel would jump whenever the next slide set its start position.
constexpr float kDescHiddenX = -430;
constexpr float kDescShownX = 70;
constexpr float kDescSlide = 500;
constexpr double kDescSlideSeconds = 0.3;
constexpr double kDescShownSeconds = 5;
constexpr const char* kLastFigureEffect = "effect_story_renwu";
constexpr const char* kChestGlow = "effect_baoxiang_normal";
constexpr const char* kChestOpen = "effect_baoxiang_open";
constexpr const char* kChestClaimed = "common/baoxiangjin_kong.png";
constexpr const char* kChestOpenable = "common/baoxiangjin_kai.png";
constexpr const char* kChestClosed = "common/baoxiangjin_guan.png";
constexpr int kGlowTag = 998;
constexpr engine::Size kChestSize{90, 80};

// 960 / (960 - 1920 tan 3°).
const float kPerspective =
    kMapUnit / (kMapUnit - 2 * kMapUnit * static_cast<float>(std::tan(3.0 * std::numbers::pi / 180.0)));

// The node's height in the coordinates of `content`.
float heightIn(const engine::Node& node, const engine::Node& content) {
    const engine::Node* parent = node.getParent();
    const engine::Vec2 world =
        parent != nullptr ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    return content.convertToNodeSpace(world).y;
}

}  // namespace

// Grows linearly with the distance from 0: a height of 0 gives 1, 960 gives about 1.117 and 1920
// about 1.234. The absolute value lets the same function take an anchor's positive height and the
// scroll container's negative position.
float StoryCheckpointUI::perspective(float height) {
    return std::abs(height) / kMapUnit * (kPerspective - 1) + 1;
}

// Null for a place without a figure, which includes every place before the list has been drawn.
engine::Node* StoryCheckpointUI::figureNode(int place) const {
    const auto found = figures_.find(place);
    return found == figures_.end() ? nullptr : found->second.node.get();
}

void StoryCheckpointUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void StoryCheckpointUI::build() {
    chapter_ = gamedata::loader().row<gamedata::DupChapterRow>(args_.chapterId);
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView"),
        .topBar = binder.ref<engine::Node>("//checkpoint_topbar"),
        .attempts = binder.ref<engine::ui::Text>("//panel_ui//Label_ChallengeTimesValue"),
        .chapterName = binder.ref<engine::ui::Text>("//panel_ui//chaptername"),
        .desc = binder.ref<engine::Node>("//panel_ui//Image_Bg"),
        .knight = binder.ref<engine::Node>("//Button_Desc//Image_Knight"),
        .up = binder.ref<engine::Node>("//Button_Desc//Image_Up"),
        .intro = binder.ref<engine::ui::Text>("//Image_Bg//Label_Intro"),
        .descText = binder.ref<engine::ui::Text>("//Image_Bg//Label_Desc"),
    };
    // The layout's sample figure becomes the template for clones. The shared pointer must be taken
    // before the node leaves its parent, or nothing would keep it alive.
    engine::Node* figure = binder.need<engine::Node>("//instance");
    figureTemplate_ = figure->sharedPtr();
    figure->removeFromParent(false);

    widgets_->scroll->setInertiaScrollEnabled(false);
    widgets_->scroll->addEventListener([this](engine::ui::ScrollView*, engine::ui::ScrollEventType type) {
        if (type == engine::ui::ScrollEventType::Scrolling) {
            updateMapScale();
        }
    });
    // The scene is fetched before close(), while the window still belongs to it. The black state
    // is tested after close(), and if it holds, the main window is opened.
    binder.onClick("//panel_ui//back", [this] {
        GameScene* scene = getScene();
        close();
        if (scene != nullptr && scene->isBlack()) {
            showUI(eUI::UI_Main);
        }
    });
    binder.onClick("//panel_ui//Button_Desc", [this] {
        if (descShown_) {
            hideChapterDesc();
        } else {
            showChapterDesc();
        }
    });

    registMember<&StoryCheckpointUI::onCheckpointStar>();
    registMember<&StoryCheckpointUI::onAttackTime>();
    registMember<&StoryCheckpointUI::onFirstPass>();
    registMember<&StoryCheckpointUI::onBattleOver>();
    registMember<&StoryCheckpointUI::onGateBox>();
    // This handler takes the plain EventArgs, which does not identify an event, so the event id is
    // passed explicitly.
    registMember<&StoryCheckpointUI::onNewCheckpoint>(EVT::FUBEN_NEW_CHECKPOINT_OPEN);

    // By now the back button is wired, so a window without a chapter row stays empty but can still
    // be left.
    if (chapter_ == nullptr) {
        engine::log::error("story checkpoint list: chapter {} has no dup_chapter row", args_.chapterId);
        return;
    }
    widgets_->chapterName->setString(chapter_->Name);
    loadMap();
    if (ChapterDataPool::get().isCheckPointsExsited(args_.dupType, args_.chapterId)) {
        refreshEnemyInfo();
        updateChallengeTime();
    } else {
        // Registered before the request is sent, so the reply finds its handler. If the list is
        // already in the pool, neither step is needed.
        registMember<&StoryCheckpointUI::onCheckpoints>();
        ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(args_.dupType),
                                      static_cast<std::uint32_t>(args_.chapterId));
    }
    widgets_->intro->setString(GlobalFun::getConsStr(kTextIntro));
    widgets_->descText->setString(chapter_->Description);
    showChapterDesc();
}

// Gives back what the window took: the figure template, the target marker, the armature data of
// both chest effects and the music. The marker is removed explicitly because it is held here as
// well as by the figure that carries it.
void StoryCheckpointUI::teardown() {
    figureTemplate_.reset();
    if (targetEffect_) {
        targetEffect_->removeFromParent();
        targetEffect_.reset();
    }
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kChestGlow));
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kChestOpen));
    GlobalFun::PlayMusic(kMainMusic, true);
}

void StoryCheckpointUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // onNewCheckpoint() only sets this flag; the move to the next figure happens here, when the
    // window is shown again.
    if (newTargetDue_) {
        newTargetDue_ = false;
        updateCurrentTarget();
    }
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle);
    // Started at each show, not just in build(), so the map music also comes back if another
    // window changed it. teardown() switches to the main music.
    GlobalFun::PlayMusic(kMapMusic, true);
}

// ---- the stage map

void StoryCheckpointUI::loadMap() {
    // On failure `map_` stays empty. refreshEnemyInfo() and updateMapScale() test for that, so the
    // window runs on without figures or scaling.
    const std::string file = "stagemap/" + chapter_->stagemap + ".csb";
    engine::Node::Ptr map = chapter_->stagemap.empty() ? nullptr : GlobalFun::loadUI(file);
    if (!map) {
        engine::log::error("story checkpoint list: chapter {} has no stage map \"{}\"", args_.chapterId,
                           file);
        return;
    }
    WidgetBinder binder = binderFor(*map, file);
    engine::Node* panel = binder.need<engine::Node>("//Panel_Bg");
    // Keeps the panel alive between leaving the loaded map and joining the scroll view; the rest
    // of the loaded tree is not kept here.
    engine::Node::Ptr kept = panel->sharedPtr();
    // Collects children numbered from 1 and stops at the first gap: with anim_1, anim_2 and anim_4
    // it returns two nodes. Entry i therefore matches number i + 1, which the figure and chest
    // placement relies on.
    const auto numbered = [&](engine::Node& holder, const std::string& prefix) {
        WidgetBinder children = binderFor(holder, file + " " + holder.getName());
        std::vector<WidgetRef<engine::Node>> found;
        while (auto* child = children.maybe<engine::Node>(prefix + std::to_string(found.size() + 1))) {
            found.emplace_back(*child);
        }
        return found;
    };
    map_ = MapWidgets{
        .scene = *kept,
        .anims = binder.ref<engine::Node>("//Panel_Map"),
        .effects = binder.ref<engine::Node>("//Panel_Effect"),
        .anchors = binder.ref<engine::Node>("//Panel_RenWu"),
    };
    map_->scenery = numbered(map_->anims, "anim_");
    for (const WidgetRef<engine::Node>& effect : numbered(map_->effects, "effect_")) {
        map_->scenery.push_back(effect);
    }
    map_->boxSpots = numbered(map_->anchors, "Box_");
    map_->checkpointSpots = numbered(map_->anchors, "Node_");
    panel->removeFromParent(false);
    kept->setPosition(0, 0);
    // The unscaled size is kept because updateMapScale() computes each new size from it. Scaling
    // the current size instead would add up with every scroll event.
    innerSize_ = kept->getContentSize();
    widgets_->scroll->setInnerContainerSize(innerSize_);
    widgets_->scroll->addChild(kept);
    playSceneAnim();
}

void StoryCheckpointUI::playSceneAnim() {
    // An unset option counts as switched on. When it is off, the scenery is hidden and its
    // animations are not started.
    const std::string setting = GlobalFun::GetKey("UIEffect");
    const bool on = setting.empty() || setting == "1";
    for (engine::Node* node : map_->scenery) {
        node->setVisible(on);
        if (auto* armature = dynamic_cast<engine::Armature*>(node); armature != nullptr && on) {
            armature->getAnimation().playWithIndex(0, -1, 1);
        }
    }
}

void StoryCheckpointUI::refreshEnemyInfo() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::vector<ChapterDataPool::CheckpointInfo>* list =
        pool.getAllCheckPoints(args_.dupType, args_.chapterId);
    // Runs once: `built_` blocks a second pass, so a repeated list event cannot add the figures
    // and chests twice. Without a list, a map or a template it returns before setting the flag, so
    // a later call can still do the work.
    if (list == nullptr || built_ || !map_ || !figureTemplate_) {
        return;
    }
    built_ = true;
    // `target_` starts at 1 and moves up by one for each cleared record. With stars 3, 2, 0, 0 it
    // reaches 3 at the second record, so place 3 is the target and place 4 is locked. With all
    // four cleared it ends at 5, a place that has no figure.
    target_ = 1;
    int lastCleared = 0;
    bool complete = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const ChapterDataPool::CheckpointInfo& record = (*list)[i];
        const int place = static_cast<int>(i) + 1;
        if (record.Star > 0) {
            ++target_;
            lastCleared = place;
        }
        // Records are matched to the map's Node_ anchors by position. With too few anchors the
        // loop ends, the figures placed so far stay, and the first jump and scaling are left out.
        if (i >= map_->checkpointSpots.size()) {
            engine::log::info(kFigureAnchorMissing, args_.dupType, args_.chapterId);
            complete = false;
            break;
        }
        engine::Node::Ptr node = figureTemplate_->clone();
        node->setVisible(true);
        WidgetBinder binder = binderFor(*node, std::string(kLayout) + " figure");
        Figure figure{
            .node = node,
            .anchor = map_->checkpointSpots[i],
            .name = binder.ref<engine::ui::Text>("//text_name"),
            .picture = binder.ref<engine::ui::Widget>("//anim_panel"),
            .bubble = binder.ref<engine::Node>("//img_hanhua"),
            .bubbleText = binder.ref<engine::ui::Text>("//img_hanhua//label_hanhua"),
            .place = place,
        };
        for (int star = 1; star <= 3; ++star) {
            binder.need<engine::Node>("//star_" + std::to_string(star))->setVisible(false);
        }
        addEnemyModal(figure, map_->checkpointSpots[i]);
        // The handler keeps the place number and not the record, so onFigureTap() reads the
        // checkpoint's state at the moment of the tap.
        GlobalFun::minMoveClick(
            figure.picture, [this, place](engine::ui::Widget*) { onFigureTap(place); }, kTapDistance);
        const bool isTarget = target_ == place;
        // `figure` has been moved from after this line, so the steps below must use `kept`.
        Figure& kept = figures_.insert_or_assign(place, std::move(figure)).first->second;
        updateEnemyInfo(kept, record, isTarget, record.Star == 0 && !isTarget);
        // The last figure is enlarged by multiplying its present scale, which preserves the -1 of
        // a mirrored figure. The effect is added after updateEnemyInfo(), because that call
        // empties the picture panel.
        if (place == static_cast<int>(list->size())) {
            kept.node->setScaleX(kept.node->getScaleX() * kLastFigureScale);
            kept.node->setScaleY(kept.node->getScaleY() * kLastFigureScale);
            kept.picture->addChild(GlobalFun::createUiEffect(kLastFigureEffect, 0));
        }
        const gamedata::DupCheckPointRow* row = checkpointRow(record.DefineID);
        if (row == nullptr || !row->Box) {
            continue;
        }
        if (chests_.size() >= map_->boxSpots.size()) {
            engine::log::info(kBoxAnchorMissing, args_.dupType, args_.chapterId);
            complete = false;
            break;
        }
        // Chests take the Box_ anchors in order of appearance, not by checkpoint place. If
        // checkpoints 3 and 6 have a chest, they use Box_1 and Box_2.
        engine::Node* boxAnchor = map_->boxSpots[chests_.size()];
        auto button = engine::ui::Button::create(kChestClosed);
        // With content adaptation off, the button keeps its 90 by 80 size when updateGateBox()
        // changes the texture.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(kChestSize);
        boxAnchor->addChild(button);
        chests_.push_back(
            {.button = button, .checkpointId = record.DefineID, .glowing = false, .glow = nullptr});
        const std::int64_t checkpointId = record.DefineID;
        DialogParts::onClick(button.get(), [this, checkpointId] {
            showUI(eUI::UI_BOX, BoxUI::Args{.dupType = args_.dupType,
                                            .chapterId = args_.chapterId,
                                            .boxType = eBoxType::BT_Gate,
                                            .checkpointId = checkpointId});
        });
        updateGateBox(record, chests_.back());
    }
    if (!complete) {
        return;
    }
    // Scrolls to the target, or to the last cleared figure when everything is cleared and the
    // target lies past the end. With an empty list neither is found and the scroll position is
    // left alone.
    const auto found = figures_.find(target_);
    if (found != figures_.end()) {
        jumpToNewestTarget(*found->second.anchor);
    } else if (const auto cleared = figures_.find(lastCleared); cleared != figures_.end()) {
        jumpToNewestTarget(*cleared->second.anchor);
    }
    updateMapScale();
}

// Can be called again for the same figure: it clears the picture panel and rebuilds it. `locked`
// affects only the graying of the hero; the bubble and the marker follow `isTarget`. Without a
// table row the figure stays as it was.
void StoryCheckpointUI::updateEnemyInfo(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                                        bool isTarget, bool locked) {
    const gamedata::DupCheckPointRow* row = checkpointRow(record.DefineID);
    if (row == nullptr) {
        engine::log::error("story checkpoint list: checkpoint {} has no dup_check_point row",
                           record.DefineID);
        return;
    }
    DialogParts::paintName(figure.name, row->Name, row->Color);
    figure.picture->removeAllChildren();
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row->ShowPartnerId);
    if (hero == nullptr || hero->modelID == 0) {
        engine::log::error("story checkpoint {}: no partnerbase model for hero {}", record.DefineID,
                           row->ShowPartnerId);
    } else {
        engine::ui::ImageView::Ptr picture = GlobalFun::getHeroImg(hero->modelID);
        picture->setGrayed(locked);
        breathe(*picture);
        figure.picture->addChild(picture);
    }
    if (isTarget) {
        figure.bubble->setVisible(true);
        figure.bubbleText->setString(row->Dialog);
        // One marker serves the whole map. It is created for the first target and afterwards
        // moved, so it must leave its old figure before it is added to the new one.
        if (!targetEffect_) {
            targetEffect_ = GlobalFun::createUiEffect(kTargetEffect, 0, {}, false);
        }
        targetEffect_->removeFromParent(false);
        targetEffect_->setPosition(0, 260);
        figure.node->addChild(targetEffect_);
        targetEffect_->getAnimation().playWithIndex(0);
        return;
    }
    figure.bubble->setVisible(false);
    // The marker is taken off only if it hangs on this very figure; redrawing another figure must
    // not remove it from the current target.
    if (targetEffect_ && targetEffect_->getParent() == figure.node.get()) {
        targetEffect_->removeFromParent(false);
    }
}

// Puts the figure on its map anchor, turns it if the anchor is mirrored, and cancels the map's
// perspective scaling at that height.
void StoryCheckpointUI::addEnemyModal(Figure& figure, engine::Node& anchor) {
    anchor.removeAllChildren();
    figure.node->setPosition(0, 0);
    anchor.addChild(figure.node);
    figure.anchor = anchor;
    // A negative anchor scale would also mirror the name and the bubble text. The -1 on the node
    // undoes that for everything, and the picture alone is then mirrored again.
    if (anchor.getScaleX() < 0) {
        // The hero faces the other way; the bubble moves across and still reads normally.
        figure.node->setScaleX(-1);
        figure.picture->setScaleX(-figure.picture->getScaleX());
        figure.bubble->setPositionX(-figure.bubble->getPositionX());
    }
    if (!map_) {
        return;
    }
    // The height is measured inside the scene, so the scene's current scale does not affect it. An
    // anchor at height 960 gets about 1 / 1.117, which cancels the map's scale once the scroll
    // position is at -960. The X scale is divided and so keeps its sign; the Y scale is replaced.
    const float f = perspective(heightIn(anchor, map_->scene));
    anchor.setScaleX(anchor.getScaleX() / f);
    anchor.setScaleY(1 / f);
}

// Chooses between three looks: claimed, openable once the checkpoint has a star, and closed. The
// claimed test must come first, because a claimed chest belongs to a checkpoint that normally has
// stars too.
void StoryCheckpointUI::updateGateBox(const ChapterDataPool::CheckpointInfo& record, Chest& chest) {
    engine::ui::Button* button = chest.button.get();
    if (record.TakeBoxReward) {
        button->loadTextureNormal(kChestClaimed);
        // A held glow means the chest was openable while this window was up, so the opening effect
        // plays. A chest already claimed when the map is built has no glow and just gets the empty
        // picture.
        if (chest.glow) {
            chest.glow->removeFromParent();
            chest.glow.reset();
            const engine::Size size = button->getContentSize();
            engine::Armature::Ptr opening =
                GlobalFun::createUiEffect(kChestOpen, 0, [](engine::Armature* played) {
                    // Removed once it has played; its own callback must not free it while it runs.
                    played->runAction(engine::RemoveSelf::create());
                });
            opening->setPosition(size.width / 2, size.height / 2);
            button->addChild(opening);
        }
        chest.glowing = false;
        return;
    }
    if (record.Star > 0) {
        button->loadTextureNormal(kChestOpenable);
        // Repeated updates of an openable chest keep the existing glow and do not stack a second
        // one. Half of the 90 by 80 button puts it at (45, 40).
        if (!chest.glow) {
            engine::Armature::Ptr glow = GlobalFun::createUiEffect(kChestGlow, 0);
            const engine::Size size = button->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            button->addChild(glow, 1, kGlowTag);
            chest.glow = glow;
        }
        chest.glowing = true;
        return;
    }
    button->loadTextureNormal(kChestClosed);
}

void StoryCheckpointUI::refreshGateBox(std::int64_t checkpointId) {
    // The record is read again from the pool, so the chest shows the stored state. An id that is
    // unknown in this chapter changes nothing.
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfo(args_.dupType, args_.chapterId, checkpointId);
    if (record == nullptr) {
        return;
    }
    for (Chest& chest : chests_) {
        if (chest.checkpointId == checkpointId) {
            updateGateBox(*record, chest);
        }
    }
}

// Moves the target one place on. Both the figure and the pool record of the next place must exist;
// after the last checkpoint `target_` stays unchanged and the message is only logged.
void StoryCheckpointUI::updateCurrentTarget() {
    const int next = target_ + 1;
    const auto found = figures_.find(next);
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfoByOrder(args_.dupType, args_.chapterId, next);
    if (found == figures_.end() || record == nullptr) {
        engine::log::info(kNoMoreCheckpoints);
        return;
    }
    target_ = next;
    jumpToEnemy(next);
    updateEnemyInfo(found->second, *record, true, false);
}

// ---- scrolling and perspective

void StoryCheckpointUI::jumpToNewestTarget(const engine::Node& anchor) {
    engine::ui::Layout* content = widgets_->scroll->getInnerContainer();
    const float contentHeight = widgets_->scroll->getInnerContainerSize().height;
    const float viewHeight = widgets_->scroll->getContentSize().height;
    // Content no taller than the view cannot scroll, and going on would divide by zero or a
    // negative height below.
    if (content == nullptr || contentHeight <= viewHeight) {
        widgets_->scroll->jumpToPercentVertical(0);
        return;
    }
    // The offset counts from the top and leaves the anchor 480 above the view's lower edge. With
    // content 3000, view 960 and anchor height 1000 it is 3000 - 1000 - 960 + 480 = 1520, and 1520
    // / 2040 gives about 74.5 percent. Anchors near either end are held within 0 to 100.
    const float offset =
        std::max(0.0F, contentHeight - heightIn(anchor, *content) - viewHeight + kTargetOffset);
    widgets_->scroll->jumpToPercentVertical(
        std::clamp(offset / (contentHeight - viewHeight) * 100, 0.0F, 100.0F));
}

void StoryCheckpointUI::jumpToEnemy(int place) {
    const auto found = figures_.find(place);
    if (found == figures_.end()) {
        return;
    }
    // The jump changes the scroll position, on which the map's scale depends, so the scale is
    // brought up to date afterwards.
    jumpToNewestTarget(*found->second.anchor);
    updateMapScale();
    updateMapScale();
}

void StoryCheckpointUI::updateMapScale() {
    if (!map_) {
        return;
    }
    // Read before the resize, which moves the content, and written back after it. At a position of
    // -960 the factor is about 1.117, so a map 3000 high gets a container about 3351 high; the
    // width stays the same.
    const engine::Vec2 position = widgets_->scroll->getInnerContainerPosition();
    const float f = perspective(position.y);
    // A new size shows the content's top; the bottom edge stays where it was.
    widgets_->scroll->setInnerContainerSize({innerSize_.width, innerSize_.height * f});
    widgets_->scroll->setInnerContainerPosition(position);
    map_->scene->setScale(f);
}

// ---- description, attempts, taps

void StoryCheckpointUI::showChapterDesc() {
    // Set as the slide starts, so a tap during the slide already reverses it.
    descShown_ = true;
    // Stopping the running actions also cancels a pending automatic hide. The fixed start position
    // is needed because the slide is relative: begun from a half-finished slide, it would end in
    // the wrong place. The whole sequence is 0.3 seconds in, 5 seconds of rest, then
    // hideChapterDesc().
    widgets_->desc->stopAllActions();
    widgets_->desc->setPositionX(kDescHiddenX);
    widgets_->desc->runAction(engine::Sequence::create(
        engine::MoveBy::create(kDescSlideSeconds, {kDescSlide, 0}), engine::CallFunc::create([this] {
            widgets_->up->setVisible(true);
            widgets_->knight->setVisible(false);
        }),
        engine::DelayTime::create(kDescShownSeconds),
        engine::CallFunc::create([this] { hideChapterDesc(); })));
}

void StoryCheckpointUI::hideChapterDesc() {
    descShown_ = false;
    // Cancels the showing sequence, so its delayed hide cannot run after the player has closed the
    // panel by hand.
    widgets_->desc->stopAllActions();
    widgets_->desc->setPositionX(kDescShownX);
    widgets_->desc->runAction(engine::Sequence::create(
        engine::MoveBy::create(kDescSlideSeconds, {-kDescSlide, 0}), engine::CallFunc::create([this] {
            widgets_->up->setVisible(false);
            widgets_->knight->setVisible(true);
        })));
}

void StoryCheckpointUI::updateChallengeTime() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::optional<pkt::S2C_DupUpdateTime>& shared = pool.getDupTimeInfo(args_.dupType);
    // Until a time record exists the label keeps its earlier text. A used count above the maximum
    // is shown as 0.
    if (!shared) {
        return;
    }
    const std::int64_t left = pool.getDupAttackTimeMax(args_.dupType, PlayerData::get().getVipLevel()) -
                              static_cast<std::int64_t>(shared->UsedCountLimit);
    widgets_->attempts->setString(std::to_string(std::max<std::int64_t>(left, 0)));
}

void StoryCheckpointUI::onFigureTap(int place) {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const ChapterDataPool::CheckpointInfo* record =
        pool.getCheckpointInfoByOrder(args_.dupType, args_.chapterId, place);
    if (record == nullptr) {
        return;
    }
    // A checkpoint without stars opens only if it is the target. The tip names the checkpoint
    // directly before the tapped one: with target 3, a tap on place 5 names checkpoint 4. If that
    // one or its row is not found, the name is left empty.
    if (record->Star == 0 && place != target_) {
        const ChapterDataPool::CheckpointInfo* before =
            pool.getCheckpointInfoByOrder(args_.dupType, args_.chapterId, place - 1);
        const gamedata::DupCheckPointRow* row = before != nullptr ? checkpointRow(before->DefineID) : nullptr;
        GlobalFun::showErroTips(std::string("通关") + (row != nullptr ? row->Name : "") + "开启");
        return;
    }
    // The record is passed as the packet type that StoryCheckpointInfoUI declares as its
    // arguments.
    showUI(eUI::UI_STORY_CHECKPOINTINFO, pkt::S2C_GetCheckPointInfo(*record));
}

// ---- events

void StoryCheckpointUI::onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
    // Lists of other types or chapters raise the same event and are ignored here.
    if (arrived.type != args_.dupType || arrived.chapterId != args_.chapterId) {
        return;
    }
    refreshEnemyInfo();
    updateChallengeTime();
}

void StoryCheckpointUI::onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed) {
    // The order is looked up within this window's chapter, so a star for a checkpoint outside it
    // gives no place and is dropped.
    const std::optional<int> place = ChapterDataPool::get().getCheckpointOrder(args_.dupType, args_.chapterId,
                                                                               changed.checkpoint.DefineID);
    if (!place) {
        return;
    }
    const auto found = figures_.find(*place);
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfoByOrder(args_.dupType, args_.chapterId, *place);
    if (found != figures_.end() && record != nullptr) {
        // A figure that has just received a star is neither target nor locked, so it loses the
        // bubble and the gray. If it carried the marker, that comes off too, until
        // updateCurrentTarget() places it on the next figure.
        updateEnemyInfo(found->second, *record, false, false);
    }
}

void StoryCheckpointUI::onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed) {
    if (changed.type == args_.dupType) {
        updateChallengeTime();
    }
}

void StoryCheckpointUI::onFirstPass(const evt::FUBEN_FIRST_PASS& passed) {
    if (passed.type != args_.dupType) {
        return;
    }
    const gamedata::DupCheckPointRow* row = checkpointRow(passed.checkpointId);
    const auto* chapter =
        row != nullptr ? gamedata::loader().row<gamedata::DupChapterRow>(row->EnterChapter) : nullptr;
    // Side-story chapters, those with Tale set, get no first-win window. If the checkpoint or
    // chapter row is missing, the win is still remembered.
    if (chapter != nullptr && chapter->Tale) {
        return;
    }
    firstWin_ = passed.checkpointId;
}

void StoryCheckpointUI::onBattleOver(const evt::BATTLE_OVER&) {
    if (!firstWin_) {
        return;
    }
    // The id is copied and the memory cleared before the window opens, so a later battle end does
    // not show the same reward again.
    const std::int64_t checkpointId = *firstWin_;
    firstWin_.reset();
    showUI(eUI::UI_STORY_FIRST_DROP, StoryCheckpointFirstWinDropUI::Args{.checkpointId = checkpointId});
}

void StoryCheckpointUI::onGateBox(const evt::FUBEN_UPDATE_GAGE_BOX& changed) {
    if (changed.type == args_.dupType) {
        refreshGateBox(changed.checkpointId);
    }
}

void StoryCheckpointUI::onNewCheckpoint(const EventArgs&) {
    // The figures are left alone here; onShow() clears the flag and moves the target.
    newTargetDue_ = true;
}
