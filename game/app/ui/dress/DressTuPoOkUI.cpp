/*
 * Shows the result of a breakthrough: stars and four attributes on the left as they were, on the
 * right as they are now. The record comes in with the window arguments and holds both steps, so
 * build needs no look at the live model. build fills every widget first and then calls reveal,
 * which hides them and brings them back on a fixed timetable. Both hiding and closing release the
 * breakthrough lock held in HeroGrowthShared.
 */
#include "app/ui/dress/DressTuPoOkUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/HeroGrowthShared.h"
#include "app/ui/dress/DressStars.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/RevealGains.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(DressTuPoOkUI);

namespace {

// Position i here belongs to the widgets numbered i + 1, such as Text_old_1 for attack.
constexpr std::array<const char*, 4> kTuPoOkKeys = {"atk", "maxhp", "def", "mdef"};

// Gives "0" for a missing step, for a level without a table row and for an attribute the row does
// not list, so each line has a number to show.
std::string tuPoOkValue(const std::optional<dress::LevelCfg>& cfg, const char* key) {
    if (!cfg || !cfg->hasRow) {
        return "0";
    }
    const auto found = cfg->tupoAttr.find(key);
    // Fractions are cut off, not rounded: 45.7 becomes 45.
    return std::to_string(static_cast<std::int64_t>(found == cfg->tupoAttr.end() ? 0 : found->second));
}

void tuPoOkStars(WidgetBinder& binder, const std::string& side, std::int64_t colour, std::int64_t level) {
    const std::array<std::string, 5> row = dress::starRow(colour, level);
    for (std::size_t i = 0; i < row.size(); ++i) {
        auto* star = binder.need<engine::ui::ImageView>("//Image_star_" + side + "_" + std::to_string(i + 1));
        // An empty image name means no star at that place. It must not reach loadTexture, so the
        // star is just hidden.
        star->setVisible(!row[i].empty());
        if (!row[i].empty()) {
            star->loadTexture(row[i]);
        }
    }
}

}  // namespace

void DressTuPoOkUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void DressTuPoOkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const dress::DressRecord& record = args_.record;
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    root->setTouchEnabled(true);
    root->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        // Closes on release, not on press, so the same touch does not go on to whatever lies
        // beneath the window.
        if (type == engine::ui::TouchEventType::Ended) {
            close();
        }
    });
    GlobalFun::setHeroModle(binder.need<engine::ui::Widget>("//Image_role"), record.modelid);
    // Without an earlier step the old side is drawn as level 0. For an orange outfit that gives
    // three grey stars on the left, and one lit star on the right at level 1.
    const std::int64_t before = record.preTuPoLevelCfg ? record.preTuPoLevelCfg->level : 0;
    tuPoOkStars(binder, "left", record.color, before);
    tuPoOkStars(binder, "right", record.color, record.breakthroughLevel());
    std::array<engine::Node*, 4> rows{};
    std::array<engine::Node*, 4> values{};
    std::array<engine::Node*, 4> arrows{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        rows[i] = binder.need<engine::Node>("//Panel_attr_" + n);
        oldValues_[i] = tuPoOkValue(record.preTuPoLevelCfg, kTuPoOkKeys[i]);
        newValues_[i] = tuPoOkValue(record.curTuPoLevelCfg, kTuPoOkKeys[i]);
        binder.need<engine::ui::Text>("//Text_old_" + n)->setString(oldValues_[i]);
        auto* value = binder.need<engine::ui::Text>("//Text_new_" + n);
        value->setString(newValues_[i]);
        values[i] = value;
        arrows[i] = binder.need<engine::Node>("//Image_arrow_" + n);
        binder.need<engine::Node>("//Text_name_" + n)->setVisible(false);
        binder.need<engine::Node>("//Text_unlock_" + n)->setVisible(false);
    }
    reveal(binder.need<engine::Node>("//Image_title"), binder.need<engine::Node>("//Panel_attr"), rows,
           values, arrows, binder.need<engine::Node>("//Text_continue"));
}

void DressTuPoOkUI::reveal(engine::Node* title, engine::Node* panel, const std::array<engine::Node*, 4>& rows,
                           const std::array<engine::Node*, 4>& values,
                           const std::array<engine::Node*, 4>& arrows, engine::Node* hint) {
    // Everything is hidden before any delay is started, otherwise the finished screen would flash
    // up before the animation.
    title->setVisible(false);
    panel->setVisible(false);
    hint->setVisible(false);
    for (std::size_t i = 0; i < 4; ++i) {
        values[i]->setVisible(false);
        arrows[i]->setVisible(false);
        rows[i]->setVisible(false);
    }
    GlobalFun::delayPerform(
        title,
        [title] {
            title->setVisible(true);
            // Starts at double size, and the pop animation then gets 1 as its scale.
            title->setScale(2);
            GlobalFun::popDialogBoxAni(title, 1);
        },
        1.0);
    GlobalFun::delayPerform(
        panel, [panel] { panel->setVisible(true); }, 1.3);
    for (std::size_t i = 0; i < 4; ++i) {
        // The rows enter one after another, 0.1 seconds apart, at 1.5, 1.6, 1.7 and 1.8 seconds.
        // The entry movement and the switch to visible use the same delay, so a row appears just
        // as it starts to move.
        GlobalFun::leftEaseEnterAction(rows[i], 1.5 + 0.1 * static_cast<double>(i));
        GlobalFun::delayPerform(
            rows[i], [row = rows[i]] { row->setVisible(true); }, 1.5 + 0.1 * static_cast<double>(i));
    }
    // After the last row has arrived the new values pop in one by one, then the arrows and the hint show.
    GlobalFun::revealGains(values, arrows, hint, 1.5 + 0.3 + 0.3, 0.5);
}

// The lock is released here as well as in teardown, because a window may be hidden without being
// closed. Releasing it twice does no harm, since both calls just set it to false.
void DressTuPoOkUI::onHide() {
    HeroGrowthShared::setBreakthroughLock(false);
}

void DressTuPoOkUI::teardown() {
    HeroGrowthShared::setBreakthroughLock(false);
}
