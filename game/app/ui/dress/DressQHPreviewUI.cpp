/*
 * Shows what an outfit has gained from strengthening: four attributes, the level against the cap
 * and a list of talents. All of it is drawn once in build from the DressData record named by the
 * window argument, so init has to read the arguments first. Talent rows are clones of one hidden
 * model row and are kept in widgets_ so that the query methods can inspect them.
 */
#include "app/ui/dress/DressQHPreviewUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(DressQHPreviewUI);

namespace {
// The order must match LevelCfg::attr, which holds attack, HP, defence and magic defence by
// position; swapping two keys would put names on the wrong values.
constexpr std::array<const char*, 4> kQHPreviewKeys = {"atk", "maxhp", "def", "mdef"};
}  // namespace

void DressQHPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void DressQHPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    auto* root = binder.onClick<engine::ui::Widget>(
        "//Panel_Root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    root->setTouchEnabled(true);
    auto* flag = binder.need<engine::ui::Text>("//Text_colorFlag");
    flag->setVisible(false);
    // The highlight colour is taken from a label that is never shown, so it is set in the layout
    // and not in code.
    highlight_ = flag->getTextColor();
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_continue"), 0.7);
    const dress::DressRecord* record = DressData::get().getDataByDressID(args_.dressid);
    auto* model = binder.need<engine::Node>("//Panel_talent");
    model->setVisible(false);
    // An unknown outfit or the own look has nothing to list. widgets_ is already filled by now, so
    // talentRows answers 0.
    if (record == nullptr || record->ownLook) {
        return;
    }
    const dress::LevelCfg& cfg = record->curQHLevelCfg;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* title = binder.need<engine::ui::Text>("//Text_attr_title_" + n);
        auto* value = binder.need<engine::ui::Text>("//Text_attr_value_" + n);
        // Lines beyond the stored attributes are hidden, so a shorter list is not read past its
        // end.
        const bool shown = i < cfg.attr.size();
        title->setVisible(shown);
        value->setVisible(shown);
        if (shown) {
            title->setString(GlobalFun::ProtyName(kQHPreviewKeys[i]));
            // The cast cuts the fraction off: 128.9 is shown as 128.
            value->setString(std::to_string(static_cast<std::int64_t>(cfg.attr[i])));
        }
    }
    binder.need<engine::ui::Text>("//Text_level")
        ->setString(GlobalFun::getConsStr(kTextLevel, cfg.level, DressData::get().getMaxQHLevel()));
    for (std::size_t i = 0; i < record->tianfu.size(); ++i) {
        const dress::Talent& talent = record->tianfu[i];
        engine::Node::Ptr row = model->clone();
        row->setVisible(true);
        // Rows stack downwards from the model's place. With the model at y 300 and a height of 40,
        // the third row (i = 2) sits at 220.
        row->setPositionY(model->getPosition().y - static_cast<float>(i) * model->getContentSize().height);
        model->getParent()->addChild(row);
        WidgetBinder cell = binderFor(*row, "talent " + std::to_string(i + 1));
        auto* desc = cell.need<engine::ui::Text>("//Text_desc");
        desc->setString(talent.desc);
        // A talent counts as opened from its own level on, so one for level 20 is lit at level 20
        // and plain at 19.
        if (talent.level <= cfg.level) {
            desc->setTextColor(highlight_);
        }
        engine::Node* line = cell.need<engine::Node>("//Image_line");
        // The line separates a row from the next one, so the last row has none.
        line->setVisible(i + 1 < record->tianfu.size());
        widgets_->talents.push_back({row, *desc, *line});
    }
}

void DressQHPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

bool DressQHPreviewUI::talentLit(std::size_t index) const {
    // Reads the colour really drawn rather than the level rule. An index past the rows throws,
    // because of at().
    return widgets_->talents.at(index).desc->getTextColor() == highlight_;
}

bool DressQHPreviewUI::talentSeparated(std::size_t index) const {
    return widgets_->talents.at(index).line->isVisible();
}
