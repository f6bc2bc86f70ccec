#pragma once

// One owned treasure (`UI_TREASUREINFO`): kind, picture, quality and aptitude, its growth levels with the
// attributes each gives, its refine skills and description, with jumps to the development window's pages;
// opened from the lineup with the change and take-off buttons.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TreasureInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_TreasureInfo";
    static constexpr std::int64_t kTextAptitude = 110289;
    static constexpr std::int64_t kTextNoFree = 110172;
    static constexpr std::int64_t kTextSkill = 110612;
    static constexpr std::int64_t kTextStage = 110617;
    static constexpr int kSnatchFunction = 10;
    static constexpr int kRefineFunction = 33;
    static constexpr int kTemperFunction = 113;

    // The sections a treasure keeps in its list, in order.
    static std::vector<std::string> sectionsOf(const bag::FabaoRecord& record);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    const std::vector<std::string>& sections() const { return sections_; }
    std::size_t skillLines() const { return skillNodes_.size(); }
    // Closes and jumps to the development window's page.
    void jump(int page);
    void change();
    void takeOff();

  private:
    void build() override;
    void draw();

    std::string guid_;
    bool isShowDown_ = false;
    bag::FabaoPtr data_;
    std::size_t skillCount_ = 0;
    std::optional<std::pair<int, int>> worn_;
    bool showRedPoint_ = false;
    std::vector<std::string> sections_;
    // A development section: its level or value, its attribute rows from the second on, and its way there.
    struct Section {
        WidgetRef<engine::ui::Text> value;
        std::vector<WidgetRef<engine::ui::Text>> rows;
        WidgetRef<engine::ui::Widget> go;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> kind;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::ImageView> quality;
        WidgetRef<engine::ui::Text> aptitude;
        WidgetRef<engine::ui::Text> name;
        Section strengthen;
        Section refine;
        Section infusion;
        Section tempering;
        WidgetRef<engine::Node> skills;
        WidgetRef<engine::Node> skillLine;
        WidgetRef<engine::ui::Text> activeFlag;
        WidgetRef<engine::ui::Text> description;
        WidgetRef<engine::Node> changeRed;
    };

    std::optional<Widgets> widgets_;
    // The skill lines made from the layout's template on the last draw.
    std::vector<engine::Node::Ptr> skillNodes_;
};
