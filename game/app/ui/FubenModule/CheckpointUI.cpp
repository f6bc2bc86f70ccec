/*
 * Draws one chapter as a scrolling map of checkpoint figures and keeps it in step with battles
 * fought while it is covered. build() binds the layout, registers the handlers and draws; the
 * battle handlers only note what changed, and onShow() turns those notes into redraws, a new
 * target and talks. Trust mode runs as a chain: showChapterTrusting() waits, openChapterTrust()
 * picks the checkpoint, canStarTrust() checks stamina and startCheckpointTrust() opens the panels.
 * args_, chapterRow_ and currentTarget_ are shared by nearly all of this, so a change of chapter
 * must go through switchChapter(), which resets them together with the pending notes.
 */
#include "app/ui/FubenModule/CheckpointUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/BoxUI.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/ChapterStory.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/EnemyInvasionInfoUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

HG_REGISTER_WINDOW(CheckpointUI);
HG_WINDOW_SAMPLE(CheckpointUI,
                 [] { return UIArgs::of(CheckpointUI::Args{.dupType = 1, .chapterId = 11001}); });
// The argument is a checkpoint id here, while the box and enemy hooks below take a position
// number.
HG_REGISTER_GUIDE_TARGET(CheckpointUI, eUI::UI_CHECKPOINT, "getEnemyWidget",
                         [](CheckpointUI& map, const GuideTargetArgs& args) {
                             return map.getEnemyWidget(args.integer(0));
                         });
HG_REGISTER_GUIDE_TARGET(CheckpointUI, eUI::UI_CHECKPOINT, "getBoxWidget",
                         [](CheckpointUI& map, const GuideTargetArgs& args) {
                             return map.getBoxWidget(static_cast<int>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(CheckpointUI, eUI::UI_CHECKPOINT, "getBottomBox",
                         [](CheckpointUI& map, const GuideTargetArgs& args) {
                             return map.getBottomBox(static_cast<int>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(CheckpointUI, eUI::UI_CHECKPOINT, "getEnemy",
                         [](CheckpointUI& map, const GuideTargetArgs& args) {
                             return map.getEnemy(static_cast<int>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(CheckpointUI, eUI::UI_CHECKPOINT, "getBackBtn",
                         [](CheckpointUI& map, const GuideTargetArgs&) { return map.getBackBtn(); });
HG_REGISTER_GUIDE_TARGET(CheckpointUI, eUI::UI_CHECKPOINT, "jumpToTop",
                         [](CheckpointUI& map, const GuideTargetArgs&) -> engine::Node* {
                             // This hook only scrolls the map, so it has no node to hand back to
                             // the guide.
                             map.jumpToTop();
                             return nullptr;
                         });

namespace {

using fuben::checkpointRow;

using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_Normal;

// Marks the delayed trust step on frameNode, so that it alone can be cancelled without stopping
// other actions of the frame.
constexpr int kTrustStepsTag = 7511;
constexpr int kFlipTag = 7512;
constexpr int kBreathTag = 7513;
// Wait and growth add up to 0.7 seconds, the time before a new target becomes currentTarget_ in
// updateCurrentTarget().
constexpr double kBubbleWait = 0.4;
constexpr double kBubbleGrow = 0.3;
constexpr float kTouchSize = 150;

// Star box textures by box (copper, silver, gold) and state.
struct BoxLook {
    const char* closed;
    const char* open;
    const char* empty;
};
// Indexed by the position of a box in progressBoxTable, so the order must stay the same as in
// kBoxes in build().
constexpr std::array<BoxLook, 3> kBoxLooks{{
    {"common/baoxiangtong_guan.png", "common/baoxiangtong_kai.png", "common/baoxiangtong_kong.png"},
    {"common/baoxiangyin_guan.png", "common/baoxiangyin_kai.png", "common/baoxiangyin_kong.png"},
    {"common/baoxiangjin_guan.png", "common/baoxiangjin_kai.png", "common/baoxiangjin_kong.png"},
}};

// Sets both looks to the same picture, so a box does not fall back to another state's texture
// while it is pressed.
void setTextures(engine::ui::Button* button, const char* texture) {
    button->loadTextureNormal(texture);
    button->loadTexturePressed(texture);
}

}  // namespace

CheckpointUI::CheckpointUI() : ChapterMapUI({.who = "checkpoint map"}) {}

// args_ must be filled before build() runs, because the chapter row, the title and the trust check
// are all derived from it.
void CheckpointUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void CheckpointUI::closeNextFrame() {
    // The scene lists the window only once it is built: it closes in the next
    // frame.
    frameNode->runAction(engine::CallFunc::create([this] { close(); }));
}

// Every trust step asks this first, so for dungeon types other than normal and elite the whole
// chain does nothing, even with trust mode switched on.
bool CheckpointUI::trustRuns() const {
    return ChapterDataPool::get().getIsOpenTrust() &&
           (args_.dupType == DT_Normal || args_.dupType == DT_Elite);
}

// On failure the method leaves built_ false and widgets_ empty. onShow() then returns before it
// touches a widget, and teardown() leaves the music alone.
void CheckpointUI::build() {
    chapterRow_ = gamedata::loader().requireRow<gamedata::DupChapterRow>(args_.chapterId, "CheckpointUI");
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded() || chapterRow_ == nullptr) {
        engine::log::error("checkpoint map: no layout or no dup_chapter row {}; the map closes",
                           args_.chapterId);
        closeNextFrame();
        return;
    }
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView"),
        .panelUi = binder.ref<engine::Node>("//panel_ui"),
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .back = binder.onClickRef<engine::ui::Button>("//back",
                                                      [this] {
                                                          // The scene is taken before close(), so the check
                                                          // below does not depend on what a closed window
                                                          // still knows about its scene.
                                                          GameScene* scene = getScene();
                                                          close();
                                                          if (scene != nullptr && scene->isBlack()) {
                                                              showUI(eUI::UI_Main);
                                                          }
                                                          guide::touchEnd(eUI::UI_CHECKPOINT);
                                                      }),
        .title = binder.ref<engine::ui::Text>("//chaptername"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar"),
        .totalStar = binder.ref<engine::ui::Text>("//Label_TotalStar"),
    };
    bindStages(*widgets_->scroll, binder.ref<engine::Node>("//instance"));

    // The rank request is sent before the window is shown, with the dungeon type narrowed to one
    // byte for the message.
    binder.onClick("//top", [this] {
        ChapterMsg::reqDupStarRank(static_cast<std::uint8_t>(args_.dupType));
        showUI(eUI::UI_STAR_TOP);
    });
    binder.need<engine::Node>("//top//ImageView_Tips")->setVisible(false);
    drawTitle();

    constexpr std::array<const char*, 3> kBoxes{"//copperbox", "//silverbox", "//goldbox"};
    constexpr std::array<const char*, 3> kLabels{"//Label_CopperStar", "//Label_SilverStar",
                                                 "//Label_GoldStar"};
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        // Boxes are numbered from 1 for BoxUI but stored from 0: copper is index 0 and box 1, gold
        // is index 2 and box 3. The handler captures the number by value and reads args_ at the
        // click, so it follows a later switch of chapter.
        const auto box = static_cast<std::int64_t>(i + 1);
        progressBoxTable.push_back(StarBox{
            .button = binder.onClickRef<engine::ui::Button>(
                kBoxes[i],
                [this, box] {
                    showUI(
                        eUI::UI_BOX,
                        BoxUI::Args{.dupType = args_.dupType, .chapterId = args_.chapterId, .boxType = box});
                    guide::touchEnd(eUI::UI_CHECKPOINT);
                }),
            .label = binder.ref<engine::ui::Text>(kLabels[i]),
            .glow = nullptr,
        });
    }

    // Handlers are in place before the first drawing, so an event raised while the chapter is
    // being shown already finds them.
    registerEvents();
    showChapter();
    // Set last, because onShow() and teardown() take it as the sign that the widgets are bound and
    // the chapter was drawn.
    built_ = true;
}

void CheckpointUI::drawTitle() {
    // A chapter without an index is shown as number 0 instead of failing; index 3 gives "第3章 "
    // followed by the row's name.
    const std::optional<int> index = ChapterDataPool::get().getChpaterIdx(args_.dupType, args_.chapterId);
    widgets_->title->setString("第" + std::to_string(index.value_or(0)) + "章 " + chapterRow_->Name);
}

// The stars are drawn at once from whatever the pool holds, and again in onStagesArrived() when
// the checkpoint list comes in.
void CheckpointUI::showChapter() {
    showStages();
    refreshStarInfo();
}

bool CheckpointUI::switchChapter(const Args& asked) {
    // The row is looked up before any member changes, so a failed switch leaves the old chapter
    // intact and onShow() can simply close the window.
    const auto* row = gamedata::loader().requireRow<gamedata::DupChapterRow>(asked.chapterId, "CheckpointUI");
    if (row == nullptr) {
        return false;
    }
    // What was kept for the chapter shown belongs to it alone.
    args_ = asked;
    chapterRow_ = row;
    // These notes would otherwise be applied by the onShow() that is running right now, to figures
    // of a different chapter.
    newTarget_ = false;
    needUpdateCheckpoint = false;
    needUpdateCheckpointInfo.reset();
    firstPassCall.reset();
    isFirstPassCheckpoint = false;
    storyAfterTalk_ = false;
    // A talk or story held back for the level-up popup belongs to the old chapter and must not
    // start over the new map.
    levelUpWait_ = nullptr;
    waitingPotions_ = false;
    currentTarget_ = 0;
    // A step already scheduled would still fire within its delay and, since args_ has changed,
    // challenge a checkpoint of the new chapter.
    frameNode->stopActionByTag(kTrustStepsTag);
    drawTitle();
    showChapter();
    return true;
}

// Handlers with a typed parameter are registered without an event id; useTiliItemSucEvent() takes
// plain EventArgs, so its id is passed explicitly.
void CheckpointUI::registerEvents() {
    registerStageEvents();
    registMember<&CheckpointUI::onStarBox>();
    registMember<&CheckpointUI::onFirstPass>();
    registMember<&CheckpointUI::onCheckpointStar>();
    registMember<&CheckpointUI::onStory>();
    registMember<&CheckpointUI::onStoryClose>();
    registMember<&CheckpointUI::useTiliItemSucEvent>(EVT::USE_COMMODITY_ITEM);
    registEvent(EVT::FUBEN_UPDATE_ENEMYLIST, [this](const EventArgs&) { checkEnemyNotice(); });
    // hasMoshen is read when the end story closes: while it is true, onStoryClose() brings the map
    // back instead of closing it.
    registEvent(EVT::MOSHEN_COMEUP_NOTIFY, [this](const EventArgs&) {
        // Trust mode does not hold the map open for a demon.
        hasMoshen = !ChapterDataPool::get().getIsOpenTrust();
    });
    // Ignoring the demon carries out the close that onStoryClose() put off, but only after a first
    // pass of the chapter. The flag is cleared first so that it cannot close a later map too.
    registEvent(EVT::MOSHEN_COMEUP_IGNORE, [this](const EventArgs&) {
        hasMoshen = false;
        if (BattleData::isFirstPassChapter()) {
            BattleData::setFristPassChapter(false);
            close();
        }
    });
    // Choosing the fight clears both flags and leaves the map open.
    registEvent(EVT::MOSHEN_COMEUP_FIGHT, [this](const EventArgs&) {
        hasMoshen = false;
        BattleData::setFristPassChapter(false);
    });
    registEvent(EventId(knight::kLevelUpCloseEvent), [this](const EventArgs&) {
        if (levelUpWait_) {
            // The continuation is moved out before it runs. It may be openEndStory(), which sets
            // levelUpWait_ to null and would destroy the function while it is still executing if
            // it were called in place.
            std::function<void()> then = std::move(levelUpWait_);
            levelUpWait_ = nullptr;
            then();
        }
    });
}

// The stages are released before the armature data is dropped, so no figure or marker of this map
// is left when its effect data goes.
void CheckpointUI::teardown() {
    close(eUI::UI_EnemyInvasionInfo);
    releaseStages();
    // A map that failed to build never started its own music, so there is nothing to switch back.
    if (built_) {
        GlobalFun::PlayMusic(kMainMusic, true);
    }
    for (const char* effect : {"effect_baoxiang_normal", "effect_baoxiang_open", kTargetEffect}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

// --- The map ---

void CheckpointUI::logMissingAnchor(int) const {
    engine::log::error(" 配置关卡数和地图中的关卡数不匹配 dupType: {}  chapterId: {} ", args_.dupType,
                       args_.chapterId);
}

void CheckpointUI::logMissingBox(std::size_t) const {
    engine::log::error(" 配置关卡中的宝箱数与关卡地图中不匹配 dupType: {}  chapterId: {}", args_.dupType,
                       args_.chapterId);
}

void CheckpointUI::onGateOpened() {
    guide::touchEnd(eUI::UI_CHECKPOINT);
}

// Builds the figure on its anchor, adds a touch panel and evens out the anchor's mirroring. The
// result is returned by value, so nothing here may keep a reference to the local figure.
CheckpointUI::Figure CheckpointUI::makeFigure(engine::Node& anchor, const engine::Node::Ptr& made,
                                              int place) {
    WidgetBinder binder = binderFor(*made, std::string(kLayout) + " figure");
    auto touch = engine::ui::Layout::create();
    touch->setName("Panel_touch");
    touch->setContentSize({kTouchSize, kTouchSize});
    // The anchor at bottom centre makes the panel stand on the figure's origin: with a side of 150
    // it covers x from -75 to 75 and y from 0 to 150.
    touch->setAnchorPoint({0.5F, 0});
    touch->setPosition({0, 0});
    made->addChild(touch);
    Figure figure{stagemap::placeFigure(anchor, made, binder, place), binder.ref<engine::Node>("img_hanhua"),
                  binder.ref<engine::ui::Text>("//label_hanhua"), *touch};
    bindFigureTouch(figure);

    const float scaleX = anchor.getScaleX();
    // A zero scale gives neither a facing direction nor a usable factor for counterTilt(), so the
    // figure is returned as placed, with bubbleSign still 1.
    if (scaleX == 0) {
        engine::log::error("checkpoint map: anchor {} of stage map '{}' has X scale 0", anchor.getName(),
                           mapRes_);
        return figure;
    }
    if (scaleX < 0) {
        // The anchor's negative X scale and this -1 cancel out, so the figure is upright again.
        // The bubble is then turned on its own and moved to the opposite side of the figure.
        made->setScaleX(-1);
        figure.bubble->setScaleX(-1);
        figure.bubble->setPositionX(-figure.bubble->getPositionX());
        figure.bubbleText->setScaleX(-1);
        // Remembered because the scale actions on the bubble set absolute values: without the
        // sign, the first flip or growth would undo the mirroring.
        figure.bubbleSign = -1;
    }
    // The stage map leans back: a figure higher up is drawn smaller.
    stagemap::counterTilt(*widgets_->scroll, anchor, scaleX);
    return figure;
}

// The target argument has three meanings. True shows the bubble and puts the marker on this
// figure; false hides the bubble but leaves the marker where it is; an empty value hides the
// bubble and also removes the marker if it stands here.
void CheckpointUI::dressStage(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                              const gamedata::DupCheckPointRow& row, std::optional<bool> target) {
    // On a mirrored anchor the model faces the other way.
    stagemap::dressFigure(figure, row, record.Star, figure.bubbleSign, kBreathTag, "checkpoint map");
    if (target == true) {
        figure.bubble->setVisible(true);
        figure.bubbleText->setString(row.Dialog);
        startBubbleFlip(figure);
        marker_.show(*figure.root, figure.place);
    } else {
        figure.bubble->setVisible(false);
        // Ends the endless flip, which would otherwise keep running on a hidden bubble.
        figure.bubble->stopAllActions();
        if (!target.has_value() && marker_.place() == figure.place) {
            marker_.remove();
        }
    }
}

void CheckpointUI::bindFigureTouch(Figure& figure) {
    // Only the place number is captured. The Figure is a local of makeFigure() at this point, so a
    // captured reference would dangle after the return.
    const int place = figure.place;
    stagemap::onTap(*figure.touch, kTapSlop, [this, place] { onFigureTapped(place); });
}

void CheckpointUI::onFigureTapped(int place) {
    // Record and row are looked up at the moment of the tap, so the panel gets the current stars
    // and not those from when the figure was made. A place without either one ignores the tap.
    const ChapterDataPool::CheckpointInfo* record = recordAt(place);
    const gamedata::DupCheckPointRow* row = record == nullptr ? nullptr : checkpointRow(record->DefineID);
    if (record == nullptr || row == nullptr) {
        return;
    }
    // A copy, because the talk may end much later, when the record in the pool could have been
    // replaced.
    const pkt::S2C_GetCheckPointInfo shown = *record;
    const auto talk = static_cast<int>(row->preBattleTalk);
    // An id of 0 means that the checkpoint has no talk. A talk already seen is skipped and the
    // panel opens directly.
    if (talk != 0 && !GlobalFun::isStoryTalked(talk)) {
        setWidgetsState(false);
        // Marked as seen before it starts, so that neither a second tap nor trust mode plays it
        // again.
        GlobalFun::setStoryTalked(talk);
        // The window may be closed while the talk is running; the weak pointer lets the callback
        // notice this and open nothing.
        const std::weak_ptr<GameUI> self = weak_from_this();
        GlobalFun::openStoryTalk(talk, [self, shown] {
            const auto window = std::dynamic_pointer_cast<CheckpointUI>(self.lock());
            if (!window || !window->isLoaded()) {
                return;
            }
            window->setWidgetsState(true);
            window->showUI(eUI::UI_CHECKPOINT_INFO, shown);
            guide::touchEnd(eUI::UI_CHECKPOINT);
        });
        // Reported once the talk has ended: a guide step that points into the info
        // panel waits for it.
        return;
    }
    showUI(eUI::UI_CHECKPOINT_INFO, shown);
    guide::touchEnd(eUI::UI_CHECKPOINT);
}

// One cycle takes 7.6 seconds: 7 of rest, 0.4 to shrink to a tenth and 0.2 to grow back. With a
// sign of -1 the X scale goes from -1 to -0.1 and back; a plain 0.1 would turn the bubble over.
void CheckpointUI::startBubbleFlip(Figure& figure) {
    // Stopping everything first means a repeated call restarts the cycle and never runs two scale
    // actions against each other.
    figure.bubble->stopAllActions();
    const float s = figure.bubbleSign;
    auto flip = engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(7), engine::ScaleTo::create(0.4, s * 0.1F, 0.1F),
                                 engine::ScaleTo::create(0.2, s, 1)));
    flip->setTag(kFlipTag);
    figure.bubble->runAction(flip);
}

// --- Stars and boxes ---

void CheckpointUI::refreshStarInfo() {
    // Until the pool knows the chapter, the widgets keep what they show; onStagesArrived() calls
    // this again later.
    const auto chapter = ChapterDataPool::get().getChpaterInfo(args_.dupType, args_.chapterId);
    if (!chapter) {
        return;
    }
    const ChapterDataPool::ChapterInfo& info = *chapter->first;
    widgets_->totalStar->setString(std::to_string(info.ReceivedStar) + "/" + std::to_string(info.TotalStar));
    // Counts the limits met from the start of the list and stops at the first one missed, so it
    // relies on ascending limits. With limits 10, 20 and 30 and 20 stars, reached is 2.
    std::size_t reached = 0;
    while (reached < info.StarEncList.size() && info.StarEncList[reached].StarLimit <= info.ReceivedStar) {
        ++reached;
    }
    // The bar moves in thirds, one for each box reached, and not with the single stars: 2 boxes
    // give about 66.7 percent.
    widgets_->bar->setPercent(static_cast<float>(reached) / 3.0F * 100.0F);
    for (std::size_t i = 0; i < progressBoxTable.size(); ++i) {
        StarBox& box = progressBoxTable[i];
        // A chapter may have fewer star entries than there are boxes; the spare boxes stay closed
        // and carry no number.
        if (i >= info.StarEncList.size()) {
            setTextures(box.button, kBoxLooks[i].closed);
            box.label->setString("");
            continue;
        }
        const ChapterDataPool::StarEnc& entry = info.StarEncList[i];
        const engine::Vec2 centre = box.button->getAnchorPointInPoints();
        if (entry.Received) {
            // The glow shows that the box was waiting to be claimed on this map, so the opening
            // effect plays just once. A box claimed earlier has no glow and goes straight to the
            // empty picture.
            if (box.glow) {
                box.glow->removeFromParent();
                box.glow.reset();
                // The effect removes itself from the button when it has finished, so no reference
                // to it is kept.
                auto open = GlobalFun::createUiEffect(
                    "effect_baoxiang_open", 0, [](engine::Armature* done) { done->removeFromParent(); });
                open->setPosition(centre);
                box.button->addChild(open, 20);
            }
            setTextures(box.button, kBoxLooks[i].empty);
        } else if (info.ReceivedStar >= entry.StarLimit) {
            setTextures(box.button, kBoxLooks[i].open);
            // This method runs on many events; the check keeps a second glow from being stacked on
            // the first.
            if (!box.glow) {
                box.glow = GlobalFun::createUiEffect("effect_baoxiang_normal");
                box.glow->setPosition(centre);
                box.button->addChild(box.glow);
            }
        } else {
            setTextures(box.button, kBoxLooks[i].closed);
        }
        box.label->setString(std::to_string(entry.StarLimit));
    }
}

// --- Showing again ---

void CheckpointUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!built_) {
        return;
    }
    // The map raised for another chapter shows that chapter.
    if (!args.empty()) {
        const Args asked = readArgs<Args>(args);
        // The switch is tried only when type or chapter differs. Being raised again for the same
        // chapter keeps the pending notes, which are applied below.
        if ((asked.dupType != args_.dupType || asked.chapterId != args_.chapterId) && !switchChapter(asked)) {
            close();
            return;
        }
    }
    // Comes after a possible switch, because the notice depends on the chapter in args_.
    checkEnemyNotice();
    if (needUpdateCheckpoint) {
        needUpdateCheckpoint = false;
        refreshStarInfo();
        if (needUpdateCheckpointInfo) {
            // Copied out before the reset, which destroys the stored value.
            const ChapterDataPool::CheckpointInfo changed = *needUpdateCheckpointInfo;
            needUpdateCheckpointInfo.reset();
            const gamedata::DupCheckPointRow* row = checkpointRow(changed.DefineID);
            // The star change may concern a checkpoint of another chapter or type; such a change
            // is dropped because this map has no figure for it.
            if (row != nullptr && changed.Type == args_.dupType && row->EnterChapter == args_.chapterId) {
                const std::optional<int> place = ChapterDataPool::get().getCheckpointOrder(
                    args_.dupType, args_.chapterId, changed.DefineID);
                // The figure is redrawn from the pool's present record; the one carried by the
                // event serves only to identify the checkpoint.
                const ChapterDataPool::CheckpointInfo* live = place ? recordAt(*place) : nullptr;
                if (Figure* figure = place ? figureAt(*place) : nullptr;
                    figure != nullptr && live != nullptr) {
                    updateEnemyInfo(*figure, *live, std::nullopt);
                }
            }
        }
    }
    if (newTarget_) {
        newTarget_ = false;
        // An elite chapter has no end story, so in trust mode the map closes as soon as no figure
        // is left. For a normal chapter updateCurrentTarget() has already started the story and
        // the map stays.
        if (!updateCurrentTarget() && trustRuns() && args_.dupType == DT_Elite) {
            close();
            return;
        }
    } else if (figureAt(currentTarget_) != nullptr) {
        showChapterTrusting();
    } else {
        endTrustWithNothingToFight();
    }
    // Must follow the target step: showChapterStory(), reached from there, reads
    // isFirstPassCheckpoint to decide whether the story waits for the talk, and this call clears
    // that flag.
    if (firstPassCall) {
        // The pair is copied, since the call resets firstPassCall as its first act.
        const auto [type, checkpointId] = *firstPassCall;
        onFristPassCheckpoint(type, checkpointId);
    }
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    GlobalFun::PlayMusic(kMusic, true);
    // Tells onStagesArrived() that a show has already gone by without the list and that it must
    // continue trust mode itself.
    shownOnce_ = true;
}

// Moves the target one place on, for example from 3 to 4, and animates the new figure.
// currentTarget_ keeps the old place until the bubble has grown.
bool CheckpointUI::updateCurrentTarget() {
    const int next = currentTarget_ + 1;
    Figure* figure = figureAt(next);
    if (figure == nullptr) {
        engine::log::info("{}", kNoMoreCheckpoints);
        // Running out of figures means the end of the chapter, and only a normal chapter has a
        // story for it.
        if (args_.dupType == DT_Normal) {
            showChapterStory();
        }
        return false;
    }
    showChapterTrusting();
    figure->root->setVisible(true);
    const ChapterDataPool::CheckpointInfo* record = recordAt(next);
    if (record == nullptr) {
        engine::log::error(" 配置的关卡数与地图中不匹配 dupType: {}  chapterId: {}", args_.dupType,
                           args_.chapterId);
        // The figure exists, so the chapter is not finished: returning false would make onShow()
        // close an elite map in trust mode.
        return true;
    }
    jumpToEnemy(next);
    updateEnemyInfo(*figure, *record, true);

    // The figure jumps in from the left; the bubble grows meanwhile, and only
    // then is it the target.
    stagemap::jumpIn(*figure->root, *figure->plate,
                     figure->root->getPosition() - engine::Vec2(stagemap::kEntryDistance, 0));
    engine::Node* bubble = figure->bubble;
    const float s = figure->bubbleSign;
    // Any scale action still on the bubble would fight the growth from zero that starts here.
    bubble->stopAllActions();
    bubble->setScale(0);
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleWait),
                                               engine::ScaleTo::create(kBubbleGrow, s, 1),
                                               engine::CallFunc::create([this, next] {
                                                   // The figure is looked up again by place, because
                                                   // the map may have been rebuilt during the 0.7
                                                   // seconds and the old pointer may be stale.
                                                   if (Figure* arrived = figureAt(next)) {
                                                       startBubbleFlip(*arrived);
                                                       marker_.show(*arrived->root, arrived->place);
                                                   }
                                                   currentTarget_ = next;
                                               })));
    return true;
}

// --- After a first pass ---

bool CheckpointUI::afterTalkPending(std::int64_t checkpointId) const {
    const gamedata::DupCheckPointRow* row = checkpointRow(checkpointId);
    // A talk id of 0 means none, and a talk already marked as seen no longer counts as pending.
    return row != nullptr && row->afterBattleTalk != 0 &&
           !GlobalFun::isStoryTalked(static_cast<int>(row->afterBattleTalk));
}

void CheckpointUI::onFristPassCheckpoint(std::int64_t type, std::int64_t checkpointId) {
    firstPassCall.reset();
    const bool pending = type == args_.dupType && afterTalkPending(checkpointId);
    // Cleared even when there is no talk to play, so that a later end story does not wait for one.
    isFirstPassCheckpoint = false;
    if (!pending) {
        return;
    }
    // The row needs no null check here: afterTalkPending() returned true, which it does only for
    // an existing row.
    const auto talk = static_cast<int>(checkpointRow(checkpointId)->afterBattleTalk);
    // Capturing this directly is enough for the outer function, which is run at once or kept in a
    // member of this window. The talk's own callback can outlive the window and uses a weak
    // pointer.
    auto play = [this, talk] {
        setWidgetsState(false);
        GlobalFun::setStoryTalked(talk);
        const std::weak_ptr<GameUI> self = weak_from_this();
        GlobalFun::openStoryTalk(talk, [self] {
            const auto window = std::dynamic_pointer_cast<CheckpointUI>(self.lock());
            if (!window || !window->isLoaded()) {
                return;
            }
            window->setWidgetsState(true);
            // Set by showChapterStory() earlier in the same show, when the chapter's last
            // checkpoint also had a talk. The end story then follows here.
            if (window->storyAfterTalk_) {
                window->storyAfterTalk_ = false;
                window->openEndStory();
            }
        });
    };
    if (g_getNeedShowLevelUp()) {
        awaitLevelUp(play);
        return;
    }
    play();
}

void CheckpointUI::awaitLevelUp(std::function<void()> then) {
    // There is one slot only: a new continuation replaces the one that was waiting.
    levelUpWait_ = std::move(then);
}

// Chooses when the end story opens: after a pending talk, at once in trust mode, after the
// level-up popup, or immediately if nothing is in the way.
void CheckpointUI::showChapterStory() {
    if (args_.dupType != DT_Normal) {
        return;
    }
    const bool deferred = g_getNeedShowLevelUp();
    if (isFirstPassCheckpoint && afterTalkPending(lastCheckpointId)) {
        // The talk plays first (after the level-up popup, if one waits); the story
        // follows it.
        levelUpWait_ = nullptr;
        storyAfterTalk_ = true;
        return;
    }
    // In trust mode the popup is closed instead of waited for, so the run does not stop until
    // somebody dismisses it.
    if (deferred && ChapterDataPool::get().getIsOpenTrust()) {
        close(eUI::UI_LevelupUI);
        openEndStory();
        return;
    }
    if (deferred) {
        awaitLevelUp([this] { openEndStory(); });
        return;
    }
    openEndStory();
}

void CheckpointUI::openEndStory() {
    // Both ways of waiting are cleared, so neither the popup nor a talk can open the story a
    // second time.
    levelUpWait_ = nullptr;
    storyAfterTalk_ = false;
    showUI(eUI::UI_DUP_STORY, DupStory::Args{.chapterId = args_.chapterId, .stage = eStoryStage::SS_End});
    showBgOnly(true);
}

void CheckpointUI::setWidgetsState(bool visible) {
    // The stage map may not be there yet; the fixed widgets are switched in either case.
    if (map_) {
        map_->figures->setVisible(visible);
        map_->effects->setVisible(visible);
    }
    widgets_->topBar->setVisible(visible);
    widgets_->panelUi->setVisible(visible);
}

void CheckpointUI::showBgOnly(bool only) {
    if (only) {
        setWidgetsState(false);
        oldPos = widgets_->scroll->getInnerContainerPosition();
        widgets_->scroll->setInnerContainerSize(baseSize_);
        if (map_) {
            map_->panel->setScale(1);
        }
        // With the inner size and the panel scale back at their base values, 50 percent shows the
        // middle of the map behind the story.
        widgets_->scroll->jumpToPercentVertical(50);
        return;
    }
    setWidgetsState(true);
    if (oldPos) {
        widgets_->scroll->setInnerContainerPosition(*oldPos);
        oldPos.reset();
    }
    // Runs after the scroll position is restored, because showBgOnly(true) had set the panel scale
    // to 1 and it has to be worked out anew.
    updateMapScale();
}

// Opens or closes the notice from the present data alone, so it can be called at every show and at
// every change of the enemy list. Other types than elite have no foe here and always take the
// closing branch.
void CheckpointUI::checkEnemyNotice() {
    const ChapterDataPool::FoeInfo* foe =
        args_.dupType == DT_Elite ? ChapterDataPool::get().getEnemyData(args_.chapterId) : nullptr;
    if (foe != nullptr && foe->ChallengeTime <= 0 && !ChapterDataPool::get().getIsOpenTrust()) {
        showUI(eUI::UI_EnemyInvasionInfo, EnemyInvasionInfoUI::Args{.chapterId = args_.chapterId});
    } else {
        close(eUI::UI_EnemyInvasionInfo);
    }
}

// --- Scrolling ---

void CheckpointUI::jumpToTop() {
    widgets_->scroll->jumpToPercentVertical(0);
    updateMapScale();
    updateMapScale();
}

// --- Guide hooks ---

engine::Node* CheckpointUI::getEnemyWidget(std::int64_t checkpointId) {
    const gamedata::DupCheckPointRow* row = checkpointRow(checkpointId);
    if (row == nullptr) {
        return nullptr;
    }
    if (row->Type != args_.dupType || row->EnterChapter != args_.chapterId) {
        engine::log::info("curShow dupType:\t{}\tchapterid:\t{}\t", args_.dupType, args_.chapterId);
        engine::log::info("tryGet  dupType:\t{}\tchapterid:\t{}\tcheckpointid:{}", row->Type,
                          row->EnterChapter, checkpointId);
        engine::log::error("新手引导尝试获取不属于当前显示的章节的怪物");
    }
    const std::optional<int> place =
        ChapterDataPool::get().getCheckpointOrder(row->Type, row->EnterChapter, checkpointId);
    Figure* figure = place ? figureAt(*place) : nullptr;
    if (figure == nullptr) {
        return nullptr;
    }
    // Scrolls the figure into view first, so that the guide does not point at a node outside the
    // visible part of the map.
    jumpToEnemy(*place);
    return figure->touch;
}

engine::Node* CheckpointUI::getBottomBox(int n) {
    // Counts from 1: 1 is copper and 3 is gold. Anything outside the table gives null.
    return n >= 1 && static_cast<std::size_t>(n) <= progressBoxTable.size()
               ? progressBoxTable[n - 1].button.get()
               : nullptr;
}

engine::Node* CheckpointUI::getEnemy(int n) {
    // Scrolls even if no figure is found at n; in that case the map stays at the bottom and the
    // result is null.
    widgets_->scroll->jumpToBottom();
    updateMapScale();
    Figure* figure = figureAt(n);
    return figure == nullptr ? nullptr : figure->root.get();
}

// --- Trust steps ---

void CheckpointUI::showChapterTrusting() {
    if (!trustRuns()) {
        return;
    }
    // A level-up popup would otherwise stay open over the next challenge, with nobody there to
    // close it.
    close(eUI::UI_LevelupUI);
    // One continuation at a time: a second show does not start a second
    // challenge.
    frameNode->stopActionByTag(kTrustStepsTag);
    auto step = engine::Sequence::create(engine::DelayTime::create(kTrustDelay),
                                         engine::CallFunc::create([this] { openChapterTrust(); }));
    step->setTag(kTrustStepsTag);
    frameNode->runAction(step);
}

// The permission to drink potions ends together with the mode, so a later run does not inherit it.
void CheckpointUI::endTrust() {
    close(eUI::UI_FubenTrustUI);
    ChapterDataPool::get().setOpenTrust(false);
    ChapterDataPool::get().setAutoUseStrength(false);
}

void CheckpointUI::endTrustWithNothingToFight() {
    // A map whose checkpoints are all passed starts no continuation: left on, trust mode would wait behind
    // its window for good.
    if (!trustRuns() || figureCount() == 0 || figureAt(currentTarget_) != nullptr) {
        return;
    }
    endTrust();
    showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = ChapterCartonUI::kAllPassedTrustEnds});
}

void CheckpointUI::openChapterTrust() {
    // Asked again because the delay has passed since the step was scheduled and trust mode may
    // have been switched off meanwhile.
    if (!trustRuns()) {
        return;
    }
    const std::int64_t id = ChapterDataPool::get().getLatestCheckpointId(args_.dupType);
    const gamedata::DupCheckPointRow* row = checkpointRow(id);
    if (row == nullptr) {
        engine::log::error("checkpoint map: trust mode finds no dup_check_point row {}; it ends", id);
        endTrust();
        return;
    }
    // Waiting leaves trust mode on without scheduling anything; useTiliItemSucEvent() picks up the
    // chain when the potions have been used.
    switch (canStarTrust(*row)) {
        case TrustStart::No:
            endTrust();
            return;
        case TrustStart::Waiting:
            return;
        case TrustStart::Now:
            startCheckpointTrust(id);
            return;
    }
}

// More than a check: when stamina is short it either opens the purchase window or sends the
// request to drink potions, so it must be called once per attempt.
CheckpointUI::TrustStart CheckpointUI::canStarTrust(const gamedata::DupCheckPointRow& row) {
    const std::int64_t stamina = PlayerData::get().getTiLi();
    if (stamina >= row.Stamina) {
        return TrustStart::Now;
    }
    if (!ChapterDataPool::get().getAutoUseStrength()) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return TrustStart::No;
    }
    const std::int64_t missing = row.Stamina - stamina;
    // Rounds up to whole potions: 26 missing gives (26 + 24) / 25 = 2, while exactly 25 missing
    // gives 49 / 25 = 1.
    const std::int64_t n = (missing + kStaminaPerPotion - 1) / kStaminaPerPotion;
    const auto owned =
        static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::nomalcom, ITEM_ID_TLD));
    // With too few potions none are used; the purchase window opens and the caller ends trust
    // mode.
    if (owned < n) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return TrustStart::No;
    }
    // Set before the request goes out, so that the answering event finds it however soon it comes.
    waitingPotions_ = true;
    CommonServices::inventory().sendUseItem(ITEM_ID_TLD, 0, n, false);
    return TrustStart::Waiting;
}

void CheckpointUI::useTiliItemSucEvent(const EventArgs&) {
    // Any item use fires the event: only the potions this map asked for continue
    // trust mode.
    if (!waitingPotions_) {
        return;
    }
    // Cleared before the checks below, so that one request continues trust mode at most once.
    waitingPotions_ = false;
    // Between request and answer, trust mode may have ended or the target may have gone; the
    // potions are spent then, but no challenge starts.
    if (!trustRuns() || figureAt(currentTarget_) == nullptr) {
        return;
    }
    showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = kPotionsUsed});
    startCheckpointTrust(ChapterDataPool::get().getLatestCheckpointId(args_.dupType));
}

// Opens the info panel and the trust window for one checkpoint, after its pre-battle talk if that
// has not been seen. A missing row or record ends trust mode, which could not continue without
// them.
void CheckpointUI::startCheckpointTrust(std::int64_t checkpointId) {
    const gamedata::DupCheckPointRow* row = checkpointRow(checkpointId);
    const ChapterDataPool::CheckpointInfo* record =
        ChapterDataPool::get().getCheckpointInfo2(args_.dupType, checkpointId);
    if (row == nullptr || record == nullptr) {
        engine::log::error("checkpoint map: trust mode has no record of checkpoint {}; it ends",
                           checkpointId);
        endTrust();
        return;
    }
    // The copy travels with the callback, which may run long after this method has returned.
    const pkt::S2C_GetCheckPointInfo shown = *record;
    const std::weak_ptr<GameUI> self = weak_from_this();
    auto open = [self, shown] {
        const auto window = std::dynamic_pointer_cast<CheckpointUI>(self.lock());
        if (!window || !window->isLoaded()) {
            return;
        }
        // Closed first and shown again after the info panel, so that the trust window is the last
        // one opened.
        window->close(eUI::UI_FubenTrustUI);
        window->showUI(eUI::UI_CHECKPOINT_INFO, shown);
        window->showUI(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = eTrustState::eTrusting});
    };
    const auto talk = static_cast<int>(row->preBattleTalk);
    if (talk != 0 && !GlobalFun::isStoryTalked(talk)) {
        GlobalFun::setStoryTalked(talk);
        GlobalFun::openStoryTalk(talk, open);
        return;
    }
    open();
}

// --- Events ---

void CheckpointUI::onStarBox(const evt::FUBEN_UPDATE_STAR_BOX& changed) {
    // Other chapters are ignored; their stars are read from the pool when they are shown.
    if (changed.chapterId == args_.chapterId) {
        refreshStarInfo();
    }
}

// Only takes notes. showChapterStory() uses the flag and the id to see whether a talk comes first,
// and onShow() uses the pair to start that talk.
void CheckpointUI::onFirstPass(const evt::FUBEN_FIRST_PASS& passed) {
    isFirstPassCheckpoint = true;
    lastCheckpointId = passed.checkpointId;
    firstPassCall = std::make_pair(passed.type, passed.checkpointId);
}

// Nothing is redrawn here; a later change before the next show replaces the checkpoint noted
// earlier.
void CheckpointUI::onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed) {
    needUpdateCheckpoint = true;
    needUpdateCheckpointInfo = changed.checkpoint;
}

void CheckpointUI::onStagesArrived() {
    refreshStarInfo();
    // The show that would have continued trust mode ran before the list came.
    if (status == eUIStatus::UIS_Loaded && shownOnce_ && figureAt(currentTarget_) != nullptr) {
        showChapterTrusting();
    } else if (status == eUIStatus::UIS_Loaded) {
        // Also reached when a target exists but the window has not been shown yet. The call then
        // does nothing by its own check, and the coming onShow() starts the step.
        endTrustWithNothingToFight();
    }
}

void CheckpointUI::onStory(const evt::FUBEN_CHAPTER_STORY& story) {
    showBgOnly(story.running);
}

void CheckpointUI::onStoryClose(const evt::FUBEN_CHAPTER_STORY_CLOSE& closed) {
    // Only the end story decides about leaving the map; closing any other stage changes nothing
    // here.
    if (closed.stage != eStoryStage::SS_End) {
        return;
    }
    // With a demon waiting, the map returns to its full view and the ignore or fight event settles
    // what happens next.
    if (hasMoshen) {
        showBgOnly(false);
        return;
    }
    close();
}

// --- Lookups ---

bool CheckpointUI::isBubbleShown(int place) const {
    const Figure* figure = stagemap::shownAt(figures_, place);
    return figure != nullptr && figure->bubble->isVisible();
}
