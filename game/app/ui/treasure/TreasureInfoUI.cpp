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
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/bag/EquipDevRules.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupRedPoint.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

HG_REGISTER_WINDOW(TreasureInfoUI);
// "sample-treasure" is the treasure that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(TreasureInfoUI, [] {
    return UIArgs::of(LineupOpen::ItemInfo{.uuid = "sample-treasure", .fromLineup = true});
});

namespace {

// The aptitude shown for a quality, 1 to 8.
constexpr std::array<std::int64_t, 8> kTreasureAptitude{8, 10, 12, 14, 16, 18, 20, 22};

engine::Color3B infoQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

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
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out += (out.empty() ? "" : "\n") + text.substr(i, length);
        i += length;
    }
    return out;
}

}  // namespace

std::vector<std::string> TreasureInfoUI::sectionsOf(const bag::FabaoRecord& record) {
    if (record.row == nullptr) {
        return {"description"};
    }
    const std::string& pos = record.row->pos;
    if (pos == "expfabao" || pos == "flfabao") {
        return {"description"};
    }
    std::vector<std::string> kept{"strengthen", "refine"};
    if (record.row->color == 6) {
        kept.emplace_back("infusion");
    } else if (record.row->color >= 7) {
        kept.emplace_back("tempering");
    }
    if (std::min(equipdev::TREASURE_SKILL_LEVELSTAGE.size(), record.row->jlskills.size()) > 0) {
        kept.emplace_back("skills");
    }
    kept.emplace_back("description");
    return kept;
}

void TreasureInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    if (args.size() == 1 && std::any_cast<std::string>(&args.raw(0)) != nullptr) {
        guid_ = args.get<std::string>(0);
    } else {
        const auto info = readArgs<LineupOpen::ItemInfo>(args);
        guid_ = info.uuid;
        isShowDown_ = info.fromLineup;
    }
    data_ = InventoryData::get().GetTreasureDataWithUUID(guid_);
    if (data_ && data_->row != nullptr) {
        skillCount_ = std::min(equipdev::TREASURE_SKILL_LEVELSTAGE.size(), data_->row->jlskills.size());
    }
    worn_ = getEquipPos(guid_);
    showRedPoint_ = worn_ && checkOneEquiPosNew(worn_->second, guid_);
}

void TreasureInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.root = binder.root()};
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_genghuan", [this] { change(); });
    binder.onClick<engine::ui::Widget>("//Button_xiexia", [this] { takeOff(); });
    binder.need<engine::Node>("//Panel_Skills//Panel_line")->setVisible(false);
    binder.need<engine::Node>("//Panel_Skills//Text_colorFlag")->setVisible(false);
    if (!data_ || data_->row == nullptr) {
        engine::log::error("TreasureInfoUI: no treasure {} in the inventory; the window closes", guid_);
        close();
        return;
    }
    sections_ = sectionsOf(*data_);
    auto* list = binder.need<engine::ui::ListView>("//ListView_info");
    for (const char* section : {"strengthen", "refine", "infusion", "tempering", "skills", "description"}) {
        const bool kept = std::find(sections_.begin(), sections_.end(), section) != sections_.end();
        std::string name(section);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        binder.need<engine::Node>("//Panel_" + name)->setVisible(kept);
    }
    binder.need<engine::Node>("//Panel_buttons")->setVisible(isShowDown_);
    if (!isShowDown_) {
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
    WidgetBinder binder = binderFor(*widgets_->root, kLayout);
    const auto& row = *data_->row;
    const auto& record = data_->data;
    const std::int64_t quality = std::clamp<std::int64_t>(row.color, 1, 8);
    binder.need<engine::ui::Text>("//Label_kind")->setString(infoVertical(infoKindName(row.pos)));
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_treasure"),
                        GlobalFun::getTreasurePictureByIconID(std::to_string(row.icon)), true);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_quality"),
                        std::string(GlobaVar::ColorKnight[static_cast<std::size_t>(quality - 1)]), false);
    auto* aptitude = binder.need<engine::ui::Text>("//Label_aptitude");
    aptitude->setString(
        gamedata::getConsStr(kTextAptitude, {kTreasureAptitude[static_cast<std::size_t>(quality - 1)]}));
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(row.name);
    for (engine::ui::Text* label : {aptitude, name}) {
        if (quality >= 8) {
            GlobalFun::setLableTintAction(label);
        } else {
            UIExtends::setColor(label, infoQualityColour(quality));
        }
    }
    const auto fillRows = [&binder](const std::string& panel, const gamedata::AttrMap& attributes,
                                    bool byKind, int rows) {
        for (int i = 2; i <= rows; ++i) {
            binder.need<engine::Node>(panel + "//Label_attr" + std::to_string(i))->setVisible(false);
        }
        int next = 2;
        for (const auto& [key, text] : GlobalFun::getAttributeShowValue(attributes)) {
            const int rowIndex = byKind ? (GlobalFun::isFirstAttr(key) ? 2 : 3) : next++;
            if (rowIndex > rows) {
                continue;
            }
            auto* label = binder.need<engine::ui::Text>(panel + "//Label_attr" + std::to_string(rowIndex));
            label->setVisible(true);
            label->setString(GlobalFun::ProtyName(key) + "+" + text);
        }
    };
    const std::int64_t level = PlayerData::get().level;
    const auto button = [&binder, this](const std::string& panel, bool enabled, int page) {
        auto* go = binder.need<engine::ui::Widget>(panel + "//Button_go");
        UIExtends::setBtnStateEnable(go, enabled);
        UIExtends::onClicked(go, [this, page](engine::ui::Widget*) { jump(page); });
    };
    binder.need<engine::ui::Text>("//Panel_Strengthen//Label_level")
        ->setString(std::to_string(record.level) + "/" + std::to_string(TreasureDevelopeUI::strengthenCap()));
    fillRows("//Panel_Strengthen",
             itemloader::GetItemValueAndFactor(record.defineid, record.level, 0, 0, 0,
                                               itemloader::ValueKind::treasure)
                 .attributes,
             true, 3);
    button("//Panel_Strengthen", level >= GlobalFun::getOpenLevel(kSnatchFunction), 1);
    binder.need<engine::ui::Text>("//Panel_Refine//Label_level")
        ->setString(std::to_string(record.jllevel) + "/" + std::to_string(TreasureDevelopeUI::refineCap()));
    fillRows("//Panel_Refine", itemloader::GetItemValueJL(record.defineid, record.jllevel), true, 3);
    button("//Panel_Refine", level >= GlobalFun::getOpenLevel(kRefineFunction), 2);
    binder.need<engine::ui::Text>("//Panel_Infusion//Label_value")
        ->setString(GlobalFun::getFLLevelStr(record.fllevel));
    fillRows("//Panel_Infusion", itemloader::GetItemValueFL(record.defineid, record.fllevel), false, 3);
    button("//Panel_Infusion", GlobalFun::getFLLevel(record.fllevel).first < 3, 5);
    binder.need<engine::ui::Text>("//Panel_Tempering//Label_value")
        ->setString(std::to_string(record.dclevel) + "/" + std::to_string(TreasureDevelopeUI::kTemperLimit));
    fillRows("//Panel_Tempering", itemloader::GetItemValueDC(record.defineid, record.dclevel), false, 4);
    button("//Panel_Tempering", level >= GlobalFun::getOpenLevel(kTemperFunction), 5);
    // Lines of an earlier show go first.
    for (const engine::Node::Ptr& line : skillNodes_) {
        line->removeFromParent();
    }
    skillNodes_.clear();
    auto* skills = binder.need<engine::Node>("//Panel_Skills");
    auto* templateLine = binder.need<engine::Node>("//Panel_Skills//Panel_line");
    const engine::Color4B active =
        binder.need<engine::ui::Text>("//Panel_Skills//Text_colorFlag")->getTextColor();
    for (std::size_t n = 0; n < skillCount_; ++n) {
        const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(row.jlskills[n]);
        const std::int64_t stage = equipdev::TREASURE_SKILL_LEVELSTAGE[n];
        engine::Node::Ptr line = templateLine->clone();
        line->setVisible(true);
        line->setPositionY(templateLine->getPositionY() - 40 * static_cast<float>(n));
        skills->addChild(line);
        WidgetBinder part = binderFor(*line, std::string(kLayout) + " skill");
        auto* text = part.need<engine::ui::Text>("//Text_line");
        text->setString(
            gamedata::getConsStr(kTextSkill, {skill != nullptr ? skill->skillname : std::string(),
                                              (skill != nullptr ? skill->skilldesc : std::string()) +
                                                  gamedata::getConsStr(kTextStage, {stage})}));
        if (stage <= static_cast<std::int64_t>(record.jllevel)) {
            text->setTextColor(active);
        }
        skillNodes_.push_back(line);
    }
    binder.need<engine::ui::Text>("//Panel_Description//Label_desc")->setString(row.describe);
    binder.need<engine::Node>("//Button_genghuan//Image_red")->setVisible(showRedPoint_);
}

void TreasureInfoUI::jump(int page) {
    close();
    TransitionManager::jump_(34, guid_, page);
}

void TreasureInfoUI::change() {
    if (!data_ || data_->row == nullptr) {
        return;
    }
    if (InventoryData::get().GetSameTypeAndNotCarrayTreasure(data_->row->pos).empty()) {
        GlobalFun::showTips(kTextNoFree);
        return;
    }
    close();
    if (worn_) {
        showUI(eUI::UI_KnightSelectEquipment,
               KnightSelectEquipUI::Args{.position = worn_->first, .slot = worn_->second});
    }
}

void TreasureInfoUI::takeOff() {
    if (!worn_) {
        return;
    }
    KnightMsg::SendC2S_FormationOperatePacket("down", static_cast<std::uint32_t>(worn_->first),
                                              static_cast<std::uint32_t>(worn_->second), guid_);
    close();
}
