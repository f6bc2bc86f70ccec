/*
 * Fills its window from the hero record passed in the arguments: init stores them, build writes
 * every line, and onShow only starts the opening animation, so build must have set widgets_ by
 * then. The figures come from WJHunGet_Service, which the two static helpers query by position or
 * kind, level and experience. No event is listened to here, so the texts stay as they were when
 * build ran.
 */
#include "app/ui/wujiangchengzhang/WJHunGeShowAllUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/WJHunGeService.h"
#include "app/ui/wujiangchengzhang/WJHunGeUI.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <cstdio>

HG_REGISTER_WINDOW(WJHunGeShowAllUI);

namespace {

using growth::plain;

constexpr std::array<const char*, 4> kOrder{"atk", "maxhp", "def", "mdef"};

}  // namespace

std::map<std::string, double> WJHunGeShowAllUI::starSums(const bag::HeroRecord& hero) {
    // All four keys exist from the start, so a caller can use at() even for a hero without a star
    // list. Stars of the same type add up, and a star whose type is some other key is left out.
    std::map<std::string, double> sums{{"atk", 0}, {"maxhp", 0}, {"def", 0}, {"mdef", 0}};
    if (hero.data.pylist.empty()) {
        return sums;
    }
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    for (const pkt::PYStarInfo& star : hero.data.pylist.front().starlist) {
        const std::string key = service.getStarType(star.pos, star.level);
        if (const auto found = sums.find(key); found != sums.end()) {
            found->second += service.getStarAllPro(star.pos, star.level, star.exp);
        }
    }
    return sums;
}

std::string WJHunGeShowAllUI::gridLine(std::int64_t kind, std::int64_t level, double exp) {
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    std::string name(hunge::hungeName(service.getHunGeType(kind, level)));
    if (name.empty()) {
        name = "攻击";
    }
    // The service gives rates as fractions, so 0.125 becomes 12.5 ahead of the percent sign.
    const std::string value = plain(service.getHungeAllPro(kind, level, exp) * 100);
    const std::string full = plain(service.getHungeAllMaxPro(kind) * 100);
    return GlobalFun::makeRichTextFontData(name + "+" + value + "%", 22, "602F1F") +
           GlobalFun::makeRichTextFontData("(", 22, "602F1F") +
           GlobalFun::makeRichTextFontData(full + "%满", 22, "008000") +
           GlobalFun::makeRichTextFontData(")", 22, "602F1F");
}

void WJHunGeShowAllUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void WJHunGeShowAllUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_bg"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    std::array<engine::ui::Text*, 5> grids{};
    for (std::size_t i = 0; i < grids.size(); ++i) {
        grids[i] = binder.need<engine::ui::Text>("//Text_hunge_" + std::to_string(i + 1));
        grids[i]->setString("未激活");
    }
    const std::map<std::string, double> sums =
        args_.hero ? starSums(*args_.hero)
                   : std::map<std::string, double>{{"atk", 0}, {"maxhp", 0}, {"def", 0}, {"mdef", 0}};
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        auto* line = binder.need<engine::ui::Text>("//Text_attr_" + std::to_string(i + 1));
        // Taking off 1e-9 before rounding up stops floating-point noise from adding a whole point:
        // 120.0000000001 shows as 120, while 120.3 shows as 121.
        line->setString(std::string(hunge::hungeName(kOrder[i])) + "+" +
                        std::to_string(engine::ceilWhole(sums.at(kOrder[i]) - 1e-9)));
    }
    if (!args_.hero) {
        return;
    }
    const std::vector<hunge::Entry> list = hunge::gridsOf(*args_.hero);
    // Each active grid hides its plain label and puts rich text at the same position. Labels
    // beyond the list keep 未激活, and grids beyond the fifth label are not shown.
    for (std::size_t i = 0; i < list.size() && i < grids.size(); ++i) {
        grids[i]->setVisible(false);
        auto rich = engine::ui::RichText::createWithMarkup(
            gridLine(list[i].pos, list[i].level, static_cast<double>(list[i].exp)));
        rich->setName("RichText_hunge_" + std::to_string(i + 1));
        rich->setPosition(grids[i]->getPosition());
        grids[i]->getParent()->addChild(rich);
    }
}

void WJHunGeShowAllUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
