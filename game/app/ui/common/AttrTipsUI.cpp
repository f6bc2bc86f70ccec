/*
 * Draws text records as stacked lines, pops them up, flies them to their labels and then counts
 * those labels up to new values. Records are set first; render turns them into nodes, and
 * renderAndAni adds the timed chain: startLines after the pop-up, endStep when the first line has
 * landed, roll for a label the owner's data names. Records, nodes and end positions are matched by
 * index. The delayed callbacks hold the tips object weakly, so releasing it ends the chain. The
 * attrtips helpers also serve AttrTipsUI_new.
 */
#include "app/ui/common/AttrTipsUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/config/TextFormat.h"

#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace attrtips {

// Works in two passes, because the place of the first line depends on the summed height of them
// all.
LaidOut layOutLines(engine::ui::Layout& container, const std::vector<LineLook>& lines) {
    LaidOut laid;
    for (const LineLook& look : lines) {
        engine::Node::Ptr node;
        if (look.style == 1) {
            auto text = engine::ui::Text::create(look.text, kFont, look.size);
            text->setTextColor({look.color.r, look.color.g, look.color.b, 255});
            node = text;
        } else {
            auto rich = engine::ui::RichText::createWithMarkup(look.text);
            rich->ignoreContentAdaptWithSize(true);
            // Formats now, as the size is read a few lines below, before the node is ever drawn.
            rich->formatText();
            node = rich;
        }
        node->setAnchorPoint({0, 0});
        laid.sizes.push_back(node->getContentSize());
        laid.totalHeight += node->getContentSize().height;
        laid.nodes.push_back(std::move(node));
    }
    const float width = engine::Director::get().visibleWidth();
    container.setContentSize({width, laid.totalHeight});
    if (const engine::Node* parent = container.getParent()) {
        const engine::Size parentSize = parent->getContentSize();
        container.setPosition(parentSize.width / 2, parentSize.height / 2);
    }
    // Goes down from the top. A line is anchored at its lower left corner, so its height comes off
    // before it is placed: heights 30 and 20 give a total of 50, with y 20 for the first line and
    // 0 for the second.
    float y = laid.totalHeight;
    for (std::size_t i = 0; i < laid.nodes.size(); ++i) {
        y -= laid.sizes[i].height;
        laid.nodes[i]->setPosition((width - laid.sizes[i].width) / 2, y);
        container.addChild(laid.nodes[i], 1);
    }
    return laid;
}

engine::ui::Layout::Ptr makeContainer(engine::Node& parent) {
    auto container = engine::ui::Layout::create();
    container->setAnchorPoint({0.5f, 0.5f});
    parent.addChild(container);
    return container;
}

// A node without a parent has its own position taken as the world position.
engine::Vec2 worldPositionOf(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

std::string rollText(const std::string& format, const AttrTipsRollData::Rate& rate, double value,
                     bool final) {
    // A running value is floored, so 12.7 shows as 12, while a final 12.7 keeps its fraction. The
    // whole-number path also serves a final value such as 12.0.
    if (rate.title == "value") {
        const bool whole = std::floor(value) == value;
        if (final && !whole) {
            return gamedata::formatText(format, {value});
        }
        return gamedata::formatText(format, {engine::floorWhole(value)});
    }
    return gamedata::formatText(format, {GlobalFun::getEveryAttrShowValue(rate.title, value).second});
}

// Tries the three label classes in turn; null or another node type matches none of them and
// nothing is changed.
void setLabelText(engine::Node* label, const std::string& text) {
    if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) {
        plain->setString(text);
    } else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(label)) {
        bitmap->setString(text);
    } else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(label)) {
        atlas->setString(text);
    }
}

}  // namespace attrtips

// The object has to be owned by a shared_ptr, since the animation callbacks reach it through
// weak_from_this; a bare object would yield an empty pointer and its lines would never start. The
// null check stands here because the constructor dereferences the parent.
AttrTipsUI::Ptr AttrTipsUI::create(engine::Node* parent, engine::Node* commonTarget, StopCallback stop,
                                   bool refresh) {
    if (parent == nullptr) {
        throw engine::ScriptError("父节点不能为nil");
    }
    return std::make_shared<AttrTipsUI>(parent, commonTarget, std::move(stop), refresh);
}

// Parent and common target are held weakly, so the tips do not keep the page alive; the container
// is held strongly.
AttrTipsUI::AttrTipsUI(engine::Node* parent, engine::Node* commonTarget, StopCallback stop, bool refresh)
    : parent_(parent->weak_from_this()),
      commonTarget_(commonTarget != nullptr ? commonTarget->weak_from_this() : std::weak_ptr<engine::Node>()),
      stop_(std::move(stop)),
      refresh_(refresh),
      container_(attrtips::makeContainer(*parent)) {}

AttrTipsUI::TextData AttrTipsUI::makeTextData(int style, std::string text, engine::Color3B color, float size,
                                              std::optional<Target> target) {
    if (style != 1 && style != 2) {
        throw engine::ScriptError("不支持的文本类型数据");
    }
    TextData record;
    record.style = style;
    record.text = std::move(text);
    record.bindCtrl = std::move(target);
    // Style 2 leaves colour and size unset; render fills in white and 22, which layOutLines reads
    // for style 1 alone.
    if (style == 1) {
        record.color = color;
        record.size = size;
    }
    return record;
}

// Lines already drawn stay as they are until the next render.
void AttrTipsUI::setTextData(std::vector<TextData> list) {
    records_ = std::move(list);
}

void AttrTipsUI::pushBackTextData(std::optional<TextData> record, std::optional<std::size_t> index) {
    attrtips::insertRecord(records_, std::move(record), index);
}

void AttrTipsUI::clear() {
    records_.clear();
    nodes_.clear();
    sizes_.clear();
    endPositions_.clear();
    totalHeight_ = 0;
    animating_ = false;
}

void AttrTipsUI::render() {
    // Comes before the old nodes are replaced, so that their actions are stopped and the owner
    // hears false before the new lines appear.
    stopAllAni();
    for (const auto& node : nodes_) {
        node->removeFromParent();
    }
    std::vector<attrtips::LineLook> looks;
    for (const TextData& record : records_) {
        looks.push_back({record.style, record.text, record.color.value_or(engine::Color3B{255, 255, 255}),
                         record.size.value_or(22)});
    }
    attrtips::LaidOut laid = attrtips::layOutLines(*container_, looks);
    nodes_ = std::move(laid.nodes);
    sizes_ = std::move(laid.sizes);
    totalHeight_ = laid.totalHeight;
}

void AttrTipsUI::renderAndAni(Step onBegin, Step onMiddle, EndStep onEnd) {
    render();
    endHandled_ = false;
    endPositions_.clear();
    const auto common = commonTarget_.lock();
    // Pushes one position per record, even for "TOPMOVE", which does not use it, so that index i
    // means the same line in startLines. A control that is gone leaves the default Vec2 as the
    // world point.
    for (const TextData& record : records_) {
        engine::Vec2 world;
        if (!record.bindCtrl) {
            world = common ? attrtips::worldPositionOf(*common) : engine::Vec2{};
        } else if (const auto ctrl = record.bindCtrl->ctrl.lock()) {
            world = attrtips::worldPositionOf(*ctrl);
        }
        endPositions_.push_back(container_->convertToNodeSpace(world));
    }
    animating_ = true;
    if (refresh_) {
        notifyStop(true);
    }
    // Follows the conversions above on purpose: a container scaled to 0 has no inverse transform
    // to convert a world point with.
    container_->setScale(0);
    if (onBegin) {
        onBegin();
    }
    std::weak_ptr<AttrTipsUI> self = weak_from_this();
    container_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1),
                                                   engine::CallFunc::create([self, onMiddle, onEnd] {
                                                       if (const auto tips = self.lock()) {
                                                           tips->startLines(onMiddle, onEnd);
                                                       }
                                                   })));
}

void AttrTipsUI::startLines(const Step& onMiddle, const EndStep& onEnd) {
    std::weak_ptr<AttrTipsUI> self = weak_from_this();
    // Checks both sizes, as the records can be replaced during the 0.1 seconds of the pop-up.
    for (std::size_t i = 0; i < nodes_.size() && i < records_.size(); ++i) {
        const bool topMove = records_[i].bindCtrl && records_[i].bindCtrl->tag == "TOPMOVE";
        engine::FiniteTimeActionPtr move;
        if (topMove) {
            move = engine::Spawn::create(engine::MoveBy::create(0.5, {0, 150}), engine::FadeOut::create(0.5));
        } else {
            move = engine::Spawn::create(engine::MoveTo::create(0.5, endPositions_[i]),
                                         engine::ScaleTo::create(0.5, 0));
        }
        // Held weakly, since the node owns the action that owns the callback; a strong pointer
        // would make a cycle.
        std::weak_ptr<engine::Node> weakLine = nodes_[i];
        // A line stands for 1 second and then moves for 0.5. onMiddle runs once per line, so three
        // lines call it three times.
        nodes_[i]->runAction(
            engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([onMiddle] {
                                         if (onMiddle) {
                                             onMiddle();
                                         }
                                     }),
                                     std::move(move), engine::CallFunc::create([self, weakLine, onEnd] {
                                         const auto tips = self.lock();
                                         if (const auto node = weakLine.lock()) {
                                             node->removeFromParent();
                                         }
                                         if (tips) {
                                             tips->endStep(onEnd);
                                         }
                                     })));
    }
}

void AttrTipsUI::endStep(const EndStep& onEnd) {
    // The lines last equally long, so the others arrive right behind the first. The flag, reset by
    // renderAndAni, lets onEnd run once per animation.
    if (endHandled_) {
        return;
    }
    endHandled_ = true;
    // isAnimating covers the lines alone: from here on stopAllAni returns at once, even while
    // labels roll.
    animating_ = false;
    const std::optional<AttrTipsRollData> data = onEnd ? onEnd() : std::nullopt;
    if (!data) {
        notifyStop(false);
        return;
    }
    for (const auto& [tag, format] : data->formats) {
        // A format whose tag has no record, or whose label is gone, is passed over.
        if (engine::Node* label = getBindCtrlWithTag(tag)) {
            roll(label, tag, *data);
        }
    }
}

void AttrTipsUI::roll(engine::Node* label, const std::string& tag, const AttrTipsRollData& data) {
    const auto from = data.from.find(tag);
    const auto to = data.to.find(tag);
    const auto rate = data.rates.find(tag);
    // The maps are filled by the owner, so a missing entry is logged and reported as a stop. The
    // format itself needs no such check, as endStep takes the tag from `formats`.
    if (from == data.from.end() || to == data.to.end() || rate == data.rates.end()) {
        engine::log::error("AttrTipsUI: the roll data of '{}' is incomplete", tag);
        notifyStop(false);
        return;
    }
    const std::string format = data.formats.at(tag);
    const AttrTipsRollData::Rate rollRate = rate->second;
    const double end = to->second;
    auto current = std::make_shared<double>(from->second);
    std::weak_ptr<engine::Node> weakLabel = label->weak_from_this();
    // A change of 0 would never reach either end: it shows the final text at once.
    if (rollRate.value == 0) {
        attrtips::setLabelText(label, attrtips::rollText(format, rollRate, end, true));
    } else {
        // Shared, because the callback needs the handle to unschedule itself but is built before
        // scheduleUpdate returns it; a plain copy would stay 0.
        auto handle = std::make_shared<engine::Scheduler::Handle>(0);
        std::weak_ptr<engine::Node> weakContainer = container_;
        *handle = container_->scheduleUpdate([weakLabel, weakContainer, current, end, format, rollRate,
                                              handle](double dt) {
            const auto node = weakLabel.lock();
            const double step = rollRate.value * dt * 2;
            *current += step;
            // Finishes on the tick that comes within one step of the end. From 100 to 150 with a
            // change of 50 and dt 0.125 the step is 12.5: the label shows 112, 125 and 137, and
            // the fourth tick, at 150, is past 137.5 and sets the final text.
            const bool finished = *current > end - step;
            if (node) {
                attrtips::setLabelText(
                    node.get(), attrtips::rollText(format, rollRate, finished ? end : *current, finished));
            }
            // A label that has gone ends the updates too, or they would run on as long as the
            // container.
            if (finished || !node) {
                if (const auto owner = weakContainer.lock()) {
                    owner->unschedule(*handle);
                }
            }
        });
    }
    std::weak_ptr<AttrTipsUI> self = weak_from_this();
    // The pulse runs beside the roll, and its end reports the stop, once for every label rolled.
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 1.5f),
                                              engine::DelayTime::create(0.1), engine::ScaleTo::create(0.1, 1),
                                              engine::CallFunc::create([self] {
                                                  if (const auto tips = self.lock()) {
                                                      tips->notifyStop(false);
                                                  }
                                              })));
}

void AttrTipsUI::stopAllAni() {
    if (!animating_) {
        return;
    }
    // The container carries the pop-up and the nodes carry the flight, so both have to be stopped.
    container_->stopAllActions();
    for (const auto& node : nodes_) {
        node->stopAllActions();
        node->removeFromParent();
    }
    // Cleared before the owner is told, so that a callback that calls stopAllAni again returns at
    // once.
    animating_ = false;
    notifyStop(false);
}

// The first record with the tag decides: if its label is gone the result is null, without looking
// further. The raw pointer does not keep the label alive.
engine::Node* AttrTipsUI::getBindCtrlWithTag(const std::string& tag) const {
    for (const TextData& record : records_) {
        if (record.bindCtrl && record.bindCtrl->tag == tag) {
            return record.bindCtrl->ctrl.lock().get();
        }
    }
    return nullptr;
}

void AttrTipsUI::notifyStop(bool started) const {
    if (stop_) {
        stop_(started);
    }
}
