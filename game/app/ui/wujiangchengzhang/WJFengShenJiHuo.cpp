/*
 * Explains one tapped step of a hero's deification ladder. `init` keeps the hero and the item, and
 * `build` turns them into a `Step` whose kind decides which panels show and which figures are
 * looked up. A `Step` carries two numbers: `step` serves the labels and attribute lookups, `table`
 * the hero's configuration row, and for a red hero they differ. A missing row or step in the
 * tables read here gives zeros, not an error. `fillCompare` uses `hero_` unchecked and relies on
 * the test at the top of `build`.
 */
#include "app/ui/wujiangchengzhang/WJFengShenJiHuo.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/ConfigValue.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/WJFengShenUI.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(WJFengShenJiHuo);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJFengShenJiHuo, [] {
    return UIArgs::of(WJFengShenJiHuo::Args{.hero = InventoryData::get().GetHeroDataWithUUID("sample-hero")});
});

namespace {

using growth::kAttributeKeys;
using growth::whole;

constexpr std::int64_t kRedTier = 12;
// The flat additions of a level step are those of the last breakthrough level.
constexpr std::int64_t kAdditionsBreakthrough = 8;

// Finds one step in the row for this hero kind and breakthrough level. The pointer refers into the
// loaded row, so nothing is copied. Null means that the row or the step inside it is absent, and
// both callers turn that into zeros.
const gamedata::FengshenStep* stepRow(std::int64_t kind, std::int64_t tplevel, std::int64_t step) {
    const auto* row =
        gamedata::loader().row<gamedata::PartnerFengshenRow>(gamedata::getTPDefineid(kind, tplevel));
    if (row == nullptr) {
        return nullptr;
    }
    const auto found = row->steps.find(step);
    return found == row->steps.end() ? nullptr : &found->second;
}

// The order must match `kAttributeKeys`, because `build` and `fillCompare` index these figures and
// those keys with the same number.
WJFengShenJiHuo::Four perOf(const gamedata::PerRecord& per) {
    return {per.atk, per.maxhp, per.def, per.mdef};
}

WJFengShenJiHuo::Four stepPer(std::int64_t kind, std::int64_t tplevel, std::int64_t step) {
    const gamedata::FengshenStep* row = stepRow(kind, tplevel, step);
    return row != nullptr ? perOf(row->per) : WJFengShenJiHuo::Four{};
}

// The growth that comes from breakthrough alone. It serves as the "before" side of a ladder's
// first stage, where no earlier stage exists.
WJFengShenJiHuo::Four growthPer(std::int64_t kind, std::int64_t tplevel) {
    const auto* row = gamedata::loader().row<gamedata::GrowthRow>(gamedata::kGrowthTable,
                                                                  gamedata::getTPDefineid(kind, tplevel));
    return row != nullptr ? perOf(row->per) : WJFengShenJiHuo::Four{};
}

WJFengShenJiHuo::Four plus(const WJFengShenJiHuo::Four& a, const WJFengShenJiHuo::Four& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

double share(const gamedata::AttrMap& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

}  // namespace

// For an orange hero below level 12, item 5 is step 5 and table 5; from level 12 on the same item
// is step 17 and table 17. A red hero's item 5 stays step 5 but reads table 17, because its ladder
// uses the red half of the row from the start.
WJFengShenJiHuo::Step WJFengShenJiHuo::stepOf(std::int64_t color, std::int64_t fslevel, int item) {
    const bool orange = color == gamedata::ColorType::Orange;
    const bool redLadder = color == gamedata::ColorType::Red || (orange && fslevel >= kRedTier);
    Step step;
    step.step = item + (orange && fslevel >= kRedTier ? kRedTier : 0);
    step.table = item + (redLadder ? kRedTier : 0);
    // Steps 1, 2 and 3 are level steps and step 4 closes the stage, and so on up the ladder. Step
    // 12 is a quality step only for an orange hero still below level 12: later its item 12 is step
    // 24, and a red hero's step 12 is a plain stage.
    if (step.step % 4 != 0) {
        step.kind = kLevel;
    } else {
        step.kind = orange && step.step == kRedTier ? kQuality : kStage;
    }
    return step;
}

WJFengShenJiHuo::Four WJFengShenJiHuo::levelAdditions(const bag::HeroRecord& hero, const Step& step) {
    const gamedata::FengshenStep* row = stepRow(hero.data.defineid, kAdditionsBreakthrough, step.table);
    return row != nullptr ? Four{row->atk, row->maxhp, row->def, row->mdef} : Four{};
}

std::array<WJFengShenJiHuo::Four, 2> WJFengShenJiHuo::growth(const bag::HeroRecord& hero, const Step& step) {
    const std::int64_t kind = hero.data.defineid;
    const std::int64_t tplevel = hero.data.tplevel;
    const Four now = stepPer(kind, tplevel, step.table);
    // A quality step has table 12, so this sets table step 8 against 12, with the breakthrough
    // growth added to both sides.
    if (step.kind == kQuality) {
        const Four base = growthPer(kind, tplevel);
        return {plus(stepPer(kind, tplevel, step.table - 4), base), plus(now, base)};
    }
    // Stages lie four steps apart, so stage step 8 compares table 4 with table 8. The test is on
    // `step.step` because table 16 is ambiguous: for a red hero it is the first stage, for an
    // orange one it follows table 12.
    const Four before = step.step == 4 ? growthPer(kind, tplevel) : stepPer(kind, tplevel, step.table - 4);
    return {before, now};
}

void WJFengShenJiHuo::init(const UIArgs& args) {
    const Args request = readArgs<Args>(args);
    hero_ = request.hero;
    // An item outside the ladder is pulled to the nearer end, so 0 becomes 1. This keeps the later
    // `step - 1` and `table - 4` lookups from going negative.
    item_ = static_cast<int>(std::clamp<std::int64_t>(request.item, 1, WJFengShenUI::kSteps));
}

void WJFengShenJiHuo::build() {
    if (!hero_ || hero_->row == nullptr) {
        engine::log::error("deification step window opened without a hero; not shown");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_Root", [this] { close(); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_hint"));
    // The meaning of an item depends on the level at this moment: for an orange hero, item 4 is
    // step 4 at level 11 and step 16 at level 12.
    const Step step = stepOf(hero_->row->color, hero_->data.fslevel, item_);
    binder.need<engine::Node>("//Panel_level")->setVisible(step.kind == kLevel);
    binder.need<engine::Node>("//Panel_stage")->setVisible(step.kind != kLevel);
    // The quality panel comes in addition to the stage panel, which is why a quality step also
    // runs through `fillCompare` below.
    binder.need<engine::Node>("//Panel_quality")->setVisible(step.kind == kQuality);
    if (step.kind == kLevel) {
        const Four additions = levelAdditions(*hero_, step);
        for (std::size_t index = 0; index < kAttributeKeys.size(); ++index) {
            binder.need<engine::ui::Text>(std::string("//Panel_level//Text_add_") + kAttributeKeys[index])
                ->setString("+ " + whole(additions[index]));
        }
        return;
    }
    fillCompare(binder, step);
    if (step.kind != kQuality) {
        return;
    }
    // The hero as it stands, and as it will look in the red tier.
    const std::int64_t kind = hero_->data.defineid;
    // The two lookups differ only in the deification level, the hero's own and 12. The names
    // double as suffixes of the layout's widgets, so they must match it.
    for (const auto& [name, fslevel] :
         {std::pair<const char*, std::int64_t>{"now", hero_->data.fslevel}, {"red", kRedTier}}) {
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::partner, kind, fslevel);
        const std::string prefix = std::string("//Panel_quality//");
        binder.need<engine::ui::ImageView>(prefix + "Image_icon_" + name)->loadTexture(info.icon);
        binder.need<engine::ui::ImageView>(prefix + "Image_frame_" + name)
            ->loadTexture(GlobalFun::getHeroBorder(info.color));
        auto* label = binder.need<engine::ui::Text>(prefix + "Text_name_" + name);
        label->setString(info.name);
        label->setColor(baseinfo::qualityColour(info.color));
    }
}

// The attributes compare the tapped step with the one just before it, whatever level the hero has:
// item 8 of an orange hero at level 5 shows 7 against 8. The growth figures compare whole stages
// instead, here 4 against 8.
void WJFengShenJiHuo::fillCompare(WidgetBinder& binder, const Step& step) {
    const std::int64_t color = hero_->row->color;
    const auto& data = hero_->data;
    const std::string prefix = "//Panel_stage//";
    binder.need<engine::ui::Text>(prefix + "Text_stage_old")
        ->setString(WJFengShenUI::levelLabel(color, step.step - 1, true));
    binder.need<engine::ui::Text>(prefix + "Text_stage_new")
        ->setString(WJFengShenUI::levelLabel(color, step.step, true));
    const gamedata::AttrMap before =
        gamedata::GetPartnerFSAttr(data.defineid, data.level, data.tplevel, step.step - 1);
    const gamedata::AttrMap after =
        gamedata::GetPartnerFSAttr(data.defineid, data.level, data.tplevel, step.step);
    const std::array<Four, 2> grown = growth(*hero_, step);
    for (std::size_t index = 0; index < kAttributeKeys.size(); ++index) {
        const std::string key = kAttributeKeys[index];
        const std::string name = GlobalFun::ProtyName(key);
        binder.need<engine::ui::Text>(prefix + "Text_name_" + key)->setString(name + ":");
        binder.need<engine::ui::Text>(prefix + "Text_old_" + key)
            ->setString(whole(share(before, kAttributeKeys[index])));
        binder.need<engine::ui::Text>(prefix + "Text_new_" + key)
            ->setString(whole(share(after, kAttributeKeys[index])));
        auto* arrow = binder.need<engine::Node>(prefix + "Image_arrow_" + key);
        // An attribute missing on either side counts as 0, and an equal value shows no arrow.
        arrow->setVisible(share(after, kAttributeKeys[index]) > share(before, kAttributeKeys[index]));
        GlobalFun::UpAni(arrow, 0.3);
        binder.need<engine::ui::Text>(prefix + "Text_growname_" + key)->setString(name + "成长:");
        binder.need<engine::ui::Text>(prefix + "Text_growold_" + key)
            ->setString(gamedata::numberText(grown[0][index]));
        binder.need<engine::ui::Text>(prefix + "Text_grownew_" + key)
            ->setString(gamedata::numberText(grown[1][index]));
    }
}
