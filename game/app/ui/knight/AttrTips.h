#pragma once

#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evt {
struct CLOSE_ATTR_TIPS_UI;
}

// The attribute-change popup `UI_AttrTips`, opened with `Args` (calling window id, slot or item show type,
// uuid, box-weapon flag). What it shows is chosen by the calling window id: gains and losses of the four base
// attributes, experience or a level gained, a fate link that became active, the bonuses of a new
// reinforcement-domain level, or a feature's message. Before figures come from the snapshot store
// `ItemTempMgr`, after figures live from the inventory, the formation runtime or the stored temp value. Where
// the calling window registered labels, each change line flies onto its label, which then counts up to the
// new value. The popup closes itself 2 s after it shows, or at once on `CLOSE_ATTR_TIPS_UI` with its calling
// window id.
class AttrTips : public GameUI {
  public:
    static constexpr const char* kLayout = "AttrTips.csb";
    static constexpr double kShowSeconds = 2;
    static constexpr int kLevelDomainFunction = 46;
    static constexpr std::size_t kLines = 6;
    static constexpr std::size_t kExtraLines = 5;
    // The attribute order of every line list.
    static constexpr std::array<std::string_view, 4> kAttributes{"atk", "maxhp", "def", "mdef"};

    // --- The attribute widget registry: labels the calling windows offer, by window id and key. ---
    // Keys: atk, def, maxhp, mdef; their _bw forms; level; base_right; base_anqiright; yuanfen1-6. Labels
    // are held weakly: a label that went with its page is no target.
    static void regWidget(WindowId window, const std::string& key, engine::Node* label);
    // The window's live labels by key; empty when it registered none.
    static std::map<std::string, engine::Node*> getWigetByUiType(WindowId window);
    static void removeWigetByUiType(WindowId window);
    // Forgets every window's labels (leaving the main scene).
    static void removeUiWidget();
    // The registry exists from the first registration until removeUiWidget.
    static bool hasWidgetRegistry();

    // The four attributes of a reinforcement-domain level (`mdef` as a percentage).
    static gamedata::AttrMap domainBonuses(std::int64_t level);
    // Whole numbers without decimals, other values with up to two.
    static std::string formatNumber(double value);

    using Args = knight::AttrTipsArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // What the popup was opened for, and its lines (1-based; null when the layout lacks one).
    WindowId callingWindow() const { return callingWindow_; }
    engine::ui::Text* line(std::size_t number) const;
    engine::ui::Text* extraLine(std::size_t number) const;
    engine::Node* background() const { return widgets_->background; }
    // The fate-link text, when one was announced.
    engine::Node* fateLinkText() const { return fateLink_.get(); }
    // Texts a purchase adds beside its lines.
    const std::vector<engine::ui::Text::Ptr>& addedTexts() const { return added_; }
    // Per-frame rolls still running.
    std::size_t runningRolls() const { return rolls_.size(); }

  private:
    enum class Movement { rise, fade };

    void build() override;
    void teardown() override;

    void onCloseAttrTips(const evt::CLOSE_ATTR_TIPS_UI& request);
    void runBranch();
    void branchHeroLevelUp();
    void branchKnight();
    void branchKnightBattlePosition();
    void branchKnightBoxWeapon();
    void branchKnightOther();
    void branchLingYu();
    void branchAwake();
    void branchLines();
    void branchChanges();
    void branchPurchase();

    engine::ui::Text& attributeLine(std::size_t attribute) const;
    // A live label the calling window registered under key, or null.
    engine::Node* target(const std::string& key) const;
    // Places a line for each attribute of after, then fill writes it.
    void placeLines(const gamedata::AttrMap& after,
                    const std::function<void(std::string_view, engine::ui::Text*, double)>& fill);
    void differenceLines(const gamedata::AttrMap& after, const gamedata::AttrMap& before,
                         std::string_view keySuffix = "", bool boxWeapon = false);
    void gainLines(const gamedata::AttrMap& after, const gamedata::AttrMap& before);
    void flyOrRise(engine::ui::Text* line, std::string_view attribute, const std::string& labelKey,
                   double after, double before);
    // The first new fate link of a position: old copy against the live list; nothing when none is new.
    static std::optional<std::int64_t> firstNewLink(const std::vector<std::int64_t>& before,
                                                    const std::vector<std::int64_t>& now);
    void fateLinkLine(int position, std::int64_t linkId, const std::string& labelKey, bool pulseOnArrival);
    void domainLevelLine(std::int64_t level, std::string_view group, Movement movement);

    void popAndRise(engine::Node* node);
    void popAndFade(engine::Node* node);
    void popAndFly(engine::Node* node, engine::Node* label, const std::string& key,
                   std::optional<double> after);
    void growAndRise(engine::Node* node);
    void tenStepRoll(engine::Node* label, double value, const std::string& suffix);
    std::string rollSuffix(std::string_view attribute) const;

    WindowId callingWindow_ = static_cast<WindowId>(0);
    int slotOrType_ = 0;
    std::string uuid_;
    bool boxWeapon_ = false;

    struct Widgets {
        WidgetRef<engine::Node> background;
        std::array<WidgetRef<engine::ui::Text>, kLines> lines;
        std::array<WidgetRef<engine::ui::Text>, kExtraLines> extraLines;
    };

    engine::Node::Ptr root_;
    std::optional<Widgets> widgets_;
    // Where the six lines stand in the layout, as slot positions 1-6.
    std::array<engine::Vec2, kLines> slotPositions_{};
    // The calling window's labels; held weakly, as a label may go with its page while a line flies.
    std::map<std::string, std::weak_ptr<engine::Node>> targets_;
    engine::Node::Ptr fateLink_;
    std::vector<engine::ui::Text::Ptr> added_;
    std::vector<engine::Scheduler::Handle> rolls_;
};
