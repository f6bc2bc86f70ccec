#pragma once

// The hero detailed-attributes window `KnightDetailInfomationUI` (`UI_KnightDetailInfomation`, a battle
// position): every attribute of the battle heroes, one hero per page, with the hero's icon, name and combat
// power on top. It reads the lineup once, when created.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KnightDetailInfomationUI : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_detailedInfomation.csb";
    static constexpr std::int64_t kTextTitle = 110733;

    struct Args {
        int position = 1;
    };

    static constexpr std::array<const char*, 4> basicAttr{"atk", "maxhp", "def", "mdef"};
    static constexpr std::array<const char*, 8> highAttr{
        "crichance", "damadd", "anticrichance", "hurtsub", "hit", "pvpdamadd", "dodge", "pvpdamsub"};
    static constexpr std::array<const char*, 8> groupAttr{"damaddshan",    "hurtsubshan",   "damaddshou",
                                                          "hurtsubshou",   "damadde",       "hurtsube",
                                                          "damaddzhongli", "hurtsubzhongli"};

    // The advanced rows (title, value) of a hero's attributes with the owned outfit sets' bonus.
    static std::vector<std::pair<std::string, std::string>> highRows(const gamedata::AttrMap& hero,
                                                                     const gamedata::AttrMap& setBonus);
    // The summed `addvalue` of every outfit set whose outfits are all owned.
    static gamedata::AttrMap outfitSetBonus();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::size_t pageCount() const;
    long currentPage() const;
    const std::string& headName() const;
    const std::string& headPower() const;
    void pressArrow(bool right);

  private:
    void build() override;
    void refreshDisplayInfo();
    engine::Node::Ptr makePage(const bag::HeroRecord& hero, const gamedata::AttrMap& attributes);
    void updateHead(std::size_t page);

    int partnerPos_ = 1;
    std::vector<bag::HeroPtr> kngitData_;  // (sic) the name callers know
    std::vector<gamedata::AttrMap> partnerAttr_;
    bool built_ = false;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::PageView> pager;
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> group;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr pageTemplate_;
};

HG_WINDOW_ARGS(UI_KnightDetailInfomation, KnightDetailInfomationUI::Args);
