/*
 * Lists the attributes of a map as name and value pairs, two to a row. `init` stores the map and
 * `build` turns it into rows once, so a changed map needs a new window.
 */
#include "app/ui/shenHe/ShenHeZTShowAttrUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/Text.h"

#include <string>
#include <vector>

HG_REGISTER_WINDOW(ShenHeZTShowAttrUI);
// Three attributes make an odd count, so the sample also shows a last row with its second slot
// blank.
HG_WINDOW_SAMPLE(ShenHeZTShowAttrUI, [] {
    gamedata::AttrMap attributes;
    attributes["atk"] = 100;
    attributes["atkpercent"] = 0.02;
    attributes["maxhp"] = 500;
    return UIArgs::of(attributes);
});

namespace {

constexpr float kAttrViewRowHeight = 40;
constexpr float kAttrViewValueGap = 3;

}  // namespace

void ShenHeZTShowAttrUI::init(const UIArgs& args) {
    GameUI::init(args);
    attributes_ = readArgs<gamedata::AttrMap>(args);
}

void ShenHeZTShowAttrUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::Node>("//Label_none")->setVisible(attributes_.empty());
    engine::Node* list = binder.need<engine::Node>("//ScrollView_list");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_row");
    std::vector<std::string> keys;
    // The keys are copied into a vector, in the map's own order, because the rows below pick them
    // by index.
    for (const auto& entry : attributes_) {
        keys.emplace_back(entry.first);
    }
    // Rounds up: three keys give two rows, a start height of 80 and rows at 40 and 0; an empty map
    // gives none.
    rows_ = (keys.size() + 1) / 2;
    float y = static_cast<float>(rows_) * kAttrViewRowHeight;
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        engine::ui::Widget* row = shenhe::addCell(*list, *rowTemplate);
        if (row == nullptr) {
            continue;
        }
        y -= kAttrViewRowHeight;
        row->setPosition({0, y});
        WidgetBinder cells = binderFor(*row, std::string(kLayout) + " row");
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string slot = std::to_string(k + 1);
            auto* name = cells.need<engine::ui::Text>("//Label_name" + slot);
            auto* value = cells.need<engine::ui::Text>("//Label_value" + slot);
            // An odd count leaves the last row's second slot without a key; blanking it removes
            // the template's text.
            if (i + k >= keys.size()) {
                name->setString("");
                value->setString("");
                continue;
            }
            const auto shown =
                GlobalFun::getEveryAttrShowValue(keys[i + k], attributes_.find(keys[i + k])->second);
            name->setString(shown.first);
            value->setString(shown.second);
            // The value follows the name's measured width, so the name must have its text before
            // this line.
            value->setPositionX(name->getPositionX() + name->getContentSize().width + kAttrViewValueGap);
            name->enableOutline({0, 0, 0, 255});
            value->enableOutline({0, 0, 0, 255});
        }
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_blink"));
    binder.onClick("//Panel_bg", [this] { close(); });
}
