#pragma once

// The hero info window `BaseInfoKnightMainUI` (`UI_BaseInfoKnightMain`): a hero kind as the config tables
// define it, on up to four pages: its fragment with the fragment's sources (1), the hero with its skills,
// fate links and talents (2), its combined skill with the heroes that take part (3), and its fate partners,
// marked when the player owns them (4). Opened with `Args` (hero defineid, page).

#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"

#include "engine/ui/ListView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BaseInfoKnightMainUI : public BaseInfoPagedUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_KnightMain.csb";
    static constexpr int kHeroPage = 2;
    static constexpr int kCombinedSkillPage = 3;
    static constexpr int kFateLinkPage = 4;
    static constexpr int kSkillSlots = 4;
    static constexpr int kComboHeroSlots = 3;
    static constexpr int kFateTags = 6;
    static constexpr double kVoiceLockSeconds = 3;
    static constexpr float kPictureScale = 0.6f;

    // One entry of the fate-link page's partner list.
    struct FatePartner {
        std::int64_t defineid = 0;
        std::int64_t showType = 0;
        std::string icon;
        std::string name;
        std::int64_t quality = 0;
        std::string linkText;
        bool owned = false;
    };
    // A filled skill slot of the hero page.
    struct SkillSlot {
        std::int64_t skillType = 0;
        std::string text;
    };

    BaseInfoKnightMainUI();

    std::int64_t heroID() const { return heroID_; }
    std::optional<std::int64_t> fragID() const { return fragID_; }
    bool isMainPlayerType() const { return isMainPlayerType_; }
    bool isPlaySoundEnd() const { return isPlaySoundEnd_; }
    // The skill slots 1-4 as the hero page lists them (empty slots absent).
    std::array<std::optional<SkillSlot>, kSkillSlots> skillSlots() const;
    // Hero partners, then equipment, then treasures, each group by quality, highest first.
    std::vector<FatePartner> fatePartners() const;
    // The heroes of the combined-skill page's slots, this hero first.
    std::vector<std::int64_t> comboHeroes() const;

  protected:
    void initData(std::int64_t defineid) override;
    bool keepPage(int page) const override;
    void buildPage(int page, WidgetBinder& binder) override;
    void fillPage(int page) override;
    FragmentShow fragmentShow() const override;
    const char* fragmentFrameName() const override { return "Image_pingji"; }

  private:
    struct HeroPage {
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::ImageView> faction;
        WidgetRef<engine::ui::ImageView> typeIcon;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ListView> list;
        // Taken out of the list after it is bound; null when the list lacks one.
        engine::Node::Ptr skillSection{};
        engine::Node::Ptr skillRow{};
        engine::Node::Ptr fateSection{};
        engine::Node::Ptr talentSection{};
    };
    struct ComboSlot {
        WidgetRef<engine::ui::Widget> node;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
    };
    struct ComboPage {
        WidgetRef<engine::ui::Text> description;
        std::array<ComboSlot, kComboHeroSlots> slots;
        std::array<WidgetRef<engine::Node>, kComboHeroSlots - 1> plusSigns;
    };
    struct FateTag {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::Text> label;
    };
    struct FatePage {
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> type;
        WidgetRef<engine::ui::Text> name;
        std::array<FateTag, kFateTags> tags;
        WidgetRef<engine::ui::ListView> list;
        // Taken out of the list after it is bound; null when the list lacks one.
        engine::Node::Ptr row{};
    };

    void buildHeroPage(WidgetBinder& page);
    void buildComboPage(WidgetBinder& page);
    void buildFatePage(WidgetBinder& page);
    void fillHeroPage();
    void fillComboPage();
    void fillFatePage();
    // Each section is cloned from its template and bound as it is made.
    engine::Node::Ptr makeSkillSection();
    engine::Node::Ptr makeTextSection(const engine::Node::Ptr& model, const char* titleName,
                                      const char* textName, const std::string& text);
    void playVoice();
    void openSources(std::int64_t defineid, std::int64_t showType);

    std::int64_t heroID_ = 0;
    std::optional<std::int64_t> fragID_;
    std::optional<gamedata::CommodityRow> fragData_;
    gamedata::PartnerBaseRow heroData_;
    bool isMainPlayerType_ = false;
    bool isPlaySoundEnd_ = true;
    // Bound when the page remains.
    std::optional<HeroPage> heroPage_;
    std::optional<ComboPage> comboPage_;
    std::optional<FatePage> fatePage_;
};
