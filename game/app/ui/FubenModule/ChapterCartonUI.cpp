/*
 * Draws a chapter book for one dungeon type, as pages of eight chapter slots, and opens chapters
 * from it. The chapter pool is the source of truth: event listeners registered in build() redraw
 * slots from its records, while mapCach keeps the widgets of the pages built so far. Touches on a
 * page's block become either a tap, tested against the slots' polygons, or a drag that turns the
 * page. The elite book reuses this flow with another type, swapped buttons and its own handling of
 * foes. Trust mode and jumps from other windows lead into the checkpoint map through the same
 * window.
 */
#include "app/ui/FubenModule/ChapterCartonUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/FubenModule/ChapterStory.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"

#include <cmath>

HG_REGISTER_WINDOW(ChapterCartonUI);
HG_REGISTER_WINDOW(EliteChapterUI);
// The guide passes a chapter id, not a slot, and gets that chapter's picture. The result is null
// while the page holding the chapter is not built, and the registration is for the main-line
// book's window id.
HG_REGISTER_GUIDE_TARGET(ChapterCartonUI, eUI::UI_CHAPTER, "getMapField",
                         [](ChapterCartonUI& book, const GuideTargetArgs& args) {
                             return book.getMapField(args.integer(0));
                         });

namespace {

using fuben::kBarFontSize;
using fuben::kPreviousStart;

using ChapterBook::TurnDirection;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;

// Tags the delayed trust sequence on the frame node, so that showChapterTrusting() can stop a
// pending one before it starts another.
constexpr int kTrustFrameTag = 7521;
constexpr float kWideScale = 0.8F;
// The distance a page leaves by on a forward turn, and also the first leg of a backward turn,
// which overshoots before it swings back.
constexpr float kNextSlide = 800;
constexpr double kNextSeconds = 0.3;
// Draw order inside one slot, from the top down: the target marker at 100, a foe's head at 12, the
// pass stamp at 11, then the captions and star panel at 5. A new layer has to fit between these
// values.
constexpr int kTargetZ = 100;
constexpr int kFoeZ = 12;
// How far the black outline reaches beyond a chapter picture on every side.
constexpr float kOutlineEdge = 3;
constexpr int kTextZ = 5;
constexpr int kPassZ = 11;
constexpr engine::Color3B kBarPlain{146, 80, 80};
constexpr float kBarLineHeight = 15;
constexpr float kBarGap = 5;
constexpr float kBarStart = 10;
constexpr const char* kBarFont = "font/FZYiHei-M20S.ttf";

// Every chapter picture has a black outline. The engine has no outline shader, so a black copy of the
// picture, larger by the edge on every side, lies under it and shows only as that edge: a copy above it
// hid the picture.
engine::ui::Sprite::Ptr outlineUnder(const engine::ui::ImageView& image) {
    // The copy takes its position from the picture, so the caller has to add it to the picture's
    // own parent. It comes back without a parent.
    auto border = engine::ui::Sprite::create(image.getRenderFile());
    const engine::Size picture{image.getContentSize().width * image.getScaleX(),
                               image.getContentSize().height * image.getScaleY()};
    const engine::Size texture = border->getContentSize();
    const engine::Vec2 anchor = image.getAnchorPoint();
    // Sharing the picture's anchor means the extra size grows away from that anchor, so the
    // position is shifted to even it out. With anchor 0.5 the shift is 0; with anchor 0 it is -3,
    // which puts 3 units of edge on the near side and leaves 3 on the far side.
    border->setAnchorPoint(anchor);
    border->setPosition(image.getPosition() +
                        engine::Vec2(kOutlineEdge * (2 * anchor.x - 1), kOutlineEdge * (2 * anchor.y - 1)));
    // Each axis gets its own scale so that the edge is equally wide on both. A 100 by 50 picture
    // with a texture of the same size gets 106/100 = 1.06 across and 56/50 = 1.12 up. An empty
    // texture keeps its scale, as there is nothing to divide by.
    if (texture.width > 0 && texture.height > 0) {
        border->setScaleX((picture.width + 2 * kOutlineEdge) / texture.width);
        border->setScaleY((picture.height + 2 * kOutlineEdge) / texture.height);
    }
    border->setColor({0, 0, 0});
    return border;
}

// Trust mode and its button are limited to these two types; the general dungeon type has a red dot
// in this window but no book here.
bool isBookType(std::int64_t type) {
    return type == DT_Normal || type == DT_Elite;
}

void showTip(GameUI& window, const char* text) {
    window.showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

// The type must be set before build() runs, because the layouts, the chapter order and the event
// filters all depend on it.
void ChapterCartonUI::init(const UIArgs& args) {
    GameUI::init(args);
    curShowDupType_ = DT_Normal;
}

// The base call comes first since it writes the main-line type, which this then replaces. The
// other way round the elite window would show the main-line chapters.
void EliteChapterUI::init(const UIArgs& args) {
    ChapterCartonUI::init(args);
    curShowDupType_ = DT_Elite;
}

// Binds the layout, registers the listeners and only then asks for data. When the layout does not
// load, widgets_ stays empty, which is what onShow() and updateRedPoint() test before they touch
// the window.
void ChapterCartonUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        // The scene lists the window only once it is built: it closes in the next frame.
        frameNode->runAction(engine::CallFunc::create([this] { close(); }));
        return;
    }
    widgets_ = Widgets{
        .nodePage = binder.ref<engine::Node>("//Node_Page"),
        .nodeYema = binder.ref<engine::Node>("//Node_Yema"),
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .trustButton = binder.onClickRef("//Button_trust",
                                         [this] {
                                             // With nothing left to fight, the button answers with
                                             // a tip instead of opening the trust window.
                                             if (isPassedAllCheckpoints()) {
                                                 showTip(*this, kAllPassed);
                                                 return;
                                             }
                                             showUI(eUI::UI_FubenTrustUI,
                                                    FubenTrustUI::Args{.state = eTrustState::eStartTrust});
                                         }),
        .foeTemplate = binder.ref<engine::ui::Widget>("//Panel_enemyItem"),
        .redPoint = {{DT_General, binder.ref<engine::Node>("//Image_Tips_1")},
                     {DT_Normal, binder.ref<engine::Node>("//Image_Tips_2")},
                     {DT_Elite, binder.ref<engine::Node>("//Image_Tips_4")}},
    };
    if (auto* functions = binder.maybe<engine::ui::Layout>("//Panel_Function")) {
        functions->setClippingEnabled(false);
    }
    // The template is never shown itself; addEnemyIcon() clones it and makes each clone visible.
    widgets_->foeTemplate->setVisible(false);

    binder.onClick("//Button_saodang", [this] {
        FeatureServices::get().askPrivilegeSweepPlans();
        showUI(eUI::UI_TEQQUANDUP_MAIN_UI);
    });
    auto& dungeon = binder.onClickRef("//Button_Dungeon", [this] { onManLineClicked(); });
    binder.onClick("//Button_StoryDungeon", [this] {
        if (GlobalFun::funcIsOpen(kStoryFunction, true)) {
            showUI(eUI::UI_STORY_CHAPTER);
        }
    });
    auto& elite = binder.onClickRef("//Button_Elite", [this] {
        if (GlobalFun::funcIsOpen(kEliteFunction, true)) {
            onEliteClicked();
        }
    });
    // Kept apart from widgets_ because initFuben() rearranges exactly these, so they must be
    // filled before it is called below.
    buttons_ = Buttons{
        .dungeon = dungeon,
        .elite = elite,
        .dungeonName = binder.ref<engine::ui::ImageView>("//Button_Dungeon//Image_Name"),
        .eliteName = binder.ref<engine::ui::ImageView>("//Button_Elite//Image_Name"),
        .book = binder.ref<engine::ui::ImageView>("//Image_zhi"),
    };
    for (const auto& [type, dot] : widgets_->redPoint) {
        dot->setVisible(false);
    }
    auto* centre = binder.need<engine::Node>("//Panel_Center");
    // The panel's position is relative to its parent, so it is turned into world coordinates here.
    // getOrCreatePage() converts it back into each page's own space to centre that page's block.
    centre_ = centre->getParent() != nullptr ? centre->getParent()->convertToWorldSpace(centre->getPosition())
                                             : centre->getPosition();
    // Has to be known before the first page is built: it sets the stacking order of the pages as
    // well as the number of labels in the page bar.
    maxDesignPage_ = ChapterBook::maxDesignPage(curShowDupType_);
    initFuben();

    // The reply to the chapter request below arrives here. initView() can run again on a built
    // book, since it takes pages from the cache and refills them.
    registEvent([this](const evt::FUBEN_INIT_CHAPTER_MAP& arrived) {
        if (arrived.type == curShowDupType_) {
            initView();
        }
    });
    registEvent(
        [this](const evt::FUBEN_UPDATE_CHAPTER_STAR& changed) { drawChapterOfType(changed.chapter); });
    // The record is only stored here. playNewOpenAnim() uses it at the next onShow(), so a chapter
    // opened while another window is in front appears once the book is shown again.
    registEvent([this](const evt::FUBEN_NEW_CHAPTER_OPEN& opened) {
        if (opened.chapter.Type == curShowDupType_) {
            newOpenChapteInfo = opened.chapter;
            hasNewChapter = true;
        }
    });
    registEvent([this](const evt::FUBEN_UPDATE_REDPOINT& dot) { updateRedPoint(dot.type, dot.lit); });
    registEvent([this](const evt::FUBEN_UPDATE_STAR_BOX& changed) { updateChapterView(changed.chapterId); });
    // The event names a checkpoint, while slots are drawn per chapter, so the checkpoint's table
    // row supplies the chapter whose red dot may have changed.
    registEvent([this](const evt::FUBEN_UPDATE_GAGE_BOX& changed) {
        if (changed.type != curShowDupType_) {
            return;
        }
        if (const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(changed.checkpointId)) {
            updateChapterView(row->EnterChapter);
        }
    });
    registEvent([this](const evt::FUBEN_UPDATE_ENEMYINFO& beaten) { updateEnemyInfo(beaten.chapterId); });
    registEvent(EVT::FUBEN_UPDATE_ENEMYLIST, [this](const EventArgs&) {
        updateEnemyList();
        onFoeListUpdated();
    });
    registEvent(EVT::CHAPTER_START_TRUST, [this](const EventArgs&) { openChapterTrust(); });
    registEvent([this](const evt::FUBEN_OPEN_CHECKPOINTINFO& jump) { onJump(jump); });
    // Finishes a jump that onJump() had to postpone. Lists for another type or chapter are
    // ignored, and the pending ids are copied and cleared before the jump completes, so a later
    // list for the same chapter does not open the map again.
    registEvent([this](const evt::FUBEN_INIT_CHECKPOINT& arrived) {
        if (arrived.type != curShowDupType_ || !taskChapterId || *taskChapterId != arrived.chapterId) {
            return;
        }
        close(eUI::UI_WAITINGLAYER);
        const std::int64_t chapterId = *taskChapterId;
        const std::optional<std::int64_t> checkpointId = taskCheckpointId;
        taskChapterId.reset();
        taskCheckpointId.reset();
        completeJump(chapterId, checkpointId);
    });

    // Comes after the registrations, so that the reply to the request finds its listener. If the
    // pool already holds this type's chapters, the book is drawn at once without a request.
    ChapterDataPool& pool = ChapterDataPool::get();
    if (pool.isInited(curShowDupType_)) {
        initView();
    } else {
        ChapterMsg::reqGetChapters(static_cast<std::uint8_t>(curShowDupType_));
    }
    pool.checkNotify();
}

// The marker is taken off its slot before the last reference held here is dropped, and the data of
// both effects is released after that.
void ChapterCartonUI::teardown() {
    removeTarget();
    targetAnim.reset();
    for (const char* effect : {kTargetEffect, kFoeEffect}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

void EliteChapterUI::teardown() {
    ChapterCartonUI::teardown();
    close(eUI::UI_EnemyInvasion);
}

// Called from build() once buttons_ is filled. One height is saved first, because the first
// assignment overwrites it.
void EliteChapterUI::initFuben() {
    // The elite book: the main-line and elite buttons swap places, and the book and captions change.
    const float dungeonY = buttons_->dungeon->getPositionY();
    buttons_->dungeon->setPositionY(buttons_->elite->getPositionY());
    buttons_->elite->setPositionY(dungeonY);
    buttons_->book->loadTexture("fuben/di_jingying.png");
    buttons_->eliteName->loadTexture("fuben/jingying.png");
    buttons_->dungeonName->loadTexture("fuben/zhuxian1.png");
}

void ChapterCartonUI::onEliteClicked() {
    showUI(eUI::UI_ELITE_CHAPTER);
}

void EliteChapterUI::onManLineClicked() {
    showUI(eUI::UI_CHAPTER);
}

// --- The view and its pages ---

void ChapterCartonUI::initView() {
    widgets_->trustButton->setVisible(isBookType(curShowDupType_));
    const std::int64_t open = ChapterDataPool::get().getChapterOpenNum(curShowDupType_);
    const int page = ChapterBook::lastPage(open);
    if (page < 1) {
        engine::log::info("chapter book: dungeon type {} has no open chapter yet", curShowDupType_);
        return;
    }
    const auto made = getOrCreatePage(page);
    if (!made) {
        return;
    }
    // On a repeated call the newest chapter may lie on another page than the one shown. The old
    // page is hidden, not destroyed, so that turning back finds it in the cache.
    if (const auto old = mapCach.find(curPageIndex_); old != mapCach.end() && curPageIndex_ != page) {
        old->second.node->setVisible(false);
    }
    // The current page number is changed only after the page was obtained and filled, so a missing
    // layout leaves the book on the page it had.
    initPageContent(*made->first, page);
    made->first->node->setVisible(true);
    curPageIndex_ = page;
    viewBuilt_ = true;
    updatePageShow();
}

// Gives the page and whether this call built it; tryTurnPage() fills a page only in the latter
// case. There is no result for a page beyond the open chapters, for one without a usable layout
// row, or for a layout without its content panel.
std::optional<std::pair<ChapterCartonUI::Page*, bool>> ChapterCartonUI::getOrCreatePage(int p) {
    const int last = ChapterBook::lastPage(ChapterDataPool::get().getChapterOpenNum(curShowDupType_));
    if (p < 1 || p > last) {
        return std::nullopt;
    }
    if (const auto cached = mapCach.find(p); cached != mapCach.end()) {
        return std::make_pair(&cached->second, false);
    }
    const std::optional<std::string> layout = ChapterBook::pageLayout(curShowDupType_, p);
    if (!layout) {
        return std::nullopt;
    }
    engine::Node::Ptr loaded = GlobalFun::loadUI(*layout);
    engine::Node* found = loaded == nullptr ? nullptr : loaded->findDescendant("Panel_Content");
    auto* content = dynamic_cast<engine::ui::Widget*>(found);
    if (content == nullptr) {
        engine::log::error("chapter book: page layout {} has no Panel_Content", *layout);
        return std::nullopt;
    }
    // The loaded tree is owned only by this function, so the panel needs a reference of its own
    // before it is detached, or it would be destroyed along with the removal.
    engine::Node::Ptr kept = content->sharedPtr();
    content->removeFromParent(false);
    if (auto* panel = dynamic_cast<engine::ui::Layout*>(content)) {
        panel->setClippingEnabled(false);
    }
    // Lower pages lie on top: with 5 designed pages, page 1 gets order 4 and page 2 gets order 3.
    // A forward turn can therefore slide the current page away and uncover the next one, and a
    // backward turn slides the earlier page in over the current one.
    widgets_->nodePage->addChild(kept, maxDesignPage_ - p);
    // Stays hidden until the caller has filled the slots, so the raw layout texts are not seen.
    content->setVisible(false);

    WidgetBinder binder = binderFor(*content, *layout);
    auto& block = binder.ref<engine::ui::Widget>("//Panel_13");
    block.setLocalZOrder(2);
    block.setAnchorPoint({0.5F, 0.5F});
    if (engine::Node* parent = block.getParent()) {
        // The anchor was set to the middle just above, so this puts the block's middle on the
        // window's centre point.
        block.setPosition(parent->convertToNodeSpace(centre_));
    }
    block.setScale(GlobalFun::isWideScene() ? kWideScale : 1.0F);
    std::array<std::vector<engine::Vec2>, ChapterBook::kSlotsPerPage> polygons{};
    auto slots = partsOf<ChapterWidgets, ChapterBook::kSlotsPerPage>([&](std::size_t at) {
        const int i = static_cast<int>(at) + 1;
        auto& slot = binder.ref<engine::ui::Widget>("//Panel_13//Panel_" + std::to_string(i));
        // Slots do not take touches themselves. The block receives them all and pickWidget()
        // decides by polygon, because the slots' rectangles are not the shapes a tap is tested
        // against.
        slot.setTouchEnabled(false);
        slot.setLocalZOrder(i);
        WidgetBinder cell = binderFor(slot, *layout + " slot " + std::to_string(i));
        auto& image = cell.ref<engine::ui::ImageView>("Image");
        auto& qipao = cell.ref<engine::Node>("Image_Qipao");
        auto& textChapter = cell.ref<engine::ui::Text>("//Text_Chapter");
        auto& textChapterName = cell.ref<engine::ui::Text>("//Text_Chapter_Name");
        auto& imgPass = cell.ref<engine::Node>("//Image_Pass");
        auto& panelStar = cell.ref<engine::Node>("//Panel_Star");
        auto& labelStar = cell.ref<engine::ui::Text>("//Panel_Star//Label_Star");
        auto& redDot = cell.ref<engine::Node>("//Panel_Star//Image_Tips");
        textChapter.setLocalZOrder(kTextZ);
        textChapterName.setLocalZOrder(kTextZ);
        panelStar.setLocalZOrder(kTextZ);
        imgPass.setLocalZOrder(kPassZ);
        auto border = outlineUnder(image);
        // One step below the picture and in the same parent, which the position copied from the
        // picture relies on.
        slot.addChild(border, image.getLocalZOrder() - 1);
        std::vector<engine::Vec2>& polygon = polygons[at];
        WidgetBinder star = binderFor(panelStar, *layout + " slot stars");
        // Reads Node_1, Node_2 and so on until a number is missing, so a gap in the numbering ends
        // the polygon there.
        for (int k = 1;; ++k) {
            // The corners of the slot's hit polygon, as many as the page drew.
            engine::Node* corner = star.maybe<engine::Node>("Node_" + std::to_string(k));
            if (corner == nullptr) {
                break;
            }
            // The corners are stored in the block's space, going through world coordinates.
            // pickWidget() converts the touch into the same space, so the test holds wherever the
            // page stands and whatever its scale. The marker nodes have no further use and are
            // removed.
            const engine::Vec2 world = panelStar.convertToWorldSpace(corner->getPosition());
            polygon.push_back(block.convertToNodeSpace(world));
            corner->removeFromParent();
        }
        // The mistake is logged and the page is built all the same, so that one badly drawn slot
        // does not take the other seven with it.
        if (polygon.size() < 3) {
            engine::log::error("chapter book: slot {} of {} has no hit polygon", i, *layout);
        }
        return ChapterWidgets{
            .image = image,
            .border = *border,
            .qipao = qipao,
            .panel = slot,
            .textChapter = textChapter,
            .textChapterName = textChapterName,
            .panelStar = panelStar,
            .labelStar = labelStar,
            .redDot = redDot,
            .imgPass = imgPass,
        };
    });
    Page page{.node = *content, .block = block, .slots = std::move(slots), .polygons = std::move(polygons)};
    const auto [it, inserted] = mapCach.emplace(p, std::move(page));
    return std::make_pair(&it->second, inserted);
}

// Fills all eight slots from the pool. On page 2 the indices run from 9 to 16; with 11 open
// chapters, 9 to 11 are drawn as open, 11 as the newest, and 12 to 16 as closed. An open index
// without a record is drawn as closed too.
void ChapterCartonUI::initPageContent(Page& page, int pageNumber) {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::int64_t open = pool.getChapterOpenNum(curShowDupType_);
    for (int i = 1; i <= ChapterBook::kSlotsPerPage; ++i) {
        const int index = (pageNumber - 1) * ChapterBook::kSlotsPerPage + i;
        const ChapterDataPool::ChapterInfo* record =
            index <= open ? pool.getChpaterInfoByIndex(curShowDupType_, index) : nullptr;
        if (record != nullptr) {
            initOneChapter(index, *record, index == open);
        } else {
            initNotOpenChapter(index);
        }
    }
    // Touches are switched on only now that the slots show their real state.
    page.block->setTouchEnabled(true);
    page.block->addTouchEventListener(
        [this](engine::ui::Widget* block, engine::ui::TouchEventType type) { onTouchPage(block, type); });
}

// The one way from a chapter index to its widgets for the drawing methods. Index 11 gives page 2,
// slot 3, so array element 2. Null means an index below 1 or a page not built yet, and callers
// simply skip the drawing then.
ChapterCartonUI::ChapterWidgets* ChapterCartonUI::getChapterWidgets(int chapterIndex) {
    if (chapterIndex < 1) {
        return nullptr;
    }
    const auto page = mapCach.find(ChapterBook::pageOf(chapterIndex));
    if (page == mapCach.end()) {
        return nullptr;
    }
    return &page->second.slots[static_cast<std::size_t>(ChapterBook::slotOf(chapterIndex) - 1)];
}

// Sets everything that initNotOpenChapter() sets differently, so a slot can go from closed to open
// without being rebuilt. A missing table row costs only the name.
void ChapterCartonUI::initOneChapter(int chapterIndex, const ChapterDataPool::ChapterInfo& record,
                                     bool isNewest) {
    ChapterWidgets* widgets = getChapterWidgets(chapterIndex);
    if (widgets == nullptr) {
        return;
    }
    const auto* row = gamedata::loader().row<gamedata::DupChapterRow>(record.DefineID);
    if (row == nullptr) {
        engine::log::error("chapter book: no dup_chapter row {}", record.DefineID);
    }
    widgets->image->setGrayed(false);
    widgets->panelStar->setVisible(true);
    GlobalFun::addOutLine(widgets->labelStar, engine::Color4B{0, 0, 0, 255});

    // The dot means a reward is waiting: either a star reward whose limit is reached, such as
    // limit 10 with 12 stars received, or a checkpoint's box, where the checkpoint has at least
    // one star. The checkpoints are looked through only if the star rewards gave no dot.
    bool dot = false;
    for (const ChapterDataPool::StarEnc& entry : record.StarEncList) {
        dot = dot || (entry.StarLimit <= record.ReceivedStar && !entry.Received);
    }
    if (const auto* checkpoints = ChapterDataPool::get().getAllCheckPoints(curShowDupType_, record.DefineID);
        !dot && checkpoints != nullptr) {
        for (const ChapterDataPool::CheckpointInfo& checkpoint : *checkpoints) {
            const auto* box = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpoint.DefineID);
            dot = dot || (box != nullptr && box->Box && checkpoint.Star > 0 && !checkpoint.TakeBoxReward);
        }
    }
    widgets->redDot->setVisible(dot);
    widgets->qipao->setVisible(true);
    widgets->textChapter->setVisible(true);
    widgets->textChapter->setString("第" + std::to_string(chapterIndex) + "章 ");
    widgets->textChapterName->setVisible(true);
    widgets->textChapterName->setString(row == nullptr ? std::string() : row->Name);
    // The stamp asks for full stars, for instance 24/24, which is stricter than isChapterPassed(),
    // where a star on the last checkpoint is enough.
    widgets->imgPass->setVisible(record.ReceivedStar == record.TotalStar);
    widgets->labelStar->setString(std::to_string(record.ReceivedStar) + "/" +
                                  std::to_string(record.TotalStar));
    widgets->border->setColor({0, 0, 0});
    // Only the newest chapter moves the marker. Once it is passed there is no chapter to point at
    // until the next one opens, so the marker is taken away.
    if (isNewest) {
        if (isChapterPassed(record)) {
            removeTarget();
        } else {
            moveTargetTo(chapterIndex);
        }
    }
    // Runs on every redraw, so the foe's head follows the pool's current state.
    addEnemyIcon(record.DefineID, chapterIndex);
}

void ChapterCartonUI::initNotOpenChapter(int chapterIndex) {
    ChapterWidgets* widgets = getChapterWidgets(chapterIndex);
    if (widgets == nullptr) {
        return;
    }
    // The captions stay hidden for a chapter that only waits for the one before it, and appear
    // when levelStillNeeded() gives a level; the name's place then holds the level text.
    widgets->image->setGrayed(true);
    widgets->panelStar->setVisible(false);
    // A chapter that waits for a level says which, or the player could not tell why it stays grey after the
    // chapter before it is passed.
    const std::optional<std::int64_t> level = levelStillNeeded(chapterIndex);
    widgets->textChapter->setVisible(level.has_value());
    widgets->textChapter->setString("第" + std::to_string(chapterIndex) + "章 ");
    widgets->textChapterName->setVisible(level.has_value());
    widgets->textChapterName->setString(level ? opensAtLevel(*level) : std::string());
    widgets->imgPass->setVisible(false);
    widgets->qipao->setVisible(false);
    widgets->border->setColor({0, 0, 0});
}

// Relies on the pool listing a chapter's checkpoints with the last one at the end. While the list
// is absent or empty the chapter counts as not passed, so the newest chapter keeps its marker.
bool ChapterCartonUI::isChapterPassed(const ChapterDataPool::ChapterInfo& record) const {
    const auto* checkpoints = ChapterDataPool::get().getAllCheckPoints(curShowDupType_, record.DefineID);
    return checkpoints != nullptr && !checkpoints->empty() && checkpoints->back().Star > 0;
}

// One animation serves the whole book. It is created on first use, then taken off its old slot and
// hung on the new one, since a node can have only one parent.
void ChapterCartonUI::moveTargetTo(int chapterIndex) {
    ChapterWidgets* widgets = getChapterWidgets(chapterIndex);
    if (widgets == nullptr) {
        return;
    }
    if (!targetAnim) {
        targetAnim = GlobalFun::createUiEffect(kTargetEffect, 0, {}, false);
    }
    targetAnim->removeFromParent(false);
    widgets->panel->addChild(targetAnim, kTargetZ);
    targetAnim->setPosition(widgets->image->getPosition());
    targetAnim->getAnimation().playWithIndex(0);
    markerIndex_ = chapterIndex;
}

void ChapterCartonUI::removeTarget() {
    if (targetAnim) {
        targetAnim->removeFromParent(false);
    }
    // Index 0 stands for no marker, as chapter indices start at 1.
    markerIndex_ = 0;
}

// Redraws one slot after an event. Records of the other book's type are dropped here, so the star
// listener can pass on each record it gets.
void ChapterCartonUI::drawChapterOfType(const ChapterDataPool::ChapterInfo& record) {
    if (record.Type != curShowDupType_) {
        return;
    }
    const std::optional<int> index = ChapterDataPool::get().getChpaterIdx(curShowDupType_, record.DefineID);
    if (!index || getChapterWidgets(*index) == nullptr) {
        // A page not built yet draws the pool's state when it is.
        return;
    }
    initOneChapter(*index, record, *index == ChapterDataPool::get().getChapterOpenNum(curShowDupType_));
}

// Takes the id alone and fetches the current record from the pool. An id the pool does not know
// under this type changes nothing.
void ChapterCartonUI::updateChapterView(std::int64_t chapterId) {
    const auto chapter = ChapterDataPool::get().getChpaterInfo(curShowDupType_, chapterId);
    if (chapter) {
        drawChapterOfType(*chapter->first);
    }
}

// --- Foes ---

void ChapterCartonUI::addEnemyIcon(std::int64_t chapterId, int chapterIndex) {
    removeEnemyIcon(chapterId);
    const ChapterDataPool::FoeInfo* foe = ChapterDataPool::get().getEnemyData(chapterId);
    ChapterWidgets* widgets = getChapterWidgets(chapterIndex);
    if (foe == nullptr || foe->ChallengeTime != 0 || widgets == nullptr) {
        return;
    }
    if (foe->pointInfo == nullptr) {
        engine::log::error("chapter book: foe {} of chapter {} has no foeinvasion row", foe->FoeID,
                           chapterId);
        return;
    }
    engine::Node::Ptr icon = widgets_->foeTemplate->clone();
    WidgetBinder cell = binderFor(*icon, std::string(kLayout) + " foe");
    auto* face = cell.need<engine::ui::ImageView>("//Image_icon");
    face->loadTexture(
        GlobalFun::getShowInfoWithShowType(foe->pointInfo->ShowPartnerId, ItemShowType::partner).icon);
    GlobalFun::setFrameImg(cell.need<engine::ui::ImageView>("//Image_frame"), foe->pointInfo->Color,
                           ItemShowType::partner);
    cell.need<engine::Node>("//Text_name")->setVisible(false);
    cell.need<engine::Node>("//Panel_enemyEffect")->addChild(GlobalFun::createUiEffect(kFoeEffect));
    auto* head = cell.need<engine::ui::Widget>("//Image_head");
    // The head swings by 10 degrees to either side six times, returns upright and rests 5 seconds,
    // 5.7 seconds a round, for as long as the icon exists.
    head->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.1, 10), engine::RotateTo::create(0.1, -10),
                                 engine::RotateTo::create(0.1, 10), engine::RotateTo::create(0.1, -10),
                                 engine::RotateTo::create(0.1, 10), engine::RotateTo::create(0.1, -10),
                                 engine::RotateTo::create(0.1, 0), engine::DelayTime::create(5))));
    // The listener captures the chapter id by value and not the pool's record, so a click does not
    // depend on that record still being there.
    const std::int64_t foeChapter = foe->ChapterID;
    head->setTouchEnabled(true);
    head->addClickEventListener([foeChapter](engine::ui::Widget*) {
        GlobalFun::openChapter(foeChapter, true);
        EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{true});
        if (ChapterDataPool::get().isCheckPointsExsited(DT_Elite, foeChapter)) {
            EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{true});
            return;
        }
        // Once the checkpoint map shows, its foe panel expands.
        const auto wait = std::make_shared<const char>();
        // The handler holds the token whose address serves as its registration key. The address
        // therefore stays unique while the handler is registered, and the handler can unregister
        // exactly itself.
        const EventHandler shown([wait](const evt::UI_SHOW& window) {
            if (window.window != toInt(eUI::UI_CHECKPOINT)) {
                return;
            }
            // Removed on the first showing of the checkpoint map, so later openings do not expand
            // the foe panel. Other windows shown before that are passed over.
            EventManager::removeObjectAllFunc(EVT::UI_SHOW, wait.get());
            EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{true});
        });
        EventManager::registEvent(shown, wait.get());
    });
    icon->setVisible(true);
    icon->setPosition(widgets->image->getPosition());
    widgets->panel->addChild(icon, kFoeZ);
    // Keyed by chapter id, so removal works without knowing the page or slot the head was put on.
    enemyTable[chapterId] = icon;
}

void ChapterCartonUI::removeEnemyIcon(std::int64_t chapterId) {
    if (const auto found = enemyTable.find(chapterId); found != enemyTable.end()) {
        found->second->removeFromParent();
        enemyTable.erase(found);
    }
}

// A beaten foe changes nothing in the main-line book; the elite book overrides this and takes the
// head away.
void ChapterCartonUI::updateEnemyInfo(std::int64_t) {}

void EliteChapterUI::updateEnemyInfo(std::int64_t chapterId) {
    removeEnemyIcon(chapterId);
}

// Clears all heads first, since a foe missing from the new list would get no redraw. Redrawing the
// listed chapters then adds the heads back through initOneChapter().
void ChapterCartonUI::updateEnemyList() {
    for (const auto& [chapterId, icon] : enemyTable) {
        icon->removeFromParent();
    }
    enemyTable.clear();
    for (const ChapterDataPool::FoeInfo& foe : ChapterDataPool::get().getEnemyInvasion()) {
        updateChapterView(foe.ChapterID);
    }
}

void EliteChapterUI::showEnemyUI() {
    if (ChapterDataPool::get().isEnemyAllBack()) {
        close(eUI::UI_EnemyInvasion);
    } else {
        showUI(eUI::UI_EnemyInvasion);
    }
}

void ChapterCartonUI::updateRedPoint(std::int64_t type, bool on) {
    if (!widgets_) {
        return;
    }
    const auto dot = widgets_->redPoint.find(type);
    if (dot == widgets_->redPoint.end()) {
        return;
    }
    // A dot calls the player to another book, so the dot for this window's own type stays dark
    // even when the event says it is lit.
    dot->second->setVisible(type != curShowDupType_ && on);
}

// --- Showing ---

void ChapterCartonUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!widgets_) {
        return;
    }
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    playNewOpenAnim();
    showChapterTrusting();
    afterShow();
}

// Shows a newly opened chapter once; the flag and the stored record are cleared first. If it lies
// on the shown page, only its slot is redrawn.
void ChapterCartonUI::playNewOpenAnim() {
    if (!hasNewChapter || !newOpenChapteInfo) {
        return;
    }
    hasNewChapter = false;
    const ChapterDataPool::ChapterInfo record = *newOpenChapteInfo;
    newOpenChapteInfo.reset();
    const auto n = static_cast<int>(ChapterDataPool::get().getChapterOpenNum(curShowDupType_));
    if (ChapterBook::pageOf(n) == curPageIndex_) {
        initOneChapter(n, record, true);
    } else if (n == curPageIndex_ * ChapterBook::kSlotsPerPage + 1) {
        removeTarget();
        tryTurnPage(TurnDirection::TPD_Next);
    }
}

// --- Opening a chapter ---

void ChapterCartonUI::showCheckpointUI(std::int64_t type, std::int64_t chapterId, int chapterIndex) {
    if (ChapterDataPool::get().isCheckPointsExsited(type, chapterId)) {
        openCheckpointUI(type, chapterId, chapterIndex);
        return;
    }
    showUI(eUI::UI_WAITINGLAYER);
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(type), static_cast<std::uint32_t>(chapterId));
    // Held weakly because the window may be gone when the reply comes. The listener is registered
    // with the event manager under its own token, so it checks for itself that the book exists and
    // is loaded.
    const std::weak_ptr<GameUI> self = weak_from_this();
    const auto wait = std::make_shared<const char>();
    const EventHandler arrived(
        [self, wait, type, chapterId, chapterIndex](const evt::FUBEN_INIT_CHECKPOINT& list) {
            if (list.type != type || list.chapterId != chapterId) {
                return;
            }
            EventManager::removeObjectAllFunc(EVT::FUBEN_INIT_CHECKPOINT, wait.get());
            const auto book = std::dynamic_pointer_cast<ChapterCartonUI>(self.lock());
            if (!book || !book->isLoaded()) {
                return;
            }
            book->openCheckpointUI(type, chapterId, chapterIndex);
            book->close(eUI::UI_WAITINGLAYER);
        });
    EventManager::registEvent(arrived, wait.get());
}

// The index is given for a chapter tapped in the book and left out for a jump, which thereby skips
// the opening story.
void ChapterCartonUI::openCheckpointUI(std::int64_t type, std::int64_t chapterId,
                                       std::optional<int> chapterIndex) {
    showUI(eUI::UI_CHECKPOINT, CheckpointUI::Args{.dupType = type, .chapterId = chapterId});
    if (!chapterIndex || curShowDupType_ != DT_Normal) {
        return;
    }
    // One remembered flag per chapter, the base plus the index, so chapter 3 uses base + 3. The
    // story is shown after the map, and the flag is set so that it plays only the first time.
    const int flag = static_cast<int>(gamedata::kChapterStoryFlagBase) + *chapterIndex;
    if (GlobalFun::isStoryTalked(flag)) {
        return;
    }
    showUI(eUI::UI_DUP_STORY, DupStory::Args{.chapterId = chapterId, .stage = eStoryStage::SS_Start});
    EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY{true});
    GlobalFun::setStoryTalked(flag);
}

void ChapterCartonUI::onJump(const evt::FUBEN_OPEN_CHECKPOINTINFO& jump) {
    if (jump.dupType != curShowDupType_) {
        return;
    }
    // Set up before the map can open, so that closing the map is noticed on both paths below.
    watchCheckpointClose();
    if (ChapterDataPool::get().isCheckPointsExsited(curShowDupType_, jump.chapterId)) {
        completeJump(jump.chapterId, jump.checkpointId);
        return;
    }
    showUI(eUI::UI_WAITINGLAYER);
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(curShowDupType_),
                                  static_cast<std::uint32_t>(jump.chapterId));
    // The build() listener for checkpoint lists compares against these two. A second jump before
    // the reply replaces them, and then only the later one is completed.
    taskChapterId = jump.chapterId;
    taskCheckpointId = jump.checkpointId;
}

// The map opens first and the checkpoint's window follows it. If no checkpoint was asked for, or
// the pool has no record of it, the jump ends at the map.
void ChapterCartonUI::completeJump(std::int64_t chapterId, std::optional<std::int64_t> checkpointId) {
    openCheckpointUI(curShowDupType_, chapterId, std::nullopt);
    if (!checkpointId) {
        return;
    }
    if (const auto* record =
            ChapterDataPool::get().getCheckpointInfo(curShowDupType_, chapterId, *checkpointId)) {
        showUI(eUI::UI_CHECKPOINT_INFO, static_cast<const pkt::S2C_GetCheckPointInfo&>(*record));
    }
}

// Several jumps can reach one window, and each registration would open the lineup screen once more
// on closing; the flag limits it to one.
void ChapterCartonUI::watchCheckpointClose() {
    if (watchingCheckpointClose_) {
        return;
    }
    watchingCheckpointClose_ = true;
    // A jump from the lineup screen returns there when the checkpoint map closes.
    registEvent([this](const evt::UI_CLOSE& closed) {
        if (closed.window == toInt(eUI::UI_CHECKPOINT) && mutexUiType == eUI::UI_Knight) {
            showUI(eUI::UI_Knight);
        }
    });
}

// --- Guide and trust ---

engine::Node* ChapterCartonUI::getMapField(std::int64_t chapterId) {
    const std::optional<int> index = ChapterDataPool::get().getChpaterIdx(curShowDupType_, chapterId);
    ChapterWidgets* widgets = index ? getChapterWidgets(*index) : nullptr;
    return widgets == nullptr ? nullptr : widgets->image.get();
}

// An absent record counts as not passed, so trust mode is not ended just because the data has not
// arrived.
bool ChapterCartonUI::isPassedAllCheckpoints() const {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::int64_t id = pool.getLatestCheckpointId(curShowDupType_);
    const ChapterDataPool::CheckpointInfo* record = pool.getCheckpointInfo2(curShowDupType_, id);
    // The newest checkpoint is the open chapters' last one only once it is passed: then nothing is left to
    // fight, whether the table ends there or the next chapter waits for a level. The fixed last ids alone
    // would send trust mode into a cleared chapter's map, which starts nothing, for good.
    return isBookType(curShowDupType_) && record != nullptr && record->Star > 0;
}

// Returns true when it has ended trust mode, and the callers stop there. Both pool settings are
// switched off, so the next onShow() does not start it again.
bool ChapterCartonUI::endTrustWhenAllPassed() {
    if (!isPassedAllCheckpoints()) {
        return false;
    }
    ChapterDataPool& pool = ChapterDataPool::get();
    pool.setOpenTrust(false);
    pool.setAutoUseStrength(false);
    close(eUI::UI_FubenTrustUI);
    showTip(*this, kAllPassedTrustEnds);
    return true;
}

void ChapterCartonUI::showChapterTrusting() {
    ChapterDataPool& pool = ChapterDataPool::get();
    if (!pool.getIsOpenTrust() || !isBookType(curShowDupType_)) {
        return;
    }
    if (endTrustWhenAllPassed()) {
        return;
    }
    showUI(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = eTrustState::eTrusting});
    // Stops a sequence left from an earlier onShow(). With two running, the checkpoint map would
    // be opened twice.
    frameNode->stopActionByTag(kTrustFrameTag);
    // The level-up window is closed after 0.5 seconds and the chapter opens 1 second later, 1.5
    // seconds in all. openChapterTrust() tests the conditions again, as trust mode can be switched
    // off during the wait.
    auto steps = engine::Sequence::create(
        engine::DelayTime::create(0.5), engine::CallFunc::create([this] { close(eUI::UI_LevelupUI); }),
        engine::DelayTime::create(1.0), engine::CallFunc::create([this] { openChapterTrust(); }));
    steps->setTag(kTrustFrameTag);
    frameNode->runAction(steps);
}

void ChapterCartonUI::openChapterTrust() {
    if (!ChapterDataPool::get().getIsOpenTrust() || !isBookType(curShowDupType_) || endTrustWhenAllPassed()) {
        return;
    }
    const std::int64_t chapterId = ChapterDataPool::get().getLatestChapterId(curShowDupType_);
    if (chapterId == 0) {
        engine::log::error("chapter book: trust mode finds no newest chapter of type {}", curShowDupType_);
        return;
    }
    startChapterTrust(chapterId);
}

void ChapterCartonUI::startChapterTrust(std::int64_t chapterId) {
    if (!isBookType(curShowDupType_)) {
        return;
    }
    // The trust window is closed and shown again after the checkpoint map, so that it is opened
    // later than the map.
    close(eUI::UI_FubenTrustUI);
    showUI(eUI::UI_CHECKPOINT, CheckpointUI::Args{.dupType = curShowDupType_, .chapterId = chapterId});
    showUI(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = eTrustState::eTrusting});
}

// --- Page turning ---

const ChapterCartonUI::Page* ChapterCartonUI::shownPage() const {
    const auto found = mapCach.find(curPageIndex_);
    return found == mapCach.end() ? nullptr : &found->second;
}

bool ChapterCartonUI::isPageVisible(int page) const {
    const auto found = mapCach.find(page);
    return found != mapCach.end() && found->second.node->isVisible();
}

// Converts the point into the block's space, where the corners are stored, and returns the slot
// counted from 1. Borders count as inside, so a point on an edge shared by two slots goes to the
// lower number.
std::optional<int> ChapterCartonUI::pickWidget(engine::Vec2 worldPoint) const {
    const Page* page = shownPage();
    if (page == nullptr) {
        return std::nullopt;
    }
    const engine::Vec2 local = page->block->convertToNodeSpace(worldPoint);
    for (std::size_t i = 0; i < page->polygons.size(); ++i) {
        if (ChapterBook::isPointInPolygon(page->polygons[i], local)) {
            return static_cast<int>(i + 1);
        }
    }
    return std::nullopt;
}

// Averages the corners: (0,0), (4,0), (4,2) and (0,2) give (2,1), which is then converted to world
// coordinates. There is no result for an unbuilt page, a slot outside 1 to 8 or a slot without
// corners.
std::optional<engine::Vec2> ChapterCartonUI::slotCentre(int pageNumber, int slot) const {
    const auto found = mapCach.find(pageNumber);
    if (found == mapCach.end() || slot < 1 || slot > ChapterBook::kSlotsPerPage) {
        return std::nullopt;
    }
    const std::vector<engine::Vec2>& polygon = found->second.polygons[static_cast<std::size_t>(slot - 1)];
    if (polygon.empty()) {
        return std::nullopt;
    }
    engine::Vec2 sum{0, 0};
    for (const engine::Vec2& point : polygon) {
        sum = sum + point;
    }
    const auto n = static_cast<float>(polygon.size());
    return found->second.block->convertToWorldSpace({sum.x / n, sum.y / n});
}

// A touch starts as a possible tap and becomes a drag once the finger is far enough from its
// starting point. Nothing is handled during a turn, because the shown page is changing then.
void ChapterCartonUI::onTouchPage(engine::ui::Widget* block, engine::ui::TouchEventType type) {
    if (isTurning_) {
        return;
    }
    switch (type) {
        case engine::ui::TouchEventType::Began:
            pickIndex = pickWidget(block->getTouchBeganPosition());
            touchBeginPoint = block->getTouchBeganPosition();
            touchMovePoint = touchBeginPoint;
            moveSeen_ = false;
            break;
        case engine::ui::TouchEventType::Moved: {
            const engine::Vec2 p = block->getTouchMovePosition();
            // The move that crosses the drag threshold only sets the flag; the direction is chosen
            // from the next move on. A drag stays a drag even if the finger returns, so it cannot
            // end as a tap.
            if (!dragFlag) {
                dragFlag = (p - touchBeginPoint).length() > kDragStart;
            } else {
                const float across = p.x - touchBeginPoint.x;
                // A mostly vertical move sets no direction. Once set, the direction is kept until
                // a later move sets the other one. Moving right, a positive difference, goes to
                // the previous page.
                if (std::abs(across) > kTurnAcross && std::abs(p.y - touchBeginPoint.y) < kTurnUpDown) {
                    turnDirection = across > 0 ? TurnDirection::TPD_Previous : TurnDirection::TPD_Next;
                }
            }
            touchMovePoint = p;
            break;
        }
        case engine::ui::TouchEventType::Ended: {
            if (dragFlag) {
                dragFlag = false;
                tryTurnPage(turnDirection);
            } else {
                const std::optional<int> slot = pickWidget(block->getTouchEndPosition());
                // The finger has to go down and come up in the same slot. The first test matters,
                // since two touches outside all slots would otherwise compare as equal.
                if (slot && slot == pickIndex) {
                    onTap(*slot);
                }
            }
            pickIndex.reset();
            break;
        }
        case engine::ui::TouchEventType::Canceled: {
            if (dragFlag) {
                dragFlag = false;
                // A cancelled touch is judged by the last move position seen, with limits of its
                // own, and can still turn the page.
                const float across = touchMovePoint.x - touchBeginPoint.x;
                if (std::abs(across) > kCancelAcross &&
                    std::abs(touchMovePoint.y - touchBeginPoint.y) < kCancelUpDown) {
                    turnDirection = across > 0 ? TurnDirection::TPD_Previous : TurnDirection::TPD_Next;
                }
                tryTurnPage(turnDirection);
            }
            pickIndex.reset();
            break;
        }
    }
}

void ChapterCartonUI::onTap(int slot) {
    // Slot 3 on page 2 is chapter (2 - 1) * 8 + 3 = 11.
    const int index = (curPageIndex_ - 1) * ChapterBook::kSlotsPerPage + slot;
    // Three answers in order: a chapter missing from the table is not designed yet, one beyond the
    // open count names the missing level or the chapter to pass first, and an open one is entered.
    // The table test comes first because levelStillNeeded() also gives nothing for an unknown
    // index.
    const auto found = orderChapters().find(index);
    if (found == orderChapters().end()) {
        GlobalFun::showErroTips(kNotDesigned);
        return;
    }
    if (index > ChapterDataPool::get().getChapterOpenNum(curShowDupType_)) {
        const std::optional<std::int64_t> level = levelStillNeeded(index);
        GlobalFun::showErroTips(level ? reachLevelFirst(*level) : std::string(kPassPreviousFirst));
        return;
    }
    showCheckpointUI(curShowDupType_, found->second, index);
    guide::touchEnd(eUI::UI_CHAPTER);
}

// Maps a chapter's place in the book to its id, read from the table on the first call and kept.
// The type is therefore fixed from then on. The flag, not an empty map, marks it as read, so a
// type without rows is not scanned again; if two rows share an order number, the later one read
// wins.
const std::map<std::int64_t, std::int64_t>& ChapterCartonUI::orderChapters() {
    if (!ordered_) {
        ordered_ = true;
        for (const auto& [key, row] : gamedata::loader().table<gamedata::DupChapterRow>().rows()) {
            if (row->Type == curShowDupType_) {
                orderChapters_[row->Order] = row->DefineID;
            }
        }
    }
    return orderChapters_;
}

// Gives a level only if the player is still below it. No value can also mean that the chapter is
// unknown, so callers cannot take it to mean that the chapter is open.
std::optional<std::int64_t> ChapterCartonUI::levelStillNeeded(int chapterIndex) {
    const auto found = orderChapters().find(chapterIndex);
    if (found == orderChapters().end()) {
        return std::nullopt;
    }
    const auto* row = gamedata::loader().row<gamedata::DupChapterRow>(found->second);
    if (row == nullptr || row->EnterLevel <= fuben::playerLevel()) {
        return std::nullopt;
    }
    return row->EnterLevel;
}

void ChapterCartonUI::tryTurnPage(TurnDirection direction) {
    if (direction == TurnDirection::TPD_None) {
        return;
    }
    if (isTurning_) {
        // The direction is reset on every refusal, or the next drag without a clear direction
        // would repeat this one.
        turnDirection = TurnDirection::TPD_None;
        return;
    }
    // The limit is the last page with an open chapter, not the last designed page, although the
    // page bar counts the designed ones.
    const int last = ChapterBook::lastPage(ChapterDataPool::get().getChapterOpenNum(curShowDupType_));
    if ((direction == TurnDirection::TPD_Next && curPageIndex_ >= last) ||
        (direction == TurnDirection::TPD_Previous && curPageIndex_ <= 1)) {
        turnDirection = TurnDirection::TPD_None;
        return;
    }
    const int target = curPageIndex_ + (direction == TurnDirection::TPD_Next ? 1 : -1);
    const auto made = getOrCreatePage(target);
    const auto shown = mapCach.find(curPageIndex_);
    if (!made || shown == mapCach.end()) {
        turnDirection = TurnDirection::TPD_None;
        return;
    }
    // A page from the cache is already drawn and is kept up to date by the event listeners, so
    // only a new one is filled.
    if (made->second) {
        initPageContent(*made->first, target);
    }
    made->first->node->setVisible(true);
    // The upper of the two pages moves: forward the one being left, backward the one being
    // entered. The other lies still beneath it, already visible.
    Page& moving = direction == TurnDirection::TPD_Next ? shown->second : *made->first;
    curPageIndex_ = target;
    movePage(moving, direction);
}

void ChapterCartonUI::movePage(Page& moving, TurnDirection direction) {
    isTurning_ = true;
    moving.block->setTouchEnabled(false);
    engine::Node* node = moving.node;
    engine::ui::Widget* block = moving.block;
    // Read anew at each turn, which is why the finishing step must put the node back. A page left
    // 800 to the side would otherwise take that place as its home on the way back.
    const engine::Vec2 home = node->getPosition();
    // The current page number already holds the target here. Turning from 2 to 3 leaves 3 - 1 = 2
    // behind, and turning from 3 to 2 leaves 2 + 1 = 3.
    const int leftBehind = direction == TurnDirection::TPD_Next ? curPageIndex_ - 1 : curPageIndex_ + 1;
    // Runs as the last step of either sequence and undoes what the turn set up: the old page is
    // hidden, the moved page goes home, and touches work again. The page bar is rebuilt only now,
    // so it changes when the turn is over.
    auto finish = engine::CallFunc::create([this, node, block, home, leftBehind] {
        if (const auto behind = mapCach.find(leftBehind); behind != mapCach.end()) {
            behind->second.node->setVisible(false);
        }
        turnDirection = TurnDirection::TPD_None;
        node->setPosition(home);
        isTurning_ = false;
        block->setTouchEnabled(true);
        updatePageShow();
    });
    if (direction == TurnDirection::TPD_Next) {
        node->runAction(engine::Sequence::create(engine::MoveBy::create(kNextSeconds, {-kNextSlide, 0}),
                                                 std::move(finish)));
        return;
    }
    // The page starts left of its home and swings in: 800 right, 140 back, 60 right and 20 back,
    // 700 in all. The finishing step then sets the exact home position, so rounding in the moves
    // does not add up.
    node->setPosition(home - engine::Vec2(kPreviousStart, 0));
    node->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.2, {kNextSlide, 0}), engine::MoveBy::create(0.1, {-140, 0}),
        engine::MoveBy::create(0.06, {60, 0}), engine::MoveBy::create(0.03, {-20, 0}), std::move(finish)));
}

// Builds the whole bar anew, since the labels and their widths depend on the shown page. The old
// bar is removed first, even when there is no page to show a new one for.
void ChapterCartonUI::updatePageShow() {
    if (panelPage) {
        panelPage->removeFromParent();
        panelPage.reset();
    }
    const Page* page = shownPage();
    if (page == nullptr) {
        return;
    }
    pageBar_ = ChapterBook::pageBarLabels(curPageIndex_, maxDesignPage_);
    auto bar = engine::ui::Layout::create();
    bar->setName("panelPage");
    auto left = engine::ui::ImageView::create();
    left->loadTexture("fuben/jiantou.png");
    left->setScaleX(-1);
    left->setPosition({0, kBarLineHeight});
    bar->addChild(left);
    float x = kBarStart;
    // Holds the width of the element to the left, at first the arrow's, so that each label can be
    // spaced by its edges and not by its middle.
    float previous = left->getContentSize().width;
    for (std::size_t i = 0; i < pageBar_.labels.size(); ++i) {
        auto label = engine::ui::Text::create();
        label->setFontName(kBarFont);
        label->setFontSize(kBarFontSize);
        label->setString(pageBar_.labels[i]);
        const bool lit = i + 1 == pageBar_.highlighted;
        const engine::Color3B colour = lit ? engine::Color3B{255, 255, 255} : kBarPlain;
        label->setTextColor({colour.r, colour.g, colour.b, 255});
        const float width = label->getContentSize().width;
        // Positions are centres, so half of each neighbour's width is added to the gap. With an
        // arrow 20 wide and labels 10 and 12 wide, the centres are 10 + 10 + 5 + 5 = 30 and 30 + 5
        // + 5 + 6 = 46, and 5 units stay free between the labels.
        x = x + previous / 2 + kBarGap + width / 2;
        label->setPosition({x, kBarLineHeight});
        if (lit) {
            // Added before the label so that the number is drawn over its background.
            auto back = engine::ui::ImageView::create();
            back->loadTexture("fuben/di1.png");
            // As wide as its number and half the gap on either side: it must not lie under the next numbers.
            back->ignoreContentAdaptWithSize(false);
            back->setContentSize({width + kBarGap, 2 * kBarLineHeight});
            back->setPosition({x, kBarLineHeight});
            bar->addChild(back);
        }
        bar->addChild(label);
        previous = width;
    }
    auto right = engine::ui::ImageView::create();
    right->loadTexture("fuben/jiantou.png");
    const float end = x + previous / 2 + kBarGap + kBarStart + right->getContentSize().width / 2;
    right->setPosition({end, kBarLineHeight});
    bar->addChild(right);
    // The width runs from the left arrow's centre at 0 to the right arrow's centre, so the middle
    // anchor set next centres the bar between the two arrows.
    bar->setContentSize({end, 30});
    bar->setAnchorPoint({0.5F, 0.5F});
    // Under the shown page's chapter block.
    const engine::Size size = page->block->getContentSize();
    const engine::Vec2 bottom = page->block->convertToWorldSpace({size.width / 2, 0});
    const engine::Vec2 d = widgets_->nodeYema->convertToNodeSpace(bottom);
    // Sideways the bar stands below the block's middle; in height it is halfway between the
    // block's lower edge and the origin of the page-number node.
    bar->setPosition({d.x, d.y / 2});
    widgets_->nodeYema->addChild(bar);
    panelPage = bar;
}

// False for a page not built yet as well as for an open chapter, so it tells the two apart only
// once the page exists.
bool ChapterCartonUI::isChapterGrey(int chapterIndex) const {
    const auto page = mapCach.find(ChapterBook::pageOf(chapterIndex));
    return page != mapCach.end() &&
           page->second.slots[static_cast<std::size_t>(ChapterBook::slotOf(chapterIndex) - 1)]
               .image->isGrayed();
}

// Reads what the player sees: a hidden caption gives an empty string, even though
// initNotOpenChapter() also writes text into captions it hides.
std::pair<std::string, std::string> ChapterCartonUI::chapterTitle(int chapterIndex) const {
    const auto page = mapCach.find(ChapterBook::pageOf(chapterIndex));
    if (page == mapCach.end()) {
        return {};
    }
    const ChapterWidgets& widgets =
        page->second.slots[static_cast<std::size_t>(ChapterBook::slotOf(chapterIndex) - 1)];
    const auto shown = [](const engine::ui::Text& text) {
        return text.isVisible() ? text.getString() : std::string();
    };
    return {shown(*widgets.textChapter), shown(*widgets.textChapterName)};
}

bool ChapterCartonUI::isRedDotShown(int chapterIndex) const {
    const auto page = mapCach.find(ChapterBook::pageOf(chapterIndex));
    if (page == mapCach.end()) {
        return false;
    }
    const ChapterWidgets& widgets =
        page->second.slots[static_cast<std::size_t>(ChapterBook::slotOf(chapterIndex) - 1)];
    // Both are tested because initNotOpenChapter() hides the star panel without touching the dot
    // inside it, whose own flag may still be set.
    return widgets.panelStar->isVisible() && widgets.redDot->isVisible();
}

// Reads the stamp's own flag, which both slot-drawing methods set; a page not built yet has no
// stamp.
bool ChapterCartonUI::isPassStampShown(int chapterIndex) const {
    const auto page = mapCach.find(ChapterBook::pageOf(chapterIndex));
    return page != mapCach.end() &&
           page->second.slots[static_cast<std::size_t>(ChapterBook::slotOf(chapterIndex) - 1)]
               .imgPass->isVisible();
}
