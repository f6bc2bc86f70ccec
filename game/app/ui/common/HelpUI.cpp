/*
 * Builds one list row for each help section and sizes every row to its text. `init` copies the
 * sections, `build` makes the rows from the layout's template and records the template's heights,
 * and `onShow` fills the rows from the same sections by index. `init` has to run before `build`,
 * because the number of rows comes from the list it stores.
 */
#include "app/ui/common/HelpUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(HelpUI);

namespace {

constexpr float kTitleTopGap = 10;
constexpr float kDescX = 40;
constexpr float kDescTopGap = 39;

}  // namespace

void HelpUI::init(const UIArgs& args) {
    entries_ = readArgs<Args>(args).entries;
}

void HelpUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_1"),
        .hint = binder.ref<engine::Node>("//Image_click_continue"),
        .rows = {},
    };
    auto* rowTemplate = binder.need<engine::Node>("//Panel_item");
    rowTemplate->setVisible(false);
    templateHeight_ = rowTemplate->getContentSize().height;
    templateDescHeight_ =
        binder.need<engine::ui::Text>("//Panel_item//Label_panjun")->getContentSize().height;
    widgets_->list->setItemModel(rowTemplate->sharedPtr());
    GlobalFun::ListViewFitNum(widgets_->list, entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        engine::Node* row = widgets_->list->getItem(i);
        // A skipped item leaves `rows` shorter than `entries_`, which is why `onShow` bounds its
        // loop by both sizes.
        if (row == nullptr) {
            continue;
        }
        WidgetBinder rowBinder = binderFor(*row, std::string(kLayout) + " row");
        widgets_->rows.push_back(Row{
            .row = *row,
            .title = rowBinder.ref<engine::ui::Text>("//Label_panjunTitle"),
            .desc = rowBinder.ref<engine::ui::Text>("//Label_panjun"),
        });
    }
    auto* panel = binder.need<engine::ui::Widget>("//Panel_Root");
    panel->setTouchEnabled(true);
    UIExtends::onClicked(panel,
                         [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void HelpUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    for (std::size_t i = 0; i < widgets_->rows.size() && i < entries_.size(); ++i) {
        fillRow(widgets_->rows[i], entries_[i]);
    }
    // The row heights have just changed, so the list has to lay its items out again.
    widgets_->list->refreshView();
    GlobalFun::clickContinueAni(widgets_->hint);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void HelpUI::fillRow(const Row& row, const HelpSection& entry) const {
    row.title->setString(entry.title);
    GlobalFun::FitLabelHeight(row.desc, entry.desc, row.desc->getContentSize().width);
    // All of the row but its description keeps the template's height: with a template of 100 and a
    // description label of 30, text that needs 90 makes a row of 160.
    const float height = templateHeight_ - templateDescHeight_ + row.desc->getContentSize().height;
    row.row->setContentSize({row.row->getContentSize().width, height});
    // Positions count up from the row's bottom edge, so title and description are placed again
    // from the new height: in a row of 160 they go to 150 and 121.
    if (engine::Node* titleHolder = row.title->getParent()) {
        titleHolder->setPositionY(height - kTitleTopGap);
    }
    row.desc->setPosition(kDescX, height - kDescTopGap);
    // The template was hidden in `build`, so a row made from it is shown once it is filled.
    row.row->setVisible(true);
}
