/*
 * Sums the attributes that the owned blessings give under the current lineup and lists them in two
 * columns. totals() is static and asks ShenYouMainUI which levels hold, so it needs no open
 * window. build() takes that sum, formats and orders it into lines_, then clones one hidden
 * template row for each pair of lines.
 */
#include "app/ui/shenjiang_shop/ShenYouAllPro.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shenjiang_shop/ShenYouMainUI.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShenYouAllPro);

gamedata::AttrMap ShenYouAllPro::totals() {
    gamedata::AttrMap sum;
    for (const GodOwned& owned : getGodSpeed()) {
        // Levels do not add up within a blessing: the walk goes down and ends at the first level
        // that holds. With level 5 stored and levels 5 and 4 failing, only level 3's attributes
        // are added.
        for (std::int64_t level = owned.level; level >= 1; --level) {
            if (!ShenYouMainUI::levelHolds(owned.defineid, level)) {
                continue;
            }
            if (const gamedata::GodLevelRow* row = ShenYouMainUI::levelRow(owned.defineid, level)) {
                for (const auto& [key, value] : row->GodAttr) {
                    sum[key] += value;
                }
            }
            break;
        }
    }
    return sum;
}

void ShenYouAllPro::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .noAttr = binder.ref<engine::Node>("//Text_noAttr"),
    };
    auto* model = binder.need<engine::Node>("//Panel_row");
    model->setVisible(false);
    const gamedata::AttrMap sum = totals();
    const auto shown = GlobalFun::getAttributeShowValue(sum);
    std::vector<std::string> keys;
    for (const auto& [key, value] : sum) {
        keys.push_back(key);
    }
    // Only keys of sum may come back from the ordering, since shown.at() throws on an unknown one.
    for (const std::string& key : AttributeWeight::order(keys)) {
        lines_.emplace_back(GlobalFun::ProtyName(key) + ":", "+" + shown.at(key));
    }
    widgets_->noAttr->setVisible(lines_.empty());
    // Five lines make three rows: r = 2 still passes because 4 < 5, and the second pair of labels
    // in that row is hidden.
    for (std::size_t r = 0; r * 2 < lines_.size(); ++r) {
        engine::Node::Ptr row = model->clone();
        row->setVisible(true);
        row->setPositionY(model->getPosition().y - static_cast<float>(r) * model->getContentSize().height);
        model->getParent()->addChild(row);
        WidgetBinder cells = binderFor(*row, "row " + std::to_string(r + 1));
        for (std::size_t c = 0; c < 2; ++c) {
            const std::size_t k = r * 2 + c;
            auto* name = cells.need<engine::ui::Text>("//Text_name_" + std::to_string(c + 1));
            auto* value = cells.need<engine::ui::Text>("//Text_value_" + std::to_string(c + 1));
            name->setVisible(k < lines_.size());
            value->setVisible(k < lines_.size());
            if (k < lines_.size()) {
                name->setString(lines_[k].first);
                value->setString(lines_[k].second);
            }
        }
        rows_.push_back(row);
    }
}
