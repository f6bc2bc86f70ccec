/*
 * Slides barrage texts across five lanes, fed from one queue. Events put replies into `queue_`,
 * the heartbeat calls `tryLaunch` at intervals, and that moves the front reply into the first idle
 * lane. `runOff` then slides the lane's panel left, and its closing callback parks the lane for
 * reuse. A lane's position and its recorded duration together say whether it is free, so `park`
 * and `tryLaunch` must keep the two in step.
 */
#include "app/ui/chat/ChatBarrageUI.h"

#include "app/public/ChatPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/chat/BarrageMsg.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(ChatBarrageUI);

namespace {

// Lane i runs at 40 times these points.
constexpr std::array<int, ChatBarrageUI::kLanes> kLaneRows{5, 7, 1, 3, 9};
constexpr float kRowHeight = 40;
constexpr std::array<engine::Color3B, 9> kColours{{{176, 255, 83},
                                                   {83, 245, 255},
                                                   {91, 255, 203},
                                                   {89, 254, 93},
                                                   {255, 148, 44},
                                                   {231, 69, 255},
                                                   {255, 255, 255},
                                                   {255, 101, 101},
                                                   {255, 242, 94}}};
constexpr float kFontSize = 30;
// The rows in use lie two apart, so neighbouring lanes are 2 * 40 = 80 points apart, the height of
// one item.
constexpr engine::Size kItemSize{640, 80};

}  // namespace

void ChatBarrageUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Only the first `init` takes the scale from the arguments; a later one must not undo a scale
    // set since by `onSpeed`.
    if (!scaled_) {
        timeScale_ = readArgs<Args>(args);
        if (timeScale_ <= 0) {
            timeScale_ = 1;
        }
        scaled_ = true;
    }
}

void ChatBarrageUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* control = binder.need<engine::ui::Widget>("//Panel_control");
    auto* model = binder.need<engine::ui::Widget>("//Panel_Rich");
    model->setVisible(false);
    width_ = engine::Director::get().visibleWidth();
    if (width_ <= 0) {
        width_ = 640;
    }
    lanes_.clear();
    for (int lane = 0; lane < kLanes; ++lane) {
        auto copy = std::dynamic_pointer_cast<engine::ui::Widget>(model->clone());
        if (copy == nullptr) {
            copy = engine::ui::Widget::create();
        }
        copy->setVisible(true);
        control->addChild(copy);
        // The lane has to be in `lanes_` before `park`, which finds it by index and sets its
        // starting position.
        lanes_.push_back(Lane{.panel = *copy, .item = nullptr, .duration = std::nullopt, .own = false});
        park(lane);
    }
    registMember<&ChatBarrageUI::onReply>();
    registMember<&ChatBarrageUI::onBlock>();
    registMember<&ChatBarrageUI::onSpeed>();
    registHearbeat();
}

// The closing callback of a run captures `this`, so the runs are stopped here, before it could
// call `park` on a window being taken down.
void ChatBarrageUI::teardown() {
    unregistHearbeat();
    for (Lane& lane : lanes_) {
        lane.panel->stopAllActions();
    }
}

void ChatBarrageUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    // Counts from 0 to 21 and launches on the call after that, so every 22nd call. The counter
    // starts at 15, which brings the first launch on the seventh call.
    if (heartbeats_ <= kCountTop) {
        ++heartbeats_;
        return;
    }
    heartbeats_ = 0;
    tryLaunch();
}

// A lane launched but not yet moved is neither idle nor running: its duration is set while x still
// equals `width_`.
bool ChatBarrageUI::running(int lane) const {
    const float x = laneX(lane);
    return x > -width_ && x < width_ && !idle(lane);
}

bool ChatBarrageUI::idle(int lane) const {
    // A lane just launched still stands at the edge; its record marks it taken.
    return !lanes_[lane].duration && laneX(lane) >= width_ - 1;
}

float ChatBarrageUI::laneX(int lane) const {
    return lanes_[lane].panel->getPosition().x;
}

float ChatBarrageUI::laneY(int lane) const {
    return lanes_[lane].panel->getPosition().y;
}

std::string ChatBarrageUI::laneText(int lane) const {
    std::string text;
    if (lanes_[lane].item != nullptr) {
        for (const engine::ui::RichElement& element : lanes_[lane].item->getElements()) {
            text += element.text;
        }
    }
    return text;
}

const engine::Armature* ChatBarrageUI::laneFace(int lane) const {
    if (lanes_[lane].item != nullptr) {
        for (const engine::ui::RichElement& element : lanes_[lane].item->getElements()) {
            if (element.kind == engine::ui::RichElement::Kind::CustomNode) {
                return dynamic_cast<const engine::Armature*>(element.customNode.get());
            }
        }
    }
    return nullptr;
}

void ChatBarrageUI::queue(const pkt::SC_ChatBarrage& reply) {
    const bool own = reply.ret == 1;
    if (barrage::blocked()) {
        if (!own) {
            return;
        }
        // With the barrage blocked only the player's own texts may wait; they are appended and so
        // keep their order. Unblocked, an own text goes to the very front, ahead of earlier own
        // ones too.
        std::erase_if(queue_, [](const pkt::SC_ChatBarrage& waiting) { return waiting.ret == 0; });
        queue_.push_back(reply);
        return;
    }
    if (own) {
        queue_.push_front(reply);
    } else {
        queue_.push_back(reply);
    }
}

void ChatBarrageUI::tryLaunch() {
    if (queue_.empty()) {
        return;
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        if (!idle(lane)) {
            continue;
        }
        // Copied, not referenced, because `pop_front` destroys the queued element.
        const pkt::SC_ChatBarrage reply = queue_.front();
        queue_.pop_front();
        park(lane);
        auto item = engine::ui::RichText::create();
        item->ignoreContentAdaptWithSize(false);
        item->setContentSize(kItemSize);
        const engine::Color3B colour = kColours[static_cast<std::size_t>(
            engine::Random::intBetween(0, static_cast<int>(kColours.size()) - 1))];
        const int face = reply.icon == 0 ? 1 : reply.icon;
        std::vector<ChatMarkup::Run> runs;
        if (face <= ChatMarkup::faceCount()) {
            runs.push_back({face, {}});
        } else {
            engine::log::error("barrage: face {} is unknown; the text runs without one", face);
        }
        // The text is one plain run: its tokens and markup stay as typed.
        runs.push_back({0, reply.msg});
        ChatMarkup::setRichString(*item, runs, {colour, kFontSize, std::string(GAME_FONT)});
        lanes_[lane].panel->addChild(item);
        lanes_[lane].item = item;
        const int d = engine::Random::intBetween(kLeastDuration, kMostDuration);
        // Kept without the time scale, so that `onSpeed` can apply a new scale to what is left of
        // the run. With d = 8 and a scale of 2 the run lasts 16 seconds, yet 8 is stored.
        lanes_[lane].duration = d;
        lanes_[lane].own = reply.ret == 1;
        runOff(lane, d * timeScale_);
        return;
    }
}

// Replaces whatever run the lane has: the old actions stop first, otherwise two moves would pull
// at the panel and the old callback could park it early. The move starts from the current x, so it
// serves a fresh launch and a run retimed midway alike.
void ChatBarrageUI::runOff(int lane, double seconds) {
    engine::ui::Widget* panel = lanes_[lane].panel;
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, {-width_, laneY(lane)}),
                                              engine::CallFunc::create([this, lane] { park(lane); })));
}

void ChatBarrageUI::park(int lane) {
    Lane& record = lanes_[lane];
    record.panel->stopAllActions();
    record.panel->removeAllChildren();
    record.item = nullptr;
    record.duration.reset();
    record.own = false;
    record.panel->setPosition(width_, kRowHeight * static_cast<float>(kLaneRows[lane]));
}

void ChatBarrageUI::onReply(const evt::BARRAGE_RES_MSG& event) {
    // Replies that come before the window is loaded are dropped, not queued.
    if (status == eUIStatus::UIS_Loaded) {
        queue(event.reply);
    }
}

void ChatBarrageUI::onBlock(const evt::CLOSE_BARRAGE& event) {
    // Unblocking needs no work here, since `queue` asks for the block state with each reply.
    if (!event.blocked || status != eUIStatus::UIS_Loaded) {
        return;
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        if (running(lane) && !lanes_[lane].own) {
            park(lane);
        }
    }
    std::erase_if(queue_, [](const pkt::SC_ChatBarrage& waiting) { return waiting.ret == 0; });
}

void ChatBarrageUI::onSpeed(const evt::SPEEDMOVEB& event) {
    if (event.timeScale > 0) {
        timeScale_ = event.timeScale;
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        if (!running(lane)) {
            continue;
        }
        const double d = lanes_[lane].duration.value_or(kUnknownDuration);
        // A full run covers 2 * `width_`, from the right edge to `-width_`, so the unscaled time
        // left is the same share of d as the distance left. With a width of 640, x = 0 and d = 8
        // it is 640 * 8 / 1280 = 4 seconds; a new scale of 1.5 makes the rest last 6.
        const double left = (width_ + laneX(lane)) * d / (2 * width_);
        runOff(lane, left * timeScale_);
    }
}
