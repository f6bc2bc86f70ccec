/*
 * Shows a chapter's opening or closing story as text typed out character by character. build picks
 * the panel and text for the stage and pauses the guide, which teardown restarts. showStory starts
 * the typing and heartbeat carries it on to the end of the text. finishTyping then stamps the pass
 * mark for a closing story, or goes straight to registerClose, which waits for a tap or closes at
 * once. phase_ records the point reached, and onTap reads it to decide what a tap does.
 */
#include "app/ui/FubenModule/ChapterStory.h"

#include "app/global/EventManager.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <array>

HG_REGISTER_WINDOW(DupStory);
HG_WINDOW_SAMPLE(DupStory, [] { return UIArgs::of(DupStory::Args{.chapterId = 11001}); });

namespace {

constexpr std::int64_t kTextHeading = 110391;

// One code point per entry; a broken lead byte counts as a character of its own
// so typing never stalls.
std::vector<std::string> splitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The lead byte tells the length of a UTF-8 character: 0xE4, for example, starts one of
        // three bytes.
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        length = std::min(length, text.size() - i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

// Writes n as a Chinese numeral, or in plain digits outside 1 to 9999. Zeros at the end are left
// out and a run of inner zeros becomes a single 零: 1005 gives 一千零五, 110 gives 一百一十 and 12 gives
// 十二.
std::string DupStory::getChapterOrder(int n) {
    static constexpr std::array<const char*, 10> kDigits = {"零", "一", "二", "三", "四",
                                                            "五", "六", "七", "八", "九"};
    static constexpr std::array<const char*, 4> kUnits = {"", "十", "百", "千"};
    if (n < 1 || n > 9999) {
        return std::to_string(n);
    }
    const std::array<int, 4> digits = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    std::size_t first = 0;
    // The range test above leaves at least one digit that is not zero, so both scans stop inside
    // the array.
    while (digits[first] == 0) {
        ++first;
    }
    std::size_t last = 3;
    while (digits[last] == 0) {
        --last;
    }
    std::string out;
    bool zeroPending = false;
    for (std::size_t i = first; i <= last; ++i) {
        const int digit = digits[i];
        if (digit == 0) {
            zeroPending = true;
            continue;
        }
        if (zeroPending) {
            out += kDigits[0];
            zeroPending = false;
        }
        const std::size_t place = 3 - i;
        // 10 to 19 drop their leading one; longer numbers keep it.
        if (!(i == first && place == 1 && digit == 1)) {
            out += kDigits[static_cast<std::size_t>(digit)];
        }
        out += kUnits[place];
    }
    return out;
}

void DupStory::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    chapterId = request.chapterId;
    stage = request.stage;
}

void DupStory::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto* chapterCfg = gamedata::loader().row<gamedata::DupChapterRow>(chapterId);
    if (!binder.loaded() || chapterCfg == nullptr) {
        engine::log::error("chapter story: no layout or no dup_chapter row {}; the window closes", chapterId);
        close();
        return;
    }
    WidgetBinder start =
        binderFor(*binder.need<engine::Node>("//Panel_Start"), std::string(kLayout) + " start");
    WidgetBinder end = binderFor(*binder.need<engine::Node>("//Panel_End"), std::string(kLayout) + " end");
    const bool starting = stage != eStoryStage::SS_End;
    WidgetBinder& panel = starting ? start : end;
    widgets_ = Widgets{.startPanel = start.root(),
                       .endPanel = end.root(),
                       .pass = end.ref<engine::Node>("img_pass"),
                       .next = end.ref<engine::Node>("Panel_Next"),
                       .continueHint = start.ref<engine::Node>("Image_click_continue"),
                       .storyText = panel.ref<engine::ui::Text>("text_story")};
    widgets_->pass->setVisible(false);
    guide::pauseGuide();

    (starting ? widgets_->endPanel : widgets_->startPanel)->setVisible(false);
    // A chapter missing from the pool gets number 0, which getChapterOrder prints as a plain "0".
    const int number = ChapterDataPool::get().getChpaterIdx(chapterCfg->Type, chapterId).value_or(0);
    panel.need<engine::ui::Text>("text_chapter")
        ->setString(GlobalFun::getConsStr(kTextHeading, getChapterOrder(number), chapterCfg->Name));
    story_ = starting ? chapterCfg->InChapterStory : chapterCfg->OutChapterStory;
    DialogParts::onClick(binder, "//Panel_Bg", [this] { onTap(); });
    showStory();
}

void DupStory::teardown() {
    guide::reStartGuide();
    EventManager::sendEvent(kClosedEvent);
}

void DupStory::showStory() {
    widgets_->continueHint->setVisible(false);
    charTable = splitCharacters(story_);
    idx = 0;
    deltaTime = 0;
    content.clear();
    phase_ = Phase::Typing;
    registHearbeat();
}

// Adds at most one character per call: the gathered time restarts from zero, so a long frame is
// not caught up. The end is noticed one step after the last character: a text of three finishes
// when idx becomes 4, an empty one when it becomes 1.
void DupStory::heartbeat(double seconds) {
    if (phase_ != Phase::Typing) {
        return;
    }
    deltaTime += seconds;
    if (deltaTime <= kCharSeconds) {
        return;
    }
    ++idx;
    deltaTime = 0;
    if (idx > charTable.size()) {
        unregistHearbeat();
        finishTyping();
        return;
    }
    content += charTable[idx - 1];
    widgets_->storyText->setString(content);
}

void DupStory::finishTyping() {
    if (stage == eStoryStage::SS_End) {
        showPass();
    } else {
        registerClose();
    }
}

void DupStory::onTap() {
    switch (phase_) {
        case Phase::Typing:
            widgets_->storyText->setString(story_);
            // Stopped before finishTyping, so the typing does not go on behind the full text.
            unregistHearbeat();
            finishTyping();
            break;
        case Phase::Stamping:
            showPass();
            break;
        case Phase::Waiting:
            closeStory();
            break;
        case Phase::Closed:
            break;
    }
}

void DupStory::showPass() {
    phase_ = Phase::Stamping;
    widgets_->next->setVisible(false);
    engine::Node* pass = widgets_->pass;
    // A tap can restart the stamp while it runs. Stopping the old sequence keeps its callback from
    // calling registerClose before the new stamp is done.
    pass->stopAllActions();
    pass->setVisible(true);
    pass->setScale(2);
    pass->runAction(engine::Sequence::create(engine::ScaleTo::create(kStampSeconds, 1.0F),
                                             engine::CallFunc::create([this] { registerClose(); })));
}

// From here on a tap closes the story. When getIsOpenTrust holds, no tap is awaited and no hint is
// shown.
void DupStory::registerClose() {
    phase_ = Phase::Waiting;
    if (ChapterDataPool::get().getIsOpenTrust()) {
        closeStory();
        return;
    }
    engine::Node* hint = stage == eStoryStage::SS_End ? widgets_->next : widgets_->continueHint;
    hint->setVisible(true);
    GlobalFun::clickContinueAni(hint);
}

void DupStory::closeStory() {
    // A second call does nothing, so the closing event goes out once.
    if (phase_ == Phase::Closed) {
        return;
    }
    phase_ = Phase::Closed;
    const std::int64_t closedStage = stage;
    close();
    // Listeners hear of the stage only after the window (and its "dupstoryclose")
    // is gone.
    if (closedStage == eStoryStage::SS_End) {
        EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY_CLOSE{eStoryStage::SS_End});
    } else {
        // Ends what helper.openChapterStory announced with true when it opened the window.
        EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY{false});
    }
}
