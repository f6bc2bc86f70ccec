/*
 * Plays the same kind of floating lines as AttrTipsUI, but asks a delegate at every stage and can
 * be restarted in mid-run. startUpWith closes an unfinished run, draws the records and pops them
 * up; startLines sends them off, lineFinished waits for the last one, and endStep rolls the labels
 * or has the page redrawn. `run_` numbers the runs, and delayed callbacks compare it with the
 * number they captured, so those of an older run do nothing. `done_` tells whether the current run
 * has been closed.
 */
#include "app/ui/common/AttrTipsUI_new.h"

#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"

// One message covers the three refusals: no parent, no delegate or an empty tag.
AttrTipsUI_new::Ptr AttrTipsUI_new::create(engine::Node* parent, std::shared_ptr<AttrTipsUIDelegate> delegate,
                                           std::string tag) {
    if (parent == nullptr || !delegate || tag.empty()) {
        throw engine::ScriptError("parent and delegate not be nil.");
    }
    return std::make_shared<AttrTipsUI_new>(parent, std::move(delegate), std::move(tag));
}

AttrTipsUI_new::AttrTipsUI_new(engine::Node* parent, std::shared_ptr<AttrTipsUIDelegate> delegate,
                               std::string tag)
    : parent_(parent->weak_from_this()),
      delegate_(std::move(delegate)),
      tag_(std::move(tag)),
      container_(attrtips::makeContainer(*parent)) {}

AttrTipsUI_new::TextData AttrTipsUI_new::makeTextData(int style, engine::Node* target, TextInfo info,
                                                      std::string tag) {
    if (style != 1 && style != 2) {
        throw engine::ScriptError("不支持的文本类型数据");
    }
    TextData record;
    record.style = style;
    if (target != nullptr) {
        record.bindCtrl = target->weak_from_this();
        // Kept apart from the weak pointer, which looks the same for a target that has gone as for
        // one never given; startLines treats the two differently.
        record.hasTarget = true;
    }
    record.text = std::move(info.text);
    record.color = info.color;
    record.size = info.size;
    record.tag = std::move(tag);
    return record;
}

AttrTipsUI_new::TextInfo AttrTipsUI_new::makeTextInfo(std::string text, engine::Color3B color, float size) {
    return {std::move(text), color, size};
}

void AttrTipsUI_new::setTextData(std::vector<TextData> list) {
    records_ = std::move(list);
}

void AttrTipsUI_new::pushBackTextData(std::optional<TextData> record, std::optional<std::size_t> index) {
    attrtips::insertRecord(records_, std::move(record), index);
}

bool AttrTipsUI_new::needUpdate() const {
    // Without this hook the answer is false, and endStep then neither rolls nor redraws.
    return delegate_->attrTipsUI_needUpdate && delegate_->attrTipsUI_needUpdate(tag_, args_);
}

void AttrTipsUI_new::startUpWith(const AttrTipsChange& change) {
    // Set before the old run is closed, so that the page is redrawn with the new change's
    // `before`, the state this run starts from.
    args_ = change;
    if (!done_) {
        stopAllAni();
        if (delegate_->attrTipsUI_updatePage) {
            delegate_->attrTipsUI_updatePage(tag_, args_.before);
        }
    }
    container_->removeAllChildren();
    nodes_.clear();
    done_ = false;
    ++run_;
    waited_ = 0;
    finished_ = 0;
    std::vector<attrtips::LineLook> looks;
    for (const TextData& record : records_) {
        looks.push_back({record.style, record.text, record.color, record.size});
    }
    attrtips::LaidOut laid = attrtips::layOutLines(*container_, looks);
    nodes_ = std::move(laid.nodes);
    sizes_ = std::move(laid.sizes);
    totalHeight_ = laid.totalHeight;

    // Called with the lines already laid out and the pop-up not yet begun.
    if (delegate_->attrTipsUI_beganAni) {
        delegate_->attrTipsUI_beganAni(tag_, args_);
    }
    container_->setScale(0);
    std::weak_ptr<AttrTipsUI_new> self = weak_from_this();
    const std::uint64_t run = run_;
    container_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1, 1), engine::CallFunc::create([self, run] {
                                     const auto tips = self.lock();
                                     if (tips && tips->run_ == run) {
                                         tips->startLines();
                                     }
                                 })));
}

void AttrTipsUI_new::startLines() {
    // With no lines nothing would ever call lineFinished, so the end step is taken directly.
    if (nodes_.empty()) {
        endStep();
        return;
    }
    std::weak_ptr<AttrTipsUI_new> self = weak_from_this();
    const std::uint64_t run = run_;
    // Wraps a method as an action that runs it only if the object still exists and the run is
    // still the same.
    const auto guarded = [self, run](void (AttrTipsUI_new::*method)()) {
        return engine::CallFunc::create([self, run, method] {
            const auto tips = self.lock();
            if (tips && tips->run_ == run) {
                ((*tips).*method)();
            }
        });
    };
    const auto waited = [self, run] {
        const auto tips = self.lock();
        if (!tips || tips->run_ != run) {
            return;
        }
        tips->waited_ += 1;
        // Fires once per run, when the last wait is over: with three records, on the third count.
        // The comparison is with `records_`, so the list has to keep its size during a run.
        if (tips->waited_ == tips->records_.size() && tips->delegate_->attrTipsUI_middleAni) {
            tips->delegate_->attrTipsUI_middleAni(tips->tag_, tips->args_);
        }
    };
    for (std::size_t i = 0; i < nodes_.size() && i < records_.size(); ++i) {
        const TextData& record = records_[i];
        std::vector<engine::FiniteTimeActionPtr> steps{engine::DelayTime::create(1),
                                                       engine::CallFunc::create(waited)};
        if (record.hasTarget) {
            engine::Vec2 target;
            if (const auto ctrl = record.bindCtrl.lock()) {
                // Converted here, when the pop-up has brought the container to scale 1; at scale 0
                // there would be no inverse transform.
                target = container_->convertToNodeSpace(attrtips::worldPositionOf(*ctrl));
            }
            steps.push_back(
                engine::Spawn::create(engine::MoveTo::create(0.5, target), engine::ScaleTo::create(0.5, 0)));
        } else if (delegate_->attrTipsUI_getAction) {
            // The owner may return no action; the line then just stands for its second and counts
            // as finished.
            if (engine::FiniteTimeActionPtr action = delegate_->attrTipsUI_getAction(tag_, record.tag)) {
                steps.push_back(std::move(action));
            }
        }
        steps.push_back(guarded(&AttrTipsUI_new::lineFinished));
        nodes_[i]->runAction(engine::Sequence::create(std::move(steps)));
    }
}

void AttrTipsUI_new::lineFinished() {
    finished_ += 1;
    // The delegate's actions may differ in length, so the lines stay until the slowest is through:
    // with lines of 1.5, 1.5 and 2 seconds they are removed together at 2.
    if (finished_ < nodes_.size()) {
        return;
    }
    for (const auto& node : nodes_) {
        node->removeFromParent();
    }
    endStep();
}

void AttrTipsUI_new::endStep() {
    // Leaves `done_` false, so the next startUpWith closes this run first and redraws the page
    // with its own `before`.
    if (!needUpdate()) {
        return;
    }
    const AttrTipsUIDelegate::EndResult result = delegate_->attrTipsUI_endAni
                                                     ? delegate_->attrTipsUI_endAni(tag_, args_)
                                                     : AttrTipsUIDelegate::EndResult{std::nullopt, false};
    // No roll data, or no hook to give it, means the page is redrawn at once with the `after`
    // state.
    if (!result.first) {
        pageUpdated();
        return;
    }
    std::size_t pulsing = 0;
    for (const auto& textFormat : result.first->formats) {
        // Named, not a structured binding: clang 14 cannot capture a binding in a lambda.
        const auto& textTag = textFormat.first;
        // Asks for a record that was given a target, since a line without one may carry the same
        // tag but has no label to roll.
        const auto record = std::find_if(records_.begin(), records_.end(), [&](const TextData& entry) {
            return entry.tag == textTag && entry.hasTarget;
        });
        if (record == records_.end()) {
            continue;
        }
        if (const auto label = record->bindCtrl.lock()) {
            roll(label.get(), textTag, *result.first, result.second);
            // Counts a roll with incomplete data as well, as roll has then already updated the
            // page itself.
            ++pulsing;
        }
    }
    // Nothing to roll: the page is redrawn as when the roll data is missing.
    if (pulsing == 0) {
        pageUpdated();
    }
}

void AttrTipsUI_new::roll(engine::Node* label, const std::string& textTag, const AttrTipsRollData& data,
                          bool notify) {
    const auto from = data.from.find(textTag);
    const auto to = data.to.find(textTag);
    const auto rate = data.rates.find(textTag);
    if (from == data.from.end() || to == data.to.end() || rate == data.rates.end()) {
        engine::log::error("AttrTipsUI_new {}: the roll data of '{}' is incomplete", tag_, textTag);
        pageUpdated();
        return;
    }
    const std::string format = data.formats.at(textTag);
    const AttrTipsRollData::Rate rollRate = rate->second;
    const double end = to->second;
    std::weak_ptr<AttrTipsUI_new> self = weak_from_this();
    std::weak_ptr<engine::Node> weakLabel = label->weak_from_this();
    const std::uint64_t run = run_;
    // Shared by the immediate and the ticking path, so both end with the exact final text. The
    // owner hears of it when `notify` is set, which is the second half of the delegate's end
    // result.
    const auto finish = [self, weakLabel, format, rollRate, end, notify] {
        const auto tips = self.lock();
        if (const auto node = weakLabel.lock()) {
            attrtips::setLabelText(node.get(), attrtips::rollText(format, rollRate, end, true));
        }
        if (tips && notify && tips->delegate_->attrTipsUI_updateEnd) {
            tips->delegate_->attrTipsUI_updateEnd(tips->tag_, tips->args_.after);
        }
    };
    // A change of 0 would never reach the end: it shows the final text at once.
    if (rollRate.value == 0) {
        finish();
    } else {
        auto current = std::make_shared<double>(from->second);
        auto handle = std::make_shared<engine::Scheduler::Handle>(0);
        *handle = container_->scheduleUpdate(
            [self, weakLabel, current, end, format, rollRate, handle, run, finish](double dt) {
                const auto tips = self.lock();
                const auto node = weakLabel.lock();
                const auto stop = [&] {
                    if (tips) {
                        tips->container_->unschedule(*handle);
                        std::erase(tips->rolls_, *handle);
                    }
                };
                // Asked anew on each tick, so a restart, a lost label or the owner's refusal ends
                // the roll without the final text.
                if (!tips || tips->run_ != run || !node || !tips->needUpdate()) {
                    stop();
                    return;
                }
                *current += rollRate.value * dt * 2;
                // Ends on the tick that goes past the end, not on the one that meets it. From 100
                // to 150 with a change of 50 and dt 0.125 the fourth tick shows 150 as a running
                // value, and the fifth, at 162.5, finishes.
                if (*current > end) {
                    stop();
                    finish();
                    return;
                }
                attrtips::setLabelText(node.get(), attrtips::rollText(format, rollRate, *current, false));
            });
        // Remembered so that stopAllAni can end the roll from outside; a roll that ends by itself
        // erases its handle.
        rolls_.push_back(*handle);
    }
    // Asked again, because finish may just have run the owner's hook.
    if (!needUpdate()) {
        return;
    }
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 1.5f),
                                              engine::DelayTime::create(0.1), engine::ScaleTo::create(0.1, 1),
                                              engine::CallFunc::create([self, run] {
                                                  const auto tips = self.lock();
                                                  if (tips && tips->run_ == run) {
                                                      tips->pageUpdated();
                                                  }
                                              })));
}

void AttrTipsUI_new::pageUpdated() {
    // Set before the hook, so that a startUpWith called from it does not take this run for an
    // unfinished one.
    done_ = true;
    if (delegate_->attrTipsUI_updatePage) {
        delegate_->attrTipsUI_updatePage(tag_, args_.after);
    }
}

void AttrTipsUI_new::stopAllAni() {
    if (done_) {
        return;
    }
    container_->stopAllActions();
    for (const auto& node : nodes_) {
        node->stopAllActions();
        node->removeFromParent();
    }
    // Rolls are scheduled updates, not actions, so stopAllActions does not reach them.
    for (engine::Scheduler::Handle handle : rolls_) {
        container_->unschedule(handle);
    }
    rolls_.clear();
    container_->removeAllChildren();
    nodes_.clear();
    for (const TextData& record : records_) {
        if (const auto target = record.bindCtrl.lock()) {
            // A pulse cut short would leave the label enlarged, by up to 1.5, so its scale is put
            // back. Other actions running on the label are stopped as well.
            target->stopAllActions();
            target->setScale(1);
        }
    }
    done_ = true;
    // Outdates callbacks that still hold the old number, even if no new run follows.
    ++run_;
}
