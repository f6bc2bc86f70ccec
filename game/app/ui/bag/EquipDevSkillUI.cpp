/*
 * Shows an equipment piece's skills as a list of lines, with the unlocked ones in a highlight
 * colour, and closes on a tap. The shared base does the work in three steps that depend on each
 * other: `init` collects the lines, `build` makes one row for each, and `onShow` fills in texts
 * and colours. The two windows differ in the rules function that `collect` calls and in the header
 * they draw, one for refining and one for forging.
 */
#include "app/ui/bag/EquipDevSkillUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(EquipmentSBSkillUI);
HG_WINDOW_SAMPLE(EquipmentSBSkillUI, [] {
    // Both windows take the same arguments and read only their own level: this one `jllevel`, the
    // forging one `djlevel`.
    return UIArgs::of(EquipSkillListUI::Args{.defineid = 10001, .jllevel = 6, .djlevel = 12});
});
HG_REGISTER_WINDOW(EquipmentDJSkillUI);
HG_WINDOW_SAMPLE(EquipmentDJSkillUI, [] {
    return UIArgs::of(EquipSkillListUI::Args{.defineid = 10001, .jllevel = 6, .djlevel = 12});
});

namespace {

constexpr std::int64_t kTextSkillLine = 110612;
// The same id as `equipdev::kTextLevel`, so a change of the text has to reach both.
constexpr std::int64_t kTextLevel = 110362;

}  // namespace

void EquipSkillListUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    // Collected before `build`, which sizes the list by the number of lines.
    lines_ = collect();
}

void EquipSkillListUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .headerTitle = binder.ref<engine::ui::Text>("//Text_headerTitle"),
        .header = binder.ref<engine::ui::Text>("//Text_header"),
        .list = binder.ref<engine::ui::ListView>("//ListView_skill"),
        .hint = binder.ref<engine::Node>("//Image_continue"),
        .rows = {},
    };
    auto* item = binder.need<engine::Node>("//Panel_item");
    // The panel serves only as the model for the rows and must not show itself.
    item->setVisible(false);
    auto* flag = binder.need<engine::ui::Text>("//Text_colorFlag");
    flag->setVisible(false);
    // The hidden flag text exists in the layout to carry the highlight colour, and the normal
    // colour comes from the model's own line, so both can be changed in the layout without
    // touching code.
    highlight_ = flag->getTextColor();
    normal_ = binder.need<engine::ui::Text>("//Panel_item/Text_line")->getTextColor();
    widgets_->list->setItemModel(item->sharedPtr());
    // Needs the item model set just before, as the rows are made from it.
    GlobalFun::ListViewFitNum(widgets_->list, lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        engine::Node* row = widgets_->list->getItem(i);
        if (row == nullptr) {
            continue;
        }
        // The model was hidden above, so the rows made from it have to be shown again.
        row->setVisible(true);
        WidgetBinder rowBinder = binderFor(*row, std::string(kLayout) + " line");
        widgets_->rows.push_back(rowBinder.ref<engine::ui::Text>("//Text_line"));
    }
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    // The root has to take touches for the tap that closes the window to reach its listener.
    root->setTouchEnabled(true);
    UIExtends::onClicked(root,
                         [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void EquipSkillListUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Bounded by both lists, as `build` leaves out a row that the list does not return.
    for (std::size_t i = 0; i < widgets_->rows.size() && i < lines_.size(); ++i) {
        const equipdev::SkillLine& line = lines_[i];
        widgets_->rows[i]->setString(GlobalFun::getConsStr(kTextSkillLine, line.name, line.desc));
        widgets_->rows[i]->setTextColor(line.unlocked ? highlight_ : normal_);
    }
    widgets_->list->refreshView();
    drawHeader();
    widgets_->hint->setVisible(blinksHint());
    // The blink starts only where the hint is visible; the window type decides through
    // `blinksHint`.
    if (blinksHint()) {
        GlobalFun::clickContinueAni(widgets_->hint);
    }
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Counts the items in the list itself, not the bound text rows, and needs `build` to have run.
std::size_t EquipSkillListUI::shownLines() const {
    return widgets_->list->getItems().size();
}

// An index past the rows gives a default colour instead of failing.
engine::Color4B EquipSkillListUI::lineColour(std::size_t index) const {
    return index < widgets_->rows.size() ? widgets_->rows[index]->getTextColor() : engine::Color4B{};
}

std::vector<equipdev::SkillLine> EquipmentSBSkillUI::collect() const {
    return equipdev::refineSkillLines(args_.defineid, args_.jllevel);
}

void EquipmentSBSkillUI::drawHeader() {
    widgets_->headerTitle->setString("");
    widgets_->header->setString(GlobalFun::getConsStr(kTextLevel, args_.jllevel));
}

// With a forging level of 12, a skill at row level 10 is unlocked and one at 15 is listed but
// keeps the normal colour.
std::vector<equipdev::SkillLine> EquipmentDJSkillUI::collect() const {
    return equipdev::forgingSkillLines(args_.defineid, args_.djlevel);
}

void EquipmentDJSkillUI::drawHeader() {
    widgets_->headerTitle->setString("当前煅金等级:");
    widgets_->header->setString(equipdev::forgingStageText(args_.djlevel));
}
