/*
 * Shows one owned treasure, looked up by its uuid when the window is set up. init keeps the
 * record, the number of refine skills and the place where the treasure is worn; build binds the
 * layout and hides the panels this treasure has no use for; draw runs on every show and fills the
 * widgets from the kept record. Without a record or its table row, build closes the window and the
 * later steps that need the row return early. jump and takeOff close the window as they act, while
 * change closes it only when a free treasure of the same kind exists.
 */
#include "app/ui/treasure/TreasureInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

HG_REGISTER_WINDOW(TreasureInfoUI);
// "sample-treasure" is the treasure that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(TreasureInfoUI, [] {
    // fromLineup is true so that the sample also shows the button panel and keeps the list at its
    // layout height.
    return UIArgs::of(LineupOpen::ItemInfo{.uuid = "sample-treasure", .fromLineup = true});
});

namespace {

// The aptitude shown for a quality, 1 to 8.
constexpr std::array<std::int64_t, 8> kTreasureAptitude{8, 10, 12, 14, 16, 18, 20, 22};

// Copies the shared palette's colour channel by channel into the engine's type. draw asks only for
// qualities 1 to 7, since quality 8 gets the tint effect instead.
engine::Color3B infoQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// The index found in kKinds is also the index into FABAO_TXT_BASEINFO, so both must keep the same
// order: "deffabao" is found at 1 and takes text 1. An unknown pos gives an empty string and so a
// blank kind label.
std::string infoKindName(const std::string& pos) {
    static constexpr std::array<std::string_view, 4> kKinds{"atkfabao", "deffabao", "expfabao", "flfabao"};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i] == pos) {
            return std::string(GlobaVar::FABAO_TXT_BASEINFO[i]);
        }
    }
    return {};
}

// One character per line.
std::string infoVertical(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The lead byte of a UTF-8 character tells its length: 0x41 means one byte, 0xC3 two, 0xE7
        // three and 0xF0 four. Stepping byte by byte would break Chinese characters apart.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The line break goes before every character but the first, so none trails at the end.
        // substr stops at the end of the text, so a cut-off last character is copied as far as it
        // goes and the loop ends.
        out += (out.empty() ? "" : "\n") + text.substr(i, length);
        i += length;
    }
    return out;
}

}  // namespace

// Decides which panels build leaves visible. The names are tied to the layout, because build turns
// "refine" into "//Panel_Refine". Without a table row only the description can be kept.
std::vector<std::string> TreasureInfoUI::sectionsOf(const bag::FabaoRecord& record) {
    if (record.row == nullptr) {
        return {"description"};
    }
    const std::string& pos = record.row->pos;
    // These two kinds get no growth or skill sections, whatever their colour or skill list says.
    if (pos == "expfabao" || pos == "flfabao") {
        return {"description"};
    }
    std::vector<std::string> kept{"strengthen", "refine"};
    // Infusion and tempering exclude each other: colour 6 keeps infusion, 7 and above keep
    // tempering, 5 and below keep neither. This is why both sections can send their button to the
    // same page.
    if (record.row->color == 6) {
        kept.emplace_back("infusion");
    } else if (record.row->color >= 7) {
        kept.emplace_back("tempering");
    }
    // The same minimum as skillCount_ in init, so for the kinds that get this far the panel is
    // kept exactly when draw has a line to put in it. Change both together.
    if (std::min(equipdev::TREASURE_SKILL_LEVELSTAGE.size(), record.row->jlskills.size()) > 0) {
        kept.emplace_back("skills");
    }
    kept.emplace_back("description");
    return kept;
}

void TreasureInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    const auto info = readArgs<LineupOpen::ItemInfo>(args);
    guid_ = info.uuid;
    isShowDown_ = info.fromLineup;
    data_ = InventoryData::get().GetTreasureDataWithUUID(guid_);
    if (data_ && data_->row != nullptr) {
        // draw indexes the stage table and the row's skill list with the same number, so the
        // shorter one sets the limit: two skills against four stages give 2. Without a row the
        // count stays 0.
        skillCount_ = std::min(equipdev::TREASURE_SKILL_LEVELSTAGE.size(), data_->row->jlskills.size());
    }
    // Empty when the treasure is not worn. Otherwise first is the lineup position and second the
    // slot, as change and takeOff pass them on. The red point check needs the slot, so it runs for
    // a worn treasure only.
    worn_ = getEquipPos(guid_);
    showRedPoint_ = worn_ && checkOneEquiPosNew(worn_->second, guid_);
}

void TreasureInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // `rows` is the number of the last label, not a count, because binding starts at Label_attr2:
    // 3 binds two labels and 4 binds three. fillRows counts the same labels from 0, so Label_attr2
    // is its row 0.
    const auto bindSection = [&binder, this](const std::string& panel, const char* value, int rows,
                                             int page) {
        Section bound{.value = binder.ref<engine::ui::Text>(panel + "//" + value),
                      .rows = {},
                      .go = binder.ref<engine::ui::Widget>(panel + "//Button_go")};
        UIExtends::onClicked(bound.go, [this, page](engine::ui::Widget*) { jump(page); });
        for (int i = 2; i <= rows; ++i) {
            bound.rows.emplace_back(binder.ref<engine::ui::Text>(panel + "//Label_attr" + std::to_string(i)));
        }
        return bound;
    };
    widgets_ = Widgets{
        .kind = binder.ref<engine::ui::Text>("//Label_kind"),
        .picture = binder.ref<engine::ui::ImageView>("//Image_treasure"),
        .quality = binder.ref<engine::ui::ImageView>("//Image_quality"),
        .aptitude = binder.ref<engine::ui::Text>("//Label_aptitude"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .strengthen = bindSection("//Panel_Strengthen", "Label_level", 3, 1),
        .refine = bindSection("//Panel_Refine", "Label_level", 3, 2),
        .infusion = bindSection("//Panel_Infusion", "Label_value", 3, 5),
        .tempering = bindSection("//Panel_Tempering", "Label_value", 4, 5),
        .skills = binder.ref<engine::Node>("//Panel_Skills"),
        .skillLine = binder.ref<engine::Node>("//Panel_Skills//Panel_line"),
        .activeFlag = binder.ref<engine::ui::Text>("//Panel_Skills//Text_colorFlag"),
        .description = binder.ref<engine::ui::Text>("//Panel_Description//Label_desc"),
        .changeRed = binder.ref<engine::Node>("//Button_genghuan//Image_red"),
    };
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_genghuan", [this] { change(); });
    binder.onClick<engine::ui::Widget>("//Button_xiexia", [this] { takeOff(); });
    // Neither of these is shown itself: the line is a template that draw clones, and the flag only
    // lends its text colour to the active skills.
    widgets_->skillLine->setVisible(false);
    widgets_->activeFlag->setVisible(false);
    if (!data_ || data_->row == nullptr) {
        engine::log::error("TreasureInfoUI: no treasure {} in the inventory; the window closes", guid_);
        close();
        return;
    }
    sections_ = sectionsOf(*data_);
    auto* list = binder.need<engine::ui::ListView>("//ListView_info");
    // Goes through all six names and not just the kept ones, so that the panels left out are
    // hidden.
    for (const char* section : {"strengthen", "refine", "infusion", "tempering", "skills", "description"}) {
        const bool kept = std::find(sections_.begin(), sections_.end(), section) != sections_.end();
        std::string name(section);
        // Section and panel names differ in the first letter only: "skills" becomes
        // "//Panel_Skills". The cast is needed because toupper is undefined for negative char
        // values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        binder.need<engine::Node>("//Panel_" + name)->setVisible(kept);
    }
    binder.need<engine::Node>("//Panel_buttons")->setVisible(isShowDown_);
    if (!isShowDown_) {
        // Without the button panel the list is made 80 higher. The amount is added to the current
        // height, so this must run once per window.
        list->setContentSize({list->getContentSize().width, list->getContentSize().height + 80});
    }
}

void TreasureInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    draw();
}

void TreasureInfoUI::draw() {
    if (!data_ || data_->row == nullptr) {
        return;
    }
    const Widgets& w = *widgets_;
    const auto& row = *data_->row;
    const auto& record = data_->data;
    // quality - 1 is used as an index below, so the colour is forced into 1 to 8: 0 counts as 1
    // and 9 as 8. Quality 6 reads entry 5 of kTreasureAptitude, which is 18.
    const std::int64_t quality = std::clamp<std::int64_t>(row.color, 1, 8);
    w.kind->setString(infoVertical(infoKindName(row.pos)));
    UIExtends::setImage(w.picture, GlobalFun::getTreasurePictureByIconID(std::to_string(row.icon)), true);
    UIExtends::setImage(w.quality, std::string(GlobaVar::ColorKnight[static_cast<std::size_t>(quality - 1)]),
                        false);
    w.aptitude->setString(
        gamedata::getConsStr(kTextAptitude, {kTreasureAptitude[static_cast<std::size_t>(quality - 1)]}));
    w.name->setString(row.name);
    for (engine::ui::Text* label : {w.aptitude.get(), w.name.get()}) {
        if (quality >= 8) {
            GlobalFun::setLableTintAction(label);
        } else {
            UIExtends::setColor(label, infoQualityColour(quality));
        }
    }
    // Hides every row first, so that no text of an earlier draw stays behind. With byKind, a first
    // attribute goes to row 0 and any other to row 1, and of two that share a row the later one
    // stays. Without it the rows fill in the order the attributes come.
    const auto fillRows = [](const Section& shown, const gamedata::AttrMap& attributes, bool byKind) {
        for (const WidgetRef<engine::ui::Text>& label : shown.rows) {
            label->setVisible(false);
        }
        std::size_t next = 0;
        for (const auto& [key, text] : GlobalFun::getAttributeShowValue(attributes)) {
            const std::size_t rowIndex = byKind ? (GlobalFun::isFirstAttr(key) ? 0 : 1) : next++;
            // Attributes beyond the bound labels are dropped: tempering has three rows, so a
            // fourth attribute is not shown.
            if (rowIndex >= shown.rows.size()) {
                continue;
            }
            const WidgetRef<engine::ui::Text>& label = shown.rows[rowIndex];
            label->setVisible(true);
            label->setString(GlobalFun::ProtyName(key) + "+" + text);
        }
    };
    const std::int64_t level = PlayerData::get().level;
    // All four growth sections are filled, even those build has hidden, so nothing here depends on
    // the quality.
    w.strengthen.value->setString(std::to_string(record.level) + "/" +
                                  std::to_string(TreasureDevelopeUI::strengthenCap()));
    fillRows(w.strengthen,
             itemloader::GetItemValueAndFactor(record.defineid, record.level, 0, 0, 0,
                                               itemloader::ValueKind::treasure)
                 .attributes,
             true);
    // The strengthen button has no function number of its own here; it opens at the level of the
    // snatch function.
    UIExtends::setBtnStateEnable(w.strengthen.go, level >= GlobalFun::getOpenLevel(kSnatchFunction));
    w.refine.value->setString(std::to_string(record.jllevel) + "/" +
                              std::to_string(TreasureDevelopeUI::refineCap()));
    fillRows(w.refine, itemloader::GetItemValueJL(record.defineid, record.jllevel), true);
    UIExtends::setBtnStateEnable(w.refine.go, level >= GlobalFun::getOpenLevel(kRefineFunction));
    w.infusion.value->setString(GlobalFun::getFLLevelStr(record.fllevel));
    fillRows(w.infusion, itemloader::GetItemValueFL(record.defineid, record.fllevel), false);
    // Unlike the other three, this button goes by progress and not by player level: it is disabled
    // once the first part of the infusion level reaches 3.
    UIExtends::setBtnStateEnable(w.infusion.go, GlobalFun::getFLLevel(record.fllevel).first < 3);
    w.tempering.value->setString(std::to_string(record.dclevel) + "/" +
                                 std::to_string(TreasureDevelopeUI::kTemperLimit));
    fillRows(w.tempering, itemloader::GetItemValueDC(record.defineid, record.dclevel), false);
    UIExtends::setBtnStateEnable(w.tempering.go, level >= GlobalFun::getOpenLevel(kTemperFunction));
    // Lines of an earlier show go first.
    for (const engine::Node::Ptr& line : skillNodes_) {
        line->removeFromParent();
    }
    skillNodes_.clear();
    const engine::Color4B active = w.activeFlag->getTextColor();
    for (std::size_t n = 0; n < skillCount_; ++n) {
        // A skill id without a table row still gets its line, with empty name and description but
        // with the stage text, so the lines below keep their places.
        const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(row.jlskills[n]);
        const std::int64_t stage = equipdev::TREASURE_SKILL_LEVELSTAGE[n];
        engine::Node::Ptr line = w.skillLine->clone();
        line->setVisible(true);
        // Each line sits 40 below the one before: the third, with n = 2, is 80 below the template.
        line->setPositionY(w.skillLine->getPositionY() - 40 * static_cast<float>(n));
        w.skills->addChild(line);
        WidgetBinder part = binderFor(*line, std::string(kLayout) + " skill");
        auto* text = part.need<engine::ui::Text>("//Text_line");
        text->setString(
            gamedata::getConsStr(kTextSkill, {skill != nullptr ? skill->skillname : std::string(),
                                              (skill != nullptr ? skill->skilldesc : std::string()) +
                                                  gamedata::getConsStr(kTextStage, {stage})}));
        // Reaching the stage is enough: for a stage of 5, refine level 5 takes the active colour
        // and level 4 keeps the template's.
        if (stage <= static_cast<std::int64_t>(record.jllevel)) {
            text->setTextColor(active);
        }
        skillNodes_.push_back(line);
    }
    w.description->setString(row.describe);
    w.changeRed->setVisible(showRedPoint_);
}

// build passes the pages: 1 for strengthen, 2 for refine, 5 for both infusion and tempering.
void TreasureInfoUI::jump(int page) {
    close();
    TransitionManager::jump_(34, TransitionManager::DevelopJump{guid_, page});
}

void TreasureInfoUI::change() {
    if (!data_ || data_->row == nullptr) {
        return;
    }
    // Tested before closing, so that the tip appears while this window is still open.
    if (InventoryData::get().GetSameTypeAndNotCarrayTreasure(data_->row->pos).empty()) {
        GlobalFun::showTips(kTextNoFree);
        return;
    }
    close();
    if (worn_) {
        showUI(eUI::UI_KnightSelectEquipment,
               LineupOpen::SelectEquip{.position = worn_->first, .slot = worn_->second});
    }
}

void TreasureInfoUI::takeOff() {
    if (!worn_) {
        return;
    }
    // Closes right after sending and does not wait for the server's answer. Position and slot are
    // those found in init.
    KnightMsg::SendC2S_FormationOperatePacket("down", static_cast<std::uint32_t>(worn_->first),
                                              static_cast<std::uint32_t>(worn_->second), guid_);
    close();
}
