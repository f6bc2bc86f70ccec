#pragma once

// The soul grid tab `WJHunGeUI` (`UI_WJHUNGE`, tab 3 of the growth window, opened with the hero as
// `ChengZhangMainUI::TabArgs`; it reads the hero once, when it is made, and afterwards only from the
// replies). Seven star spirits rise in step by star training; a star training may activate the next of five
// soul grids, which rise by soul refining. Auto mode repeats the selected training after each reply until
// the materials run out or the entry gains a level.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/AttrTipsUI_new.h"
#include "app/ui/wujiangchengzhang/WJHunGeService.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hunge {

struct Entry {
    std::int64_t pos = 0;  // star position, or soul grid kind
    std::int64_t level = 0;
    std::int64_t exp = 0;
};
// The hero's seven star spirits laid over level 0 (none without `pylist`).
std::array<Entry, kStars> starsOf(const bag::HeroRecord& hero);
// The activated soul grids in slot order (kind, level, exp).
std::vector<Entry> gridsOf(const bag::HeroRecord& hero);
// `isStarCanUp`: no other star spirit is lower.
bool isStarCanUp(const std::array<Entry, kStars>& stars, std::int64_t pos);
// `getFirstStarUpPos`: the first position below the highest level; 1 when all are equal.
std::int64_t getFirstStarUpPos(const std::array<Entry, kStars>& stars);
// The first text of a training reply by gain over `addexp`: "培养成功" or a critical text.
std::string critText(double ratio);
// "绿色" for slot 1 up to "金色" for 6.
std::string_view slotColorName(std::int64_t slot);

}  // namespace hunge

class WJHunGeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroHunGe_Main.csb";
    static constexpr std::int64_t kHelpEntry = 27;
    static constexpr std::int64_t kLockedSlotText = 8202;
    static constexpr const char* kNotTrainable = "当前星灵不能继续培养，请培养其他星灵";
    static constexpr const char* kNoGrid = "Vashtor，激活魂格后才能进行此操作！";
    static constexpr const char* kCancelAuto = "取消自动";

    enum class Kind { Star = 1, Hunge = 2 };

    void init(const UIArgs& args) override;

    void selectStar(std::int64_t pos);
    void selectSlot(std::int64_t slot);
    // `sendMessageStar` / `sendMessageHunge`: true when the request left.
    bool sendMessageStar();
    bool sendMessageHunge();
    void toggleAuto(Kind kind);
    void stopAuto();

    Kind kind() const { return kind_; }
    std::int64_t selectedStar() const { return upPos_; }
    std::int64_t selectedSlot() const { return upHunPos_; }
    bool autoOn() const { return auto_; }
    bool activationPlaying() const { return activation_; }
    const std::array<hunge::Entry, hunge::kStars>& stars() const { return stars_; }

  private:
    struct CostItem {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
    };
    struct Widgets {
        std::array<WidgetRef<engine::ui::ImageView>, hunge::kStars> stars;
        std::array<WidgetRef<engine::ui::Text>, hunge::kStars> starLevels;
        std::array<WidgetRef<engine::ui::Text>, hunge::kStars> starLetters;
        std::array<WidgetRef<engine::ui::ImageView>, hunge::kSlots> slots;
        std::array<WidgetRef<engine::ui::Text>, hunge::kSlots> slotLevels;
        WidgetRef<engine::Node> marker;
        WidgetRef<engine::Node> starPanel;
        WidgetRef<engine::Node> animPanel;
        std::array<WidgetRef<engine::ui::ImageView>, hunge::kStars> animStars;
        WidgetRef<engine::Node> info;
        WidgetRef<engine::ui::Text> curLevel;
        WidgetRef<engine::ui::Text> curCaption;
        WidgetRef<engine::ui::Text> curValue;
        WidgetRef<engine::ui::Text> nextLevel;
        WidgetRef<engine::ui::Text> nextCaption;
        WidgetRef<engine::ui::Text> nextValue;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::ui::Text> maxLine;
        WidgetRef<engine::ui::Button> train;
        WidgetRef<engine::ui::Button> trainAuto;
        WidgetRef<engine::ui::Button> refine;
        WidgetRef<engine::ui::Button> refineAuto;
        WidgetRef<engine::Node> gainAnchor;
        std::array<CostItem, 2> costs;
    };

    void build() override;
    void readHero(const bag::HeroPtr& hero);
    void drawStars();
    void drawSlots();
    void drawStarPanel();
    void drawGridPanel();
    void drawCosts(const std::vector<hunge::CostEntry>& costs);
    void showButtons(Kind kind);
    void setTrainButtons(bool enabled);
    // Auto mode on or off, with the auto buttons' labels.
    void setAuto(bool on);
    void onStarReply(bool ok, const bag::HeroPtr& hero);
    void onGridReply(bool ok, const bag::HeroPtr& hero);
    void onWashReply(bool ok, const std::string& failure);
    void continueAuto(const std::string& tag);
    void pageUpdated(const std::string& tag);
    void playActivation();
    void lightStar(std::size_t k);
    void openSources(std::int64_t itemId);

    std::optional<Widgets> widgets_;
    bag::HeroPtr hero_;
    std::array<hunge::Entry, hunge::kStars> stars_{};
    std::vector<hunge::Entry> grids_;
    std::int64_t upPos_ = 1;
    std::int64_t upHunPos_ = 0;
    Kind kind_ = Kind::Star;
    bool auto_ = false;
    // The auto buttons' own labels (training, refining), shown while auto mode is off.
    std::array<std::string, 2> autoTitles_{};
    bool activation_ = false;
    bool gainPhase_ = false;
    bool newGrid_ = false;
    bool levelRose_ = false;
    std::vector<std::int64_t> costIds_;
    AttrTipsUI_new::Ptr starGain_;
    AttrTipsUI_new::Ptr hungeGain_;
    std::shared_ptr<AttrTipsUIDelegate> delegate_;
};
