/*
 * Compares a weapon's attributes as they are now with those one step lower and plays the result in
 * as a timed sequence. build binds the layout and looks up the uuid, then runs showData before
 * showAnim. That order matters: showData decides which rows are visible and creates the hidden
 * stars, and showAnim schedules its movements from both. The delays all count from the moment
 * showAnim runs.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_JinjieResultUI.h"

#include "app/public/config/TextFormat.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/boxEquipment/ui/BoxEquip_EquipmentDevelopeLayerUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"

#include <cmath>

HG_REGISTER_WINDOW(BoxEquip_JinjieResultUI);
// "sample-box" is the hidden weapon that the every-window test stores.
HG_WINDOW_SAMPLE(BoxEquip_JinjieResultUI, [] {
    return UIArgs::of(BoxEquip_JinjieResultUI::Args{.uuid = "sample-box", .mode = BoxEquipSucType::TUPO});
});

namespace S = BoxEquip_Service;

namespace {

// The order fixes the index of each row. A key completes the name of the row's panel, and the
// first four are also matched against the short names of attributes; index 4 is the bonus row,
// filled separately.
constexpr const char* kJinjieRowKeys[] = {"atk", "maxhp", "def", "mdef", "plusAttr"};
constexpr const char* kJinjieTitleAdvance = "anqi/jinjiechenggong.png";
constexpr const char* kJinjieTitleBreak = "anqi/topochenggong.png";
constexpr const char* kJinjieStar = "ui/resources/common/xingxing.png";
constexpr float kJinjieStarWidth = 40;

// Returns the first match, or 0 when the key is absent, so an attribute missing from both lists
// compares as equal and its row is hidden.
double jinjieValueOf(const std::vector<S::AttrEntry>& attrs, const std::string& key) {
    for (const S::AttrEntry& attr : attrs) {
        if (attr.proShortName == key) {
            return attr.value;
        }
    }
    return 0;
}

std::string jinjieNumber(double value) {
    return std::to_string(engine::floorWhole(value));
}

}  // namespace

void BoxEquip_JinjieResultUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
}

void BoxEquip_JinjieResultUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The rows use the same child names, so each lookup goes through a binder made for that row's
    // own panel.
    const auto row = [&](std::size_t i) {
        auto& panel = binder.ref<engine::Node>(std::string("//Panel_") + kJinjieRowKeys[i]);
        WidgetBinder part = binderFor(panel, kJinjieRowKeys[i]);
        return Row{
            .panel = panel,
            .name = part.ref<engine::ui::Text>("//Text_name"),
            .before = part.ref<engine::ui::Text>("//Text_before"),
            .after = part.ref<engine::ui::Text>("//Text_after"),
            .arrow = part.ref<engine::Node>("//Image_arrow"),
        };
    };
    widgets_ = Widgets{
        .title = binder.ref<engine::Node>("//Image_title"),
        .starPanel = binder.ref<engine::Node>("//Panel_star"),
        .attrPanel = binder.ref<engine::Node>("//Panel_attr"),
        .hint = binder.ref<engine::Node>("//Text_continue"),
        .gain = binder.ref<engine::ui::Text>("//Text_gain"),
        .rows = {row(0), row(1), row(2), row(3), row(4)},
    };
    // Any touch closes it, the animation running or not.
    binder.onClick("//Panel_touch", [this] { close(); });
    // Checked before showData, which works from the item stored under this uuid.
    if (!BoxEquip_boxData::getInstance().getBoxEquipByUUID(args_.uuid)) {
        engine::log::error("BoxEquip_JinjieResultUI: no hidden weapon {}", args_.uuid);
        close();
        return;
    }
    showData(binder);
    showAnim();
}

void BoxEquip_JinjieResultUI::teardown() {
    GlobalFun::removeArmatureData(kRebornEffect);
}

// Gives 0 before build has filled the widgets. The count does not change during the animation,
// since showAnim moves the row panels but does not hide them.
int BoxEquip_JinjieResultUI::rowsShown() const {
    int shown = 0;
    if (!widgets_) {
        return shown;
    }
    for (const Row& row : widgets_->rows) {
        shown += row.panel->isVisible() ? 1 : 0;
    }
    return shown;
}

// Needs widgets_ filled and the uuid known. It leaves the gain text, attribute panel, hint and
// stars hidden for showAnim to reveal.
void BoxEquip_JinjieResultUI::showData(WidgetBinder& binder) {
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    const std::int64_t level = item.level;
    const std::int64_t stage = item.stage;
    const bool breakthrough = args_.mode == BoxEquipSucType::TUPO;
    const std::vector<S::AttrEntry> now = S::calculateBoxEquipPropertyAt(item.defineid, stage, level);
    // The stored item already has its new level and stage, so the earlier values are calculated
    // one step back. At stage 2 and level 5, a breakthrough compares level 4 with 5 at stage 2,
    // while an advance compares stage 1 with 2 at level 5. The lower step stops at 0.
    const std::vector<S::AttrEntry> before =
        breakthrough
            ? S::calculateBoxEquipPropertyAt(item.defineid, stage, std::max<std::int64_t>(level - 1, 0))
            : S::calculateBoxEquipPropertyAt(item.defineid, std::max<std::int64_t>(stage - 1, 0), level);
    UIExtends::setImage(dynamic_cast<engine::ui::ImageView*>(widgets_->title.get()),
                        breakthrough ? kJinjieTitleBreak : kJinjieTitleAdvance, false);
    for (std::size_t i = 0; i < 4; ++i) {
        const Row& row = widgets_->rows[i];
        const double from = jinjieValueOf(before, kJinjieRowKeys[i]);
        const double to = jinjieValueOf(now, kJinjieRowKeys[i]);
        // The label comes from the current attributes; with no match the row keeps the name it has
        // in the layout.
        for (const S::AttrEntry& attr : now) {
            if (attr.proShortName == kJinjieRowKeys[i]) {
                row.name->setString(attr.proName);
            }
        }
        row.before->setString(jinjieNumber(from));
        row.after->setString(jinjieNumber(to));
        // An unchanged attribute is hidden here, and showAnim then leaves it out of the sequence.
        row.panel->setVisible(from != to);
    }
    const Row& bonus = widgets_->rows[4];
    // Hidden first, so that an advance, which skips the branch below, does not show the bonus row.
    bonus.panel->setVisible(false);
    if (breakthrough) {
        const double from =
            S::calculateBoxEquipUpLevelPlusAttr(item.defineid, std::max<std::int64_t>(level - 1, 0)).value;
        const double to = S::calculateBoxEquipUpLevelPlusAttr(item.defineid, level).value;
        bonus.name->setString("伤害加成");
        // The values are fractions: 0.125 is shown as 12.5%.
        bonus.before->setString(gamedata::formatText("%.1f%%", {from * 100}));
        bonus.after->setString(gamedata::formatText("%.1f%%", {to * 100}));
        bonus.panel->setVisible(from != to);
        const S::MasterEntry master = S::getBoxEquipUpstageInfoAtGivenLevel(item.defineid, level);
        widgets_->gain->setString(gamedata::formatText("【突破%d】伤害加成提升%.1f%%",
                                                       {master.masterLevel, master.plusAttr.value * 100}));
    } else {
        std::string text;
        // Text stays empty if no entry has this stage; if several do, the last one is used.
        for (const S::StageEntry& row : S::getBoxEquipUpstageInfos(item.defineid)) {
            if (row.stage == stage) {
                text = row.upDescription;
            }
        }
        widgets_->gain->setString(text);
        const int stars = static_cast<int>(stage);
        const float width = widgets_->starPanel->getContentSize().width;
        // Centres the stars around the middle of the panel. With a width of 200 and 3 stars, start
        // is 100 - 40 * 2 / 2 = 60, which puts them at 60, 100 and 140.
        const float start = width / 2 - kJinjieStarWidth * static_cast<float>(stars - 1) / 2;
        for (int i = 0; i < stars; ++i) {
            auto star = engine::ui::ImageView::create(kJinjieStar);
            star->setName("star_" + std::to_string(i + 1));
            star->setPosition({start + kJinjieStarWidth * static_cast<float>(i),
                               widgets_->starPanel->getContentSize().height / 2});
            star->setVisible(false);
            widgets_->starPanel->addChild(star);
            // Kept in order from left to right, because showAnim derives each star's delay from
            // its index.
            stars_.push_back(star);
        }
    }
    if (engine::Armature::Ptr figure = S::createBoxEquipArmatureByUUID(args_.uuid)) {
        binder.need<engine::Node>("//Panel_ani")->addChild(figure);
    }
    widgets_->gain->setVisible(false);
    widgets_->attrPanel->setVisible(false);
    widgets_->hint->setVisible(false);
}

void BoxEquip_JinjieResultUI::showAnim() {
    using namespace engine;
    widgets_->title->setVisible(false);
    widgets_->title->setScale(2);
    // After one second the title appears at double size and shrinks to normal in half a second.
    widgets_->title->runAction(
        Sequence::create(DelayTime::create(1), Show::create(), ScaleTo::create(0.5, 1)));
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i]->setScale(2);
        // Stars follow half a second apart: the first at 1 s, the second at 1.5 s, the third at 2
        // s.
        stars_[i]->runAction(Sequence::create(DelayTime::create(1 + 0.5 * static_cast<double>(i)),
                                              Show::create(), ScaleTo::create(0.2, 1)));
    }
    widgets_->attrPanel->runAction(Sequence::create(DelayTime::create(1.3), Show::create()));
    widgets_->gain->runAction(Sequence::create(DelayTime::create(1.3), Show::create(),
                                               ScaleTo::create(0.4, 1.2), ScaleTo::create(0.4, 1)));
    // The pointers refer to rows inside widgets_, not to local copies, so they still hold when the
    // delayed callback below uses them.
    std::vector<const Row*> moving;
    for (const Row& row : widgets_->rows) {
        if (row.panel->isVisible()) {
            moving.push_back(&row);
        }
    }
    // Ends up as the time when the last moving row is in place. Three rows start at 1.5, 1.6 and
    // 1.7 s, so it becomes 1.7 + 0.3 = 2.0.
    double lastArrival = 1.5;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const Row& row = *moving[i];
        const Vec2 place = row.panel->getPosition();
        // The row starts to the left at x = -600, runs 20 past its place and settles back, 0.3 s
        // in total. Its place is read before this line overwrites it.
        row.panel->setPosition({-600, place.y});
        row.after->setVisible(false);
        row.arrow->setVisible(false);
        const double at = 1.5 + 0.1 * static_cast<double>(i);
        lastArrival = at + 0.3;
        row.panel->runAction(Sequence::create(
            DelayTime::create(at), MoveTo::create(0.2, {place.x + 20, place.y}), MoveTo::create(0.1, place)));
    }
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const Row& row = *moving[i];
        const bool first = i == 0;
        // The new values wait for the last row to arrive and then pop up 0.1 s apart: 2.0, 2.1 and
        // 2.2 s for three rows.
        std::vector<FiniteTimeActionPtr> steps{DelayTime::create(lastArrival + 0.1 * static_cast<double>(i)),
                                               Show::create(), ScaleTo::create(0.1, 2),
                                               ScaleTo::create(0.1, 1)};
        // Only the first row carries the callback, so the arrows of all moving rows and the
        // blinking hint start together and once, at 2.2 s in the three-row example.
        if (first) {
            steps.push_back(CallFunc::create([this, moving] {
                for (const Row* shown : moving) {
                    shown->arrow->setVisible(true);
                    GlobalFun::UpAni(shown->arrow);
                }
                widgets_->hint->setVisible(true);
                GlobalFun::BlinkAni(widgets_->hint);
            }));
        }
        row.after->runAction(Sequence::create(std::move(steps)));
    }
}
