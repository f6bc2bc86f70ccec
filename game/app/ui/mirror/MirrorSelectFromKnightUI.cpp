/*
 * Lists the heroes that may be converted and hands the picked one on. build takes the list from
 * MirrorRules once, clones a cell per hero and gives its button the hero's index; a click runs
 * choose, which stores the hero's id in MirrorManager, closes this window and opens the target
 * choice. Cells and heroes share one order, so heroes_ must not be reordered while the window is
 * open.
 */
#include "app/ui/mirror/MirrorSelectFromKnightUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"
#include "app/ui/mirror/MirrorWindowIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(MirrorSelectFromKnightUI);

void MirrorSelectFromKnightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_return", [this] { close(); });
    auto* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    heroes_ = MirrorRules::eligibleHeroes(PlayerData::get().getLevel());
    for (std::size_t i = 0; i < heroes_.size(); ++i) {
        engine::Node::Ptr cell = mirrorcells::cloneRow(*model, i);
        drawCell(*cell, *heroes_[i], i);
        cells_.push_back(cell);
    }
}

// Reads hero.row without a test, which holds because eligibleHeroes drops heroes that have none.
void MirrorSelectFromKnightUI::drawCell(engine::Node& node, const bag::HeroRecord& hero, std::size_t index) {
    WidgetBinder cell = binderFor(node, "hero " + std::to_string(index + 1));
    const bag::HeroData& d = hero.data;
    const gamedata::PartnerBaseRow& row = *hero.row;
    // A gold hero has one picture in its definition; for the others breakthrough and deification
    // pick it.
    const std::int64_t face = d.jinjiang == 1
                                  ? row.goldmodelID
                                  : GlobalFun::getTuPoFaceModel(d.defineid, d.tplevel, d.fslevel).face;
    const std::int64_t colour = MirrorRules::displayColour(hero);
    mirrorcells::drawHead(cell.need<engine::ui::ImageView>("//Image_head_bg"),
                          cell.need<engine::ui::ImageView>("//Image_head"),
                          cell.need<engine::ui::ImageView>("//Image_head_frame"), face, colour);
    cell.need<engine::Node>("//Image_rare")->setVisible(row.israre == 1);
    auto* name = cell.need<engine::ui::Text>("//Text_name");
    name->setString(row.name);
    name->setTextColor(mirrorcells::qualityColour(colour));
    // Clamped to 1 to 4 before the shift to index 0 to 3, so an occupation of 0 reads as the first
    // name instead of wrapping round.
    const auto occupation = static_cast<std::size_t>(std::clamp<std::int64_t>(row.occupation, 1, 4));
    auto* type = cell.need<engine::ui::Text>("//Text_type");
    type->setString(std::string(GlobaVar::OCCUPATION_TXT_TYPE[occupation - 1]));
    type->enableOutline({0, 0, 0, 255}, 1);
    cell.need<engine::ui::Text>("//Text_level")->setString(std::to_string(d.level));
    cell.need<engine::ui::Text>("//Text_destiny")->setString(std::to_string(d.tmlevel));
    cell.need<engine::ui::Text>("//Text_awaken")->setString(mirrorcells::awakeningText(d.jxlevel));
    // One star per full ten levels: level 25 shows stars 1 and 2.
    for (std::int64_t s = 1; s <= 7; ++s) {
        cell.need<engine::Node>("//Image_star" + std::to_string(s))->setVisible(s <= d.jxlevel / 10);
    }
    // The deification badge: only for a hero whose deification is open and far enough broken through.
    auto* badge = cell.need<engine::Node>("//Panel_fengshen");
    // The size test must come before the read of the seventh flag.
    const bool deifiable = row.isopen.size() >= 7 && row.isopen[6] == 1 && d.tplevel >= 8;
    const GlobalFun::FsLevel fs = GlobalFun::getFsLevel(row.color, d.fslevel);
    badge->setVisible(deifiable && (fs.color == 5 || fs.color == 6));
    // Inside here fs.color is 5 or 6, so each two-way choice below covers both cases.
    if (badge->isVisible()) {
        cell.need<engine::ui::ImageView>("//Image_fengshen")
            ->loadTexture(fs.color == 5 ? "fengshen/hunshifenghsen1.png" : "fengshen/hunshifengshen.png");
        cell.need<engine::ui::Text>("//Text_fengshen")
            ->setString(std::string(fs.color == 5 ? "橙色" : "红色") + std::to_string(fs.stage) + "阶" +
                        std::to_string(fs.step) + "级");
    }
    cell.onClick<engine::ui::Widget>("//Button_select", [this, index] { choose(index); });
}

void MirrorSelectFromKnightUI::choose(std::size_t index) {
    if (index >= heroes_.size()) {
        return;
    }
    // The id is stored before the next window opens, so that the choice is already in place when
    // it starts.
    MirrorManager::setSelectedKnightId(heroes_[index]->data.uuid);
    close();
    showUI(eUI::UI_MIRROR_TO);
}
