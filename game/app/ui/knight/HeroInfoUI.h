#pragma once

// The hero info window `KnightInfoUI` (`UI_KnightInfo`): one held hero, or the battle hidden weapon, in full.
// Opened from the lineup with the show-buttons flag and a position it pages through the battle heroes (and
// the hidden weapon of slot 7); from anywhere else it shows the one entry it was given. It changes nothing
// itself: its buttons close it and jump to the hero's growth, the pickers or the hidden-weapon windows, and
// its unload button takes a reinforcement hero or the battle hidden weapon out of the lineup.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/knight/HeroInfoSections.h"
#include "app/ui/knight/Knight.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class KnightInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_info.csb";
    static constexpr double kSoundLockSeconds = 3;
    static constexpr float kTurningPercent = 68;

    using Args = LineupOpen::HeroInfo;

    // A page: a held hero, or the hidden weapon of battle slot 7.
    struct Entry {
        bag::HeroPtr hero;
        std::optional<std::string> weaponUuid;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::size_t partnerCount() const { return data_.size(); }
    int pagePos() const { return pagePos_; }
    std::optional<int> partnerPos() const { return partnerPos_; }
    bool isYuanJun() const { return isYuanJun_; }
    bool isBoxEquip() const { return isBoxEquip_; }
    // The templates (by tag) of the section list now shown.
    std::vector<int> sectionTags() const;
    // The texts of the current page's skill, fate-link and talent rows, with whether each is lit.
    const std::vector<HeroInfoSections::Line>& skillLines() const { return skillLines_; }
    engine::ui::Button* button(const std::string& name) const;
    bool arrowShown(bool right) const;
    bool soundLocked() const { return !isPlaySoundEnd_; }

    void BtnDriveScrollToPage(const std::string& direction);
    void pressSound();

  private:
    struct Widgets {
        WidgetRef<engine::ui::PageView> pager;
        WidgetRef<engine::ui::ListView> info;
        WidgetRef<engine::ui::ListView> anqiInfo;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> quality;
        WidgetRef<engine::ui::Text> aptitude;
        WidgetRef<engine::ui::ImageView> occupation;
        WidgetRef<engine::ui::ImageView> country;
        WidgetRef<engine::ui::ImageView> anqiType;
        WidgetRef<engine::ui::Layout> stars;
        std::array<WidgetRef<engine::ui::ImageView>, 7> star;
        WidgetRef<engine::ui::Button> sound;
        WidgetRef<engine::ui::Button> left;
        WidgetRef<engine::ui::Button> right;
        WidgetRef<engine::ui::Layout> bottom;
        WidgetRef<engine::ui::Button> changeCenter;
        WidgetRef<engine::ui::Button> changeRight;
        WidgetRef<engine::ui::Button> unload;
    };
    // A cloned section, bound when the clone is made (anew on each draw); its widgets lie at any depth, and
    // which ones it has depends on its tag.
    struct Section {
        int tag = 0;
        engine::Node::Ptr node;
        std::optional<WidgetBinder> bind;
        // Never null: a missing part is a logged miss with an inert stand-in.
        template <class T>
        T* part(const std::string& name) {
            return bind->need<T>("//" + name);
        }
        // Null for a part this section's layout lacks.
        template <class T>
        T* maybe(const std::string& name) {
            return bind->maybe<T>("//" + name);
        }
    };
    // The sections of the lists, cloned anew on each draw, and the buttons found in them by name.
    struct SectionRows {
        std::vector<Section> list;
        std::map<std::string, WidgetRef<engine::ui::Button>> buttons;
    };

    void build() override;
    void onHide() override;
    void initData();
    void newPageViewItem();
    void pageViewEvent();
    void getCtrl(const bag::HeroRecord& hero);
    Section& addSection(engine::ui::ListView& list, int tag);
    void refreshDisplayInfo(const bag::HeroRecord& hero);
    void drawTop(const bag::HeroRecord& hero);
    void drawSections(const bag::HeroRecord& hero);
    void updateBtnEvent(const bag::HeroRecord& hero);
    void refreshBoxEquipDisplayInfo(const std::string& uuid);
    void updateBoxEquipBtnEvent(const std::string& uuid);
    void drawWeaponAttributes(Section& section, const BoxEquip_Service::InfoSheet& sheet);
    void drawWeaponSkills(Section& section, const BoxEquip_Service::InfoSheet& sheet);
    void updateCurKnightPos(const std::string& uuid);
    void jumpToGrowth(const bag::HeroRecord& hero, int tab);
    void stopSound();
    bool isMain(const bag::HeroRecord& hero) const;
    bool onWeaponPage(long index) const;

    Args args_;
    bool isBoxEquip_ = false;
    bool isFormation_ = false;
    bool isYuanJun_ = false;
    int pagePos_ = 1;
    std::optional<long> prePageIdx_;
    std::optional<int> partnerPos_;
    std::vector<Entry> data_;
    HeroInfoSections::Presence presence_;
    engine::Color4B activeColor_{};
    bool isPlaySoundEnd_ = true;
    std::optional<int> soundHandle_;
    // Names the latest sound, so that the lock of an earlier one cannot free a later one.
    std::uint64_t soundSerial_ = 0;
    std::vector<HeroInfoSections::Line> skillLines_;

    std::optional<Widgets> w_;
    engine::Node::Ptr pageTemplate_;
    std::map<int, engine::Node::Ptr> templates_;
    std::map<int, engine::Node::Ptr> anqiTemplates_;
    SectionRows sections_;
};
