#pragma once

// Around a hero's wing slot: the wing info window `UI_WingInfoUI` (opened with the wing's uuid, by the lineup
// with its buttons, by the wing store without) and the chooser `UI_WingSelectUI` (opened with the lineup
// position and the slot to fill).

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/knight/Knight.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WingInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_wingInfoLayer";
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // Tabs 1 to 5 of the development window.
    void develop(int tab);
    void change();
    void takeOff();
    int wearing() const { return wearing_; }

  private:
    void build() override;
    void updateUI();

    std::string uuid_;
    bool buttons_ = false;
    int wearing_ = 0;
    struct Gem {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> lock;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> description;
        WidgetRef<engine::ui::ImageView> quality;
        WidgetRef<engine::Node> aptitude;
        WidgetRef<engine::Node> changeRed;
        WidgetRef<engine::Node> buttons;
        std::array<WidgetRef<engine::ui::Text>, 4> strengthenRows;
        std::array<WidgetRef<engine::ui::Text>, 2> refineRows;
        WidgetRef<engine::ui::Text> starCount;
        std::array<WidgetRef<engine::Node>, 7> stars;
        std::array<WidgetRef<engine::ui::ImageView>, 7> colours;
        std::vector<Gem> gems;
    };

    bag::WingPtr wing_;
    std::optional<Widgets> widgets_;
};

class WingSelectUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_selLayer";
    struct Entry {
        bag::WingPtr data;
        int wear = 0;  // the wearing lineup position, 0 for a free wing
    };
    // Quality x 1,000,000 + stars x 100,000 + strengthen level.
    static std::int64_t orderKey(const bag::WingRecord& wing);
    // Worn before free, then the larger key first.
    static void sortEntries(std::vector<Entry>& entries);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void reloadData();
    const std::vector<Entry>& entries() const { return entries_; }
    void choose(std::size_t index);

  private:
    void build() override;

    LineupOpen::WingSelect args_;
    std::vector<Entry> entries_;
    struct Widgets {
        WidgetRef<engine::ui::CheckBox> hideWorn;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> item;
    };
    std::optional<Widgets> widgets_;
};
