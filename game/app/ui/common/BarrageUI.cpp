/*
 * Turns a greeting message into a line of coloured text and runs it across the content panel.
 * BARRAGE_SHOW_TALK brings a lane and a message to showTalk, which clones the hidden item panel,
 * fills its labels with template pieces and player names, and starts the movement. BarrageData
 * measures this window to count its lanes and gives the start position. Every lane received here
 * has to go back through addRandomListItem, or fewer lines can run from then on.
 */
#include "app/ui/common/BarrageUI.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/BarrageData.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

HG_REGISTER_WINDOW(BarrageUI);

namespace {

// Enough for a template with two placeholders: three pieces of text and two names.
constexpr int kLabelCount = 5;

// Pieces between "%s" placeholders; empty pieces kept.
std::vector<std::string> splitAtPlaceholders(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find("%s", start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        // Skips the two characters of "%s". "%s greets %s!" gives "", " greets " and "!": always
        // one piece more than there are placeholders.
        start = found + 2;
    }
}

engine::Color4B opaque(engine::Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}

engine::Color3B nameColour(std::uint32_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

}  // namespace

void BarrageUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.ref<engine::ui::Layout>("//Panel_Root"),
        .content = binder.ref<engine::ui::Layout>("//Panel_content"),
        .item = binder.ref<engine::ui::Layout>("//Panel_item"),
    };
    // The item only serves as a pattern for cloning and is never shown itself, which is why
    // showTalk makes each clone visible.
    widgets_->item->setVisible(false);
    widgets_->root->setVisible(GetSystemSetState(ScEnum::Barrage) == 1);
    registMember<&BarrageUI::onShowTalk>();
    registMember<&BarrageUI::onToggleState>();
}

void BarrageUI::onShowTalk(const evt::BARRAGE_SHOW_TALK& talk) {
    showTalk(talk.lane, talk.message);
}

void BarrageUI::onToggleState(const evt::BARRAGE_TOGGLE_STATE& toggle) {
    setToggleState(toggle.on);
}

void BarrageUI::setToggleState(bool on) {
    // Before build there is nothing to switch, and build reads the setting itself.
    if (widgets_) {
        widgets_->root->setVisible(on);
    }
}

engine::Size BarrageUI::getItemSize() const {
    return widgets_ ? widgets_->item->getContentSize() : engine::Size{};
}

engine::Size BarrageUI::getContentPanelSize() const {
    return widgets_ ? widgets_->content->getContentSize() : engine::Size{};
}

void BarrageUI::showTalk(int lane, const pkt::SC_StringTalk& message) {
    const DmRow* row = gamedata::loader().row<DmRow>(message.stringid);
    if (row == nullptr || !widgets_) {
        // The line cannot be built; its lane must not be lost.
        engine::log::error("barrage: no template {} or no line panel; the line is dropped", message.stringid);
        BarrageData::get().addRandomListItem(lane);
        return;
    }
    const auto line = engine::ui::cloneAs<engine::ui::Layout>(*widgets_->item);
    line->setVisible(true);
    WidgetBinder lineBinder = binderFor(*line, std::string(kLayout) + " line");
    std::vector<engine::ui::Text*> labels;
    for (int i = 1; i <= kLabelCount; ++i) {
        auto* label = lineBinder.need<engine::ui::Text>("Text_item_" + std::to_string(i));
        // All labels start hidden, so those a short template does not reach stay out of sight.
        label->setVisible(false);
        labels.push_back(label);
    }
    std::vector<std::pair<std::string, std::uint32_t>> names{{message.playername, message.playercolor},
                                                             {message.targetname, message.targetcolor}};
    if (row->dmtype == 2) {
        // Name and colour are swapped as a pair; for this type the target's name fills the first
        // placeholder.
        std::swap(names[0], names[1]);
    }
    const std::vector<std::string> pieces = splitAtPlaceholders(row->dmstring);
    const engine::Color3B lineColour = kLineColors[static_cast<std::size_t>(
        engine::Random::intBetween(0, static_cast<int>(kLineColors.size()) - 1))];
    float x = 0;
    std::size_t nextLabel = 0;
    const auto place = [&](const std::string& text, engine::Color3B colour) {
        if (nextLabel >= labels.size()) {
            // Text beyond the last label is dropped rather than written out of range.
            return;
        }
        engine::ui::Text* label = labels[nextLabel++];
        label->setString(text);
        label->setTextColor(opaque(colour));
        label->setPositionX(x);
        label->setVisible(true);
        // The width is read after setString, since it depends on the new text; x is then both the
        // next label's left edge and the line's width so far.
        x += label->getContentSize().width;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].empty()) {
            place(pieces[i], lineColour);
        }
        // A name follows every piece but the last, and a third placeholder stays empty. "%s greets
        // %s!" fills four labels: name, " greets ", name, "!".
        if (i + 1 < pieces.size() && i < names.size()) {
            place(names[i].first, nameColour(names[i].second));
        }
    }
    line->setContentSize({x, line->getContentSize().height});
    widgets_->content->addChild(line);
    const engine::Vec2 start = BarrageData::get().getPosWithLine(lane);
    line->setPosition(start);
    // The target -x lies one full line width beyond the left edge. As the time is fixed, longer
    // lines run faster: 400 wide on a screen of 1000 covers 1400 in 10 s.
    auto run = engine::Sequence::create(engine::MoveTo::create(kRunSeconds, {-x, start.y}),
                                        engine::RemoveSelf::create());
    // Frees the lane before the line is gone. In the example above the line has moved 1050 after
    // 7.5 s, so its tail is at 350 and the next line can enter behind it.
    auto freeLane = engine::Sequence::create(
        engine::DelayTime::create(kFreeLaneSeconds),
        engine::CallFunc::create([lane] { BarrageData::get().addRandomListItem(lane); }));
    line->runAction(engine::Spawn::create(run, freeLane));
}
