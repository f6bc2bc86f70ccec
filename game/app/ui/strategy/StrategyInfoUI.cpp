/*
 * Lists the entries of one how-to chapter, each with a button that jumps elsewhere. init() copies
 * the title and the chapter's entries, build() binds the layout and hands the row callbacks to
 * rows_, and onShow() writes the title. The callbacks read entries_ through `this`, so the list
 * shows the copy made in init().
 */
#include "app/ui/strategy/StrategyInfoUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <any>

HG_REGISTER_WINDOW(StrategyInfoUI);

void StrategyInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    chapterId_ = request.chapterId;
    title_ = std::move(request.title);
    // A chapter without rows yields null; entries_ is then left as it was and the count callback
    // reports its size.
    if (const auto* rows = StrategyData::get().getCheckPointDataByChapter(chapterId_)) {
        entries_ = *rows;
    }
}

void StrategyInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The window's own title, not the one inside the row template.
    widgets_ = Widgets{
        .titleLabel = binder.ref<engine::ui::Text>("Label_Title"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_5"),
    };
    // The template is only the pattern for the rows, so it must not show up as an entry itself.
    widgets_->rowTemplate->setVisible(false);
    UIExtends::onClicked(binder.need<engine::ui::Button>("//Button_Back"),
                         [this](engine::ui::Widget*) { close(); });

    rows_.create(
        *this, *binder.need<engine::Node>("//Panel_List"), widgets_->rowTemplate->sharedPtr(),
        {.count = [this] { return entries_.size(); },
         .bind =
             [](WidgetBinder& row) {
                 return std::make_shared<Row>(Row{.title = row.ref<engine::ui::Text>("//Label_Title"),
                                                  .comment = row.ref<engine::ui::Text>("//Label_Comment"),
                                                  .icon = row.ref<engine::ui::ImageView>("//Image_icon"),
                                                  .goTo = row.ref<engine::ui::Button>("//Button_GoTo")});
             },
         .draw =
             [this](Row& row, std::size_t index) {
                 const GonglueCheckPointRow& entry = entries_[index];
                 row.comment->setString(entry.Description);
                 row.title->setString(entry.Name);
                 row.icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(entry.Icon)));
                 // The id is captured by value, so the click handler depends neither on the entry
                 // nor on the window.
                 const std::int64_t getWay = entry.Transition;
                 UIExtends::onClicked(row.goTo,
                                      [getWay](engine::ui::Widget*) { TransitionManager::jumpToUI(getWay); });
             }});
}

void StrategyInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Dereferences widgets_, so build() must have run before.
    widgets_->titleLabel->setString(title_);
}
