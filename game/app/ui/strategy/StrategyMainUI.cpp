/*
 * Lists the guide's chapters and sends a touched row to the window that fits the chapter's type.
 * init() copies the chapters, build() binds the rows, and a touch passes its index to
 * openChapter(), which opens either the entry list or the help window. back() hides the list and
 * then sends an event.
 */
#include "app/ui/strategy/StrategyMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HelpTable.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/strategy/StrategyInfoUI.h"
#include "app/ui/strategy/StrategyWindowIds.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <any>
#include <string>

HG_REGISTER_WINDOW(StrategyMainUI);

void StrategyMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    // A copy, so row indexes keep matching this list even if the pool is reset while the window
    // exists.
    chapters_ = StrategyData::get().getChapterData();
}

void StrategyMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .rowTemplate = binder.ref<engine::Node>("//Panel_5"),
    };
    widgets_->rowTemplate->setVisible(false);
    UIExtends::onClicked(binder.need<engine::ui::Button>("//Button_Back"),
                         [this](engine::ui::Widget*) { back(); });

    rows_.create(
        *this, *binder.need<engine::Node>("//Panel_List"), widgets_->rowTemplate->sharedPtr(),
        {.count = [this] { return chapters_.size(); },
         .bind =
             [](WidgetBinder& row) {
                 return std::make_shared<Row>(Row{.comment = row.ref<engine::ui::Text>("//Label_Comment"),
                                                  .icon = row.ref<engine::ui::ImageView>("//Image_icon")});
             },
         .draw =
             [this](Row& row, std::size_t index) {
                 const GonglueChapterRow& chapter = chapters_[index];
                 row.comment->setString(chapter.Description);
                 row.icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(chapter.Icon)));
             },
         .touched = [this](std::size_t index) { openChapter(index); }});
}

void StrategyMainUI::openChapter(std::size_t index) {
    // The method is public, so an index may come from elsewhere than the table; one past the end
    // does nothing.
    if (index >= chapters_.size()) {
        return;
    }
    const GonglueChapterRow& chapter = chapters_[index];
    // Only type 1 goes on to the help window. Any other value, the default 0 included, opens the
    // entry list, which looks up its rows itself by chapter id.
    if (chapter.Type != kRuleChapterType) {
        showUI(eUI::UI_StrategyInfo,
               StrategyInfoUI::Args{.chapterId = chapter.defineid, .title = chapter.Name});
        return;
    }
    // The topics are copied into the arguments, in table order. A rule chapter without rows still
    // opens the help window, with an empty list.
    HelpEntry topics;
    if (const auto* rows = StrategyData::get().getCheckPointDataByChapter(chapter.defineid)) {
        for (const GonglueCheckPointRow& row : *rows) {
            HelpSection section;
            section.title = row.Name;
            section.desc = row.Description;
            topics.push_back(std::move(section));
        }
    }
    showUI(eUI::UI_HELP, HelpUI::Args{.entries = std::move(topics)});
}

void StrategyMainUI::back() {
    hide();
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
}
