/*
 * Shows a hero's name, attributes and model before and after a quality-up. The arguments stored by
 * init are consumed by build, which wires the closing touch, then lets showData fill the widgets
 * and showAnim hide some of them and schedule their entrance. Both steps look widgets up by name
 * through the same binder, with 1-based number suffixes for the four attributes.
 */
#include "app/ui/XingMing/QualityUp.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/RevealGains.h"
#include "app/ui/knight/Knight.h"

#include <algorithm>

HG_REGISTER_WINDOW(QualityUp);

namespace {
// The order is tied to the layout: element 0 fills Text_old_1 and Text_new_1, element 3 the
// widgets ending in 4.
constexpr std::array<const char*, 4> kQualityUpKeys = {"atk", "maxhp", "def", "mdef"};
}  // namespace

void QualityUp::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void QualityUp::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    root->setTouchEnabled(true);
    root->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) {
            close();
        }
    });
    // These are hidden, and the touch listener installed, before the data check, so a window
    // opened without complete heroes shows neither node and can still be closed.
    binder.need<engine::Node>("//Panel_attr")->setVisible(false);
    binder.need<engine::Node>("//Text_continue")->setVisible(false);
    // The rows are checked as well as the heroes because showData reads the colour through them.
    if (!args_.before || !args_.after || args_.before->row == nullptr || args_.after->row == nullptr) {
        return;
    }
    showData(binder);
    showAnim(binder);
}

void QualityUp::showData(WidgetBinder& binder) {
    // Decided once from the earlier hero and used for both names.
    const bool mainHero = isMainPlayer(args_.before->data.uuid);
    const std::array<bag::HeroPtr, 2> heroes = {args_.before, args_.after};
    const std::array<const char*, 2> sides = {"old", "new"};
    for (std::size_t s = 0; s < 2; ++s) {
        const bag::HeroData& d = heroes[s]->data;
        std::string name = GlobalFun::getNameByTpLevel(PlayerData::get().name, d.tplevel, mainHero);
        // A tplevel of 3 appends "+3"; at 0 the name stays bare.
        if (d.tplevel > 0) {
            name += "+" + std::to_string(d.tplevel);
        }
        names_[s] = name;
        auto* label = binder.need<engine::ui::Text>(std::string("//Text_name_") + sides[s]);
        label->setString(name);
        // The row's colour is forced into 1 to 8 before the lookup, so 0 is treated as 1 and 12 as
        // 8.
        const Color3B c =
            GlobaVar::qualityColor(static_cast<int>(std::clamp<std::int64_t>(heroes[s]->row->color, 1, 8)));
        label->setTextColor({c.r, c.g, c.b, 255});
        const gamedata::AttrMap attrs = itemloader::GetPartnerAttr(d.defineid, d.level, d.tplevel, d.fslevel);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto found = attrs.find(kQualityUpKeys[i]);
            // An attribute missing from the map is shown as 0, and the cast drops any fraction.
            values_[s][i] =
                std::to_string(static_cast<std::int64_t>(found == attrs.end() ? 0 : found->second));
            binder.need<engine::ui::Text>("//Text_" + std::string(sides[s]) + "_" + std::to_string(i + 1))
                ->setString(values_[s][i]);
        }
    }
    const bag::HeroData& after = args_.after->data;
    // A worn dress wins over the hero's own look, but only if its id is above 0 and the fashion
    // lookup finds something; otherwise the model follows from the later hero's defineid, tplevel
    // and fslevel.
    if (const auto outfit =
            getCurDressID() > 0 ? GlobalFun::getFashionFaceMode(getCurDressID()) : std::nullopt) {
        model_ = outfit->model;
    } else {
        model_ = GlobalFun::getTuPoFaceModel(after.defineid, after.tplevel, after.fslevel).model;
    }
    GlobalFun::setHeroModle(binder.need<engine::ui::Widget>("//Image_role"), model_);
}

// The delays are one timeline: title at 1.0, attribute panel at 1.3, name row at 1.5, and the
// attribute rows from 1.5 in steps of 0.1, which puts the fourth at 1.8.
void QualityUp::showAnim(WidgetBinder& binder) {
    engine::Node* title = binder.need<engine::Node>("//Image_title");
    engine::Node* attr = binder.need<engine::Node>("//Panel_attr");
    engine::Node* nameRow = binder.need<engine::Node>("//Panel_name");
    engine::Node* hint = binder.need<engine::Node>("//Text_continue");
    // Hidden and enlarged up front; the pop animation is started only once the title has been made
    // visible.
    title->setVisible(false);
    title->setScale(2);
    GlobalFun::delayPerform(
        title,
        [title] {
            title->setVisible(true);
            GlobalFun::popDialogBoxAni(title, 1);
        },
        1.0);
    GlobalFun::delayPerform(
        attr, [attr] { attr->setVisible(true); }, 1.3);
    GlobalFun::rightEaseEnterAction(nameRow, 1.5);
    std::array<engine::Node*, 4> values{};
    std::array<engine::Node*, 4> arrows{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        values[i] = binder.need<engine::Node>("//Text_new_" + n);
        arrows[i] = binder.need<engine::Node>("//Image_arrow_" + n);
        // The new values and arrows start hidden even though their rows slide in, because
        // revealGains handles them afterwards.
        values[i]->setVisible(false);
        arrows[i]->setVisible(false);
        GlobalFun::leftEaseEnterAction(binder.need<engine::Node>("//Panel_attr_" + n),
                                       1.5 + 0.1 * static_cast<double>(i));
    }
    // The start adds up to 2.1, later than the 1.8 of the last row, so the gains follow the rows.
    GlobalFun::revealGains(values, arrows, hint, 1.5 + 0.3 + 0.3, 0.6);
}
