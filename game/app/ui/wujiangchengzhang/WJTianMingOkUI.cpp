/*
 * Shows what a destiny level-up brought: the level reached, four attribute rows and up to two
 * skill rows, each with its old and new value. init stores the hero before build reads it, and
 * build sets every text at once but hides the title, arrows and new values for timed entrances.
 * The tab that opens this window holds a level-up lock, which is given back here on the way out.
 */
#include "app/ui/wujiangchengzhang/WJTianMingOkUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/WJTianMingUI.h"

#include "engine/actions/Actions.h"

#include <string>

HG_REGISTER_WINDOW(WJTianMingOkUI);

namespace {

using destiny::kAttributePercent;
using destiny::kSkillLevelText;
using growth::kAttributeKeys;

constexpr double kRowsStart = 1.5;
constexpr double kRowStep = 0.1;

}  // namespace

void WJTianMingOkUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void WJTianMingOkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_root", [this] { close(); });
    engine::Node* title = binder.need<engine::Node>("//Image_title");
    engine::ui::Text* level = binder.need<engine::ui::Text>("//Text_unlock");
    const std::int64_t newLevel = args_.hero ? args_.hero->data.tmlevel : 0;
    level->setString(std::to_string(newLevel));
    std::vector<std::int64_t> skills;
    if (args_.hero) {
        // With no hero the list stays empty, which hides both skill rows.
        skills = destiny::shownSkills(*args_.hero);
    }
    for (int i = 1; i <= kRows; ++i) {
        const std::string n = std::to_string(i);
        engine::Node* row = binder.need<engine::Node>("//Panel_row_" + n);
        auto* name = binder.need<engine::ui::Text>("//Text_name_" + n);
        auto* before = binder.need<engine::ui::Text>("//Text_old_" + n);
        auto* after = binder.need<engine::ui::Text>("//Text_new_" + n);
        // The new value stands far from the row's name, so it carries the name again.
        auto* afterName = binder.need<engine::ui::Text>("//Text_newName_" + n);
        engine::Node* arrow = binder.need<engine::Node>("//Image_arrow_" + n);
        if (i <= 4) {
            name->setString(GlobalFun::ProtyName(kAttributeKeys[static_cast<std::size_t>(i - 1)]));
            // The record already holds the new level, and level 1 carries no bonus. On reaching
            // level 5 the old value is 3 steps of kAttributePercent and the new one 4.
            before->setString(std::to_string((newLevel - 2) * kAttributePercent) + "%");
            after->setString(std::to_string((newLevel - 1) * kAttributePercent) + "%");
        } else if (static_cast<std::size_t>(i - 5) < skills.size()) {
            // Rows 5 and 6 take skills 0 and 1. A skill without a table entry keeps its row but
            // gets an empty name.
            const gamedata::Json* skill =
                gamedata::loader().getConfigByID("skill", skills[static_cast<std::size_t>(i - 5)]);
            name->setString(skill != nullptr ? skill->value("skillname", std::string()) : std::string());
            // A skill's level equals the destiny level itself, without the offset used for the
            // percentages.
            before->setString(GlobalFun::getConsStr(kSkillLevelText, newLevel - 1));
            after->setString(GlobalFun::getConsStr(kSkillLevelText, newLevel));
        } else {
            row->setVisible(false);
        }
        afterName->setString(name->getString());
        after->setVisible(false);
        arrow->setVisible(false);
        GlobalFun::UpAni(arrow);
        const double arrives = kRowsStart + kRowStep * (i - 1) + 0.3;
        GlobalFun::delayPerform(
            after,
            [after, arrow] {
                after->setVisible(true);
                arrow->setVisible(true);
            },
            arrives + kRowStep * (kRows - i));
    }
    title->setVisible(false);
    title->setScale(2);
    // Appears after 1 second at double size and shrinks for 0.5, ending at 1.5, the value of
    // kRowsStart.
    title->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::Show::create(),
                                              engine::ScaleTo::create(0.5, 1)));
}

void WJTianMingOkUI::onHide() {
    // While the lock is held, the destiny tab's attempt returns at once, so it must be released on
    // hiding as well as in teardown. Releasing it twice does no harm, as it is a plain flag.
    WJTianMingUI::setIsTianMing(false);
}

void WJTianMingOkUI::teardown() {
    WJTianMingUI::setIsTianMing(false);
}
