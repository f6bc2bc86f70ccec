/*
 * Lists the rows of a config table, each with a condition on wash line colours, and colours the
 * bonuses by whether one soul weapon meets it. build() looks up the record by the uuid that init()
 * stored, then makes one list row per table row. meets() decides the bonus colour, while
 * colourName() and gongMingFirstColour() provide the text and tint of the condition. The results
 * are also kept in met_, in the order of the list.
 */
#include "app/ui/hunbing/HunBingXiLianGongMingUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"

#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(HunBingXiLianGongMingUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingXiLianGongMingUI, [] { return UIArgs::of(std::string("sample-soulwp")); });

namespace {

constexpr engine::Color3B kGongMingMet{0, 128, 0};
constexpr engine::Color3B kGongMingNotMet{127, 127, 127};
constexpr std::size_t kGongMingAttrLines = 4;
// Keeps name and tint in agreement for an empty condition, as both go through
// gongMingFirstColour().
constexpr std::int64_t kGongMingEmptyColour = 3;

// The map is sorted by key, so the first colour is the lowest: a condition of {4: 3, 5: 2} gives
// 4.
std::int64_t gongMingFirstColour(const std::map<std::int64_t, std::int64_t>& condition) {
    return condition.empty() ? kGongMingEmptyColour : condition.begin()->first;
}

}  // namespace

// One satisfied pair is enough, and better colours do not stand in for the one asked. For {5: 3},
// two lines of colour 5 and four of colour 6 do not meet the condition.
bool HunBingXiLianGongMingUI::meets(const std::map<std::int64_t, std::int64_t>& condition,
                                    const std::vector<pkt::WashAttr>& lines) {
    std::map<std::int64_t, std::int64_t> perColour;
    for (const pkt::WashAttr& line : lines) {
        ++perColour[line.color];
    }
    for (const auto& [colour, count] : condition) {
        const auto held = perColour.find(colour);
        // A colour that no line has fails even when the count asked is 0, because it has no entry
        // in the tally.
        if (held != perColour.end() && held->second >= count) {
            return true;
        }
    }
    return false;
}

std::string HunBingXiLianGongMingUI::colourName(const std::map<std::int64_t, std::int64_t>& condition) {
    switch (gongMingFirstColour(condition)) {
        case 2:
            return "绿色";
        case 3:
            return "蓝色";
        case 4:
            return "紫色";
        case 5:
            return "橙色";
        case 6:
            return "红色";
        // Colours outside 2 to 6 have no name here, so their label stays blank.
        default:
            return "";
    }
}

void HunBingXiLianGongMingUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    uuid_ = readArgs<std::string>(uiArgs);
}

void HunBingXiLianGongMingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    const bag::SoulWpPtr record = InventoryData::get().GetHunbingDataWithUUID(uuid_);
    // Leaving here keeps met_ empty, as no row has been judged.
    if (!record) {
        engine::log::error("HunBingXiLianGongMingUI: no soul weapon {} in the inventory; the window closes",
                           uuid_);
        close();
        return;
    }
    auto* list = binder.need<engine::ui::ListView>("//ListView_list");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_row");
    rowTemplate->setVisible(false);
    for (const bag::SoulwpWashgmRow* row : gamedata::loader().table<bag::SoulwpWashgmRow>().sequence()) {
        engine::Node::Ptr made = rowTemplate->clone();
        made->setVisible(true);
        WidgetBinder parts = binderFor(*made, std::string(kLayout) + " row");
        std::string title = "拥有";
        // Only the counts are joined, without their colours: {4: 3} reads "拥有3条" and {4: 3, 5: 2}
        // reads "拥有3条2条".
        for (const auto& [colour, count] : row->act_condition) {
            title += std::to_string(count) + "条";
        }
        parts.need<engine::ui::Text>("//Label_open")->setString(title);
        auto* colourText = parts.need<engine::ui::Text>("//Label_title");
        colourText->setString(colourName(row->act_condition));
        const std::int64_t colour = gongMingFirstColour(row->act_condition);
        // Colour n uses array entry n - 1; values outside 1 to 8 use entry 0 so that the index
        // stays in range.
        const auto& rgb =
            GlobaVar::COLOR_ARRAY[colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0];
        UIExtends::setColor(colourText, {rgb.r, rgb.g, rgb.b});
        parts.need<engine::Node>("//Label_tag")->setVisible(false);
        // The whole row is judged once, so all its bonuses share one colour.
        const bool met = meets(row->act_condition, record->data.washs);
        met_.push_back(met);
        std::size_t index = 0;
        for (const auto& [attr, value] : row->attr) {
            // The template has four attribute labels, so further attributes are left out.
            if (index >= kGongMingAttrLines) {
                break;
            }
            auto* label = parts.need<engine::ui::Text>("//Label_attr" + std::to_string(++index));
            // The value is printed as the table holds it; only the attribute's name is looked up.
            label->setString(GlobalFun::ProtyName(attr) + "+" + fmt::format("{}", value));
            UIExtends::setColor(label, met ? kGongMingMet : kGongMingNotMet);
        }
        // Hides the labels that got no attribute: with one attribute, numbers 2 to 4.
        while (index < kGongMingAttrLines) {
            parts.need<engine::ui::Text>("//Label_attr" + std::to_string(++index))->setVisible(false);
        }
        list->pushBackCustomItem(made);
    }
}
