/*
 * Plays a story talk as a chat: each line becomes a bubble that slides in from its speaker's side
 * while the older bubbles move up and turn grey. The start event reaches `start`, which parses the
 * lines and shows the first; after that a click or the auto-play timer leads to `addLine`, which
 * shows the next line or, when none is left, goes to `endTalk`. `clicksEnabled_` is the shared
 * lock that drops input while something moves. Some talks show a reward panel before the window
 * closes and the caller's callback runs.
 */
#include "app/ui/guide/StoryTalkUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/BattleModelTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/guide/GuideEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

HG_REGISTER_WINDOW(StoryTalkUI);

namespace {

constexpr std::int64_t kChapterRewardItem = 40001;
constexpr std::int64_t kTalk12RewardItem = 40089;
constexpr int kTalk12 = 12;
constexpr int kTextChapterReward = 110203;
constexpr int kTextChapterRewardNote = 110204;
constexpr int kTextTalk12Reward = 110208;
constexpr int kTextTalk12RewardNote = 110209;
constexpr engine::Color3B kShownGrey{150, 150, 150};
// Where the bubble's parts stand above its background's top edge.
constexpr float kNameBelowTop = 13.3f;
constexpr float kTextBelowTop = 68.4f;
constexpr float kPictureY = -21;

// Reads a field of a line; a field of the wrong kind is logged and reads as absent.
template <class T>
std::optional<T> field(const gamedata::Json& line, const char* name, int talkId) {
    // A missing field and an explicit null are treated alike: absent, with no log entry.
    const auto found = line.find(name);
    if (found == line.end() || found->is_null()) {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) {
            return found->get<std::string>();
        }
    } else if constexpr (std::is_same_v<T, double>) {
        if (found->is_number()) {
            return found->get<double>();
        }
    } else {
        if (found->is_number()) {
            // Whole-number fields accept any JSON number and drop the fraction, so 3.0 and 3.7
            // both read as 3.
            return static_cast<T>(found->get<double>());
        }
    }
    engine::log::error("对话数据错误，对话组id：{} (field {} has the wrong kind)", talkId, name);
    return std::nullopt;
}

}  // namespace

// Bad data does not stop the talk: a record that is no object is skipped, and a row that is no
// array gives no lines. With no lines, `start` runs straight into `endTalk`, so the caller still
// gets its callback.
std::vector<StoryTalkLine> StoryTalkUI::parseLines(int talkId, const gamedata::Json& row) {
    std::vector<StoryTalkLine> lines;
    if (!row.is_array()) {
        engine::log::error("对话数据错误，对话组id：{}", talkId);
        return lines;
    }
    for (const gamedata::Json& raw : row) {
        if (!raw.is_object()) {
            engine::log::error("对话数据错误，对话组id：{} (a line is not a record)", talkId);
            continue;
        }
        StoryTalkLine line;
        line.heroDefineid = field<std::int64_t>(raw, "heroDefineid", talkId).value_or(0);
        line.showName = field<std::string>(raw, "showName", talkId).value_or("");
        line.location = field<std::int64_t>(raw, "location", talkId).value_or(1);
        if (line.location != 1 && line.location != 3) {
            engine::log::error(
                "对话数据错误，对话组id：{} (location {} is neither 1 nor 3; shown on the left)", talkId,
                line.location);
            line.location = 1;
        }
        line.talkText = field<std::string>(raw, "talkText", talkId).value_or("");
        // Left empty when absent; `buildBubble` then uses 1.
        line.scale = field<double>(raw, "scale", talkId);
        line.offsetX = field<double>(raw, "offsetX", talkId).value_or(0);
        line.offsetY = field<double>(raw, "offsetY", talkId).value_or(0);
        line.flipX = field<std::int64_t>(raw, "flipX", talkId).value_or(0) == 1;
        line.flipY = field<std::int64_t>(raw, "flipY", talkId).value_or(0) == 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

void StoryTalkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panelClick = binder.ref<engine::ui::Widget>("//Panel_click"),
        .list = binder.ref<engine::ui::ScrollView>("//ScrollView_1"),
        .leftTemplate = binder.ref<engine::Node>("//Panel_item_left"),
        .rightTemplate = binder.ref<engine::Node>("//Panel_item_right"),
        .goodsPanel = binder.ref<engine::Node>("//Panel_Goods"),
        .goodsImage = binder.ref<engine::ui::ImageView>("//Image_goods"),
        .goodsFirstText = binder.ref<engine::ui::Text>("//Label_Desc_1"),
        .goodsSecondText = binder.ref<engine::ui::Text>("//Label_Desc_2"),
        .tailor = binder.ref<engine::Node>("//Panel_tailor"),
    };
    // The two item panels serve as templates: `buildBubble` clones them and makes the clone
    // visible, so the originals stay hidden.
    for (engine::Node* hidden : {widgets_->leftTemplate, widgets_->rightTemplate, widgets_->goodsPanel}) {
        if (hidden != nullptr) {
            hidden->setVisible(false);
        }
    }
    widgets_->panelClick->setTouchEnabled(true);
    widgets_->panelClick->setSwallowTouches(false);
    // The mode is read on each click, so clicks do nothing while dungeon trust is on.
    GlobalFun::minMoveClick(widgets_->panelClick, [this](engine::ui::Widget*) {
        if (!autoBattle()) {
            next();
        }
    });
    registMember<&StoryTalkUI::onStoryStart>();
    registMember<&StoryTalkUI::onNodeStop>(EVT::GUIDE_NODESTOP);
    // The timer is decided once, when the window is built. Ticks that arrive before `start` are
    // ignored through `started_`.
    if (autoBattle()) {
        frameNode->schedule([this](double) { autoPlayTick(); }, kAutoPlaySeconds);
    }
}

// The timer callback captures this window, so it has to be removed here. The end callback is
// dropped without being called: only `endTalk` reports an end.
void StoryTalkUI::teardown() {
    frameNode->unscheduleAll();
    onEnd_ = nullptr;
}

bool StoryTalkUI::autoBattle() const {
    return GuideServices::get().isDungeonTrustOn();
}

void StoryTalkUI::onStoryStart(const evt::GUIDE_STORYSTART& story) {
    start(story.talkId, story.row, story.onEnd);
}

void StoryTalkUI::onNodeStop(const EventArgs&) {
    // The guide reopens its talk when it restarts; the caller is not told of an end that did not happen.
    onEnd_ = nullptr;
    close();
}

// Can run again on an open window: the settled bubbles and counters of the previous talk are
// cleared, and its callback is replaced without being called. `talkId_` must be set before
// `pickReward`, and `started_` before `addLine`, which otherwise returns at once.
void StoryTalkUI::start(int talkId, const gamedata::Json& row, UICallback onEnd) {
    talkId_ = talkId;
    lines_ = parseLines(talkId, row);
    onEnd_ = std::move(onEnd);
    started_ = true;
    shown_ = 0;
    for (const engine::Node::Ptr& bubble : bubbles_) {
        bubble->removeFromParent();
    }
    bubbles_.clear();
    clicksEnabled_ = true;
    rewardPresented_ = false;
    pendingMoves_ = 0;
    pickReward();
    if (reward_) {
        UIExtends::setImage(widgets_->goodsImage, reward_->icon);
        // The glow is created once and kept for later talks; it sits one layer below the image.
        if (widgets_->goodsImage->getParent() != nullptr && !goodsGlow_) {
            goodsGlow_ = GlobalFun::createUiEffect("effect_itembg");
            goodsGlow_->setName("effect_itembg");
            goodsGlow_->setPosition(widgets_->goodsImage->getPosition());
            widgets_->goodsImage->getParent()->addChild(goodsGlow_,
                                                        widgets_->goodsImage->getLocalZOrder() - 1);
        }
        widgets_->goodsFirstText->setString(reward_->firstText);
        widgets_->goodsSecondText->setString(reward_->secondText);
    }
    addLine();
}

void StoryTalkUI::pickReward() {
    reward_.reset();
    const auto make = [this](std::int64_t defineid, int firstText, std::int64_t count, int secondText) {
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, defineid);
        reward_ = Reward{defineid,
                         info.icon,
                         info.name,
                         info.color,
                         GlobalFun::getConsStr(firstText, info.name, count),
                         GlobalFun::getConsStr(secondText)};
    };
    // The chapter check comes first and excludes the other branch. A last talk of a chapter with a
    // count of 3 offers item 40001 with 3 in its text; with a count of 0 it offers nothing.
    if (BattleData::isLastTalkInChapter(talkId_)) {
        const std::int64_t count = BattleData::getShenGeSuiPianNum();
        if (count > 0) {
            make(kChapterRewardItem, kTextChapterReward, count, kTextChapterRewardNote);
        }
    } else if (talkId_ == kTalk12) {
        make(kTalk12RewardItem, kTextTalk12Reward, 1, kTextTalk12RewardNote);
    }
}

void StoryTalkUI::next() {
    addLine();
}

void StoryTalkUI::autoPlayTick() {
    if (!started_) {
        return;
    }
    // The talk ends one tick after its last line. With two lines, `start` shows the first, tick
    // one the second, and tick two ends the talk. The timer goes first so that no further tick can
    // end it again.
    if (shown_ >= lines_.size()) {
        frameNode->unscheduleAll();
        endTalk();
        return;
    }
    addLine();
}

// --- Lines ---

void StoryTalkUI::addLine() {
    // Input during a slide or while the reward grows is dropped, not queued; an auto-play tick
    // simply tries again at the next interval.
    if (!started_ || !clicksEnabled_) {
        return;
    }
    if (shown_ >= lines_.size()) {
        endTalk();
        return;
    }
    const engine::Node::Ptr bubble = buildBubble(lines_[shown_]);
    // Counted before `placeBubble` runs, because that method finds the current line at `shown_ -
    // 1`.
    ++shown_;
    if (!bubble) {
        // Without the list there is nothing to slide; the line counts as shown.
        return;
    }
    clicksEnabled_ = false;
    widgets_->list->addChild(bubble);
    const float height = bubble->getContentSize().height;
    // `bubbles_` holds only settled bubbles, so the new one's height has to be the starting value.
    float total = height;
    for (const engine::Node::Ptr& shownBubble : bubbles_) {
        total += shownBubble->getContentSize().height;
    }
    engine::Size inner = widgets_->list->getInnerContainerSize();
    if (total > inner.height) {
        inner.height = total;
        widgets_->list->setInnerContainerSize(inner);
        float y = 0;
        // The list is ordered newest first, so stacking starts at the bottom. With settled heights
        // 120 and 100, the bubbles are put at 0 and 120; a new bubble of height 150 makes the
        // total 370, and its slide then lifts them to 150 and 270.
        for (const engine::Node::Ptr& shownBubble : bubbles_) {
            shownBubble->setPosition(inner.width / 2, y);
            y += shownBubble->getContentSize().height;
        }
        widgets_->list->setBounceEnabled(true);
    } else {
        widgets_->list->setBounceEnabled(false);
    }
    widgets_->list->jumpToBottom();
    placeBubble(bubble, height);
}

// The bubble starts outside the screen on its speaker's side. On a visible width of 1280, a bubble
// 600 wide starts at x -300 for location 1 and at 1580 for location 3.
void StoryTalkUI::placeBubble(const engine::Node::Ptr& bubble, float height) {
    const float screenWidth = engine::Director::get().visibleWidth();
    const float width = bubble->getContentSize().width;
    const bool fromLeft = lines_[shown_ - 1].location == 1;
    bubble->setPosition(fromLeft ? -width / 2 : screenWidth + width / 2, 0);
    // One move for the new bubble plus one for each older one: with two older bubbles the count is
    // 3. Each sequence must end in exactly one `onBubbleSettled` call, or the click lock would not
    // open at the right time.
    pendingMoves_ = 1 + static_cast<int>(bubbles_.size());
    const engine::Vec2 home{widgets_->list->getContentSize().width / 2, 0};
    bubble->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, home)),
                                 engine::CallFunc::create([this, bubble] { onBubbleSettled(bubble); })));
    for (const engine::Node::Ptr& shownBubble : bubbles_) {
        // The callback runs as an action of this same node, so a plain pointer is enough to reach
        // it.
        engine::Node* raw = shownBubble.get();
        shownBubble->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, {0, height}),
                                                        engine::CallFunc::create([this, bubble, raw] {
                                                            GlobalFun::setColor(raw, kShownGrey);
                                                            onBubbleSettled(bubble);
                                                        })));
    }
}

// Only the last move to finish unlocks input and files the new bubble. Inserting at the front
// keeps the newest-first order that the stacking in `addLine` relies on.
void StoryTalkUI::onBubbleSettled(const engine::Node::Ptr& bubble) {
    if (--pendingMoves_ > 0) {
        return;
    }
    clicksEnabled_ = true;
    bubbles_.insert(bubbles_.begin(), bubble);
}

engine::Node::Ptr StoryTalkUI::buildBubble(const StoryTalkLine& line) {
    engine::Node* source = line.location == 3 ? widgets_->rightTemplate : widgets_->leftTemplate;
    if (source == nullptr) {
        return nullptr;
    }
    engine::Node::Ptr bubble = source->clone();
    bubble->setVisible(true);
    WidgetBinder binder = binderFor(*bubble, std::string(kLayout) + " bubble");
    auto* name = binder.need<engine::ui::Text>("//Label_Name");
    auto* text = binder.need<engine::ui::Text>("//Label_Desc");
    auto* picture = binder.need<engine::ui::ImageView>("//Image_model");
    auto* namePlate = binder.need<engine::Node>("//Image_name");
    auto* background = binder.need<engine::Node>("//Image_Bg");

    const PlayerData& player = PlayerData::get();
    // Hero 0 stands for the player: the picture follows the job and the player's own name replaces
    // the line's `showName`. For other heroes an empty `showName` falls back to the partner table,
    // and stays empty if there is no row.
    std::int64_t hero = line.heroDefineid;
    std::string shownName = line.showName;
    if (hero == 0) {
        hero = player.getJob() == 0 ? kPlayerHeroFemale : kPlayerHeroMale;
        shownName = player.name;
    } else if (shownName.empty()) {
        if (const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero)) {
            shownName = row->name;
        }
    }
    if (name != nullptr) {
        name->setString(shownName);
    }
    if (picture != nullptr) {
        if (const auto* modal = gamedata::loader().row<gamedata::ModalRow>(hero)) {
            UIExtends::setImage(picture, std::string(gamedata::kModelImageFolder) + modal->resName);
        } else {
            engine::log::error("story talk {}: hero {} has no picture in modal", talkId_, hero);
        }
        const float scale = static_cast<float>(line.scale.value_or(1));
        // Multiplies the scale set in the layout, with a negative sign for a mirror image: a
        // layout scale of 0.8, a line scale of 1.5 and `flipX` give -1.2.
        picture->setScaleX(picture->getScaleX() * scale * (line.flipX ? -1.0f : 1.0f));
        picture->setScaleY(picture->getScaleY() * scale * (line.flipY ? -1.0f : 1.0f));
        picture->setPositionX(picture->getPositionX() + static_cast<float>(line.offsetX));
    }
    float grown = 0;
    if (text != nullptr) {
        const engine::Size before = text->getContentSize();
        GlobalFun::FitLabelHeight(text, line.talkText, before.width);
        // Only growth counts. A label going from 60 to 96 adds 36 to the bubble and its
        // background, while a shorter text leaves the template size as it is.
        grown = std::max(0.0f, text->getContentSize().height - before.height);
    }
    if (grown > 0) {
        const engine::Size size = bubble->getContentSize();
        bubble->setContentSize({size.width, size.height + grown});
        if (background != nullptr) {
            const engine::Size bg = background->getContentSize();
            background->setContentSize({bg.width, bg.height + grown});
        }
    }
    if (background != nullptr) {
        // Measured after the background has grown, so name and text keep their distance from the
        // top edge. At a height of 200 the name plate goes to 186.7 and the text to 131.6.
        const float top = background->getContentSize().height;
        if (namePlate != nullptr) {
            namePlate->setPositionY(top - kNameBelowTop);
        }
        if (text != nullptr) {
            text->setPositionY(top - kTextBelowTop);
        }
    }
    if (picture != nullptr) {
        // Unlike x, which shifts the layout's position, y is set outright: an `offsetY` of 10
        // gives -11.
        picture->setPositionY(kPictureY + static_cast<float>(line.offsetY));
    }
    return bubble;
}

// --- End ---

void StoryTalkUI::endTalk() {
    // A talk with a reward passes here twice. The first pass shows the goods panel and returns;
    // once the image has grown, `rewardPresented_` is set and the next click comes back through
    // `addLine` to close the window. In auto battle the panel is skipped.
    if (reward_ && !rewardPresented_ && !autoBattle()) {
        widgets_->tailor->setVisible(false);
        widgets_->goodsPanel->setVisible(true);
        // Locked until the image reaches full size, so an early click cannot start the animation
        // again.
        clicksEnabled_ = false;
        engine::Node* image = widgets_->goodsImage;
        image->setScale(0);
        image->runAction(engine::Sequence::create(engine::ScaleTo::create(kSlideSeconds, 2),
                                                  engine::CallFunc::create([this] {
                                                      clicksEnabled_ = true;
                                                      rewardPresented_ = true;
                                                  })));
        return;
    }
    // Closed before the callback runs, so that a callback opening the next talk finds this one gone.
    UICallback onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    started_ = false;
    // Closing may release the window's other owners; this reference keeps the object alive until
    // the method returns.
    const auto keepAlive = shared_from_this();
    close();
    if (onEnd) {
        onEnd();
    }
}
