#pragma once

#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/armature/Armature.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The result cells: one per element of a result window's layout (banner, stars, gained amounts, continue
// hint, defeat jumps). A window plays its cells one after another; each cell calls its callback once when
// the next may start. Cells borrow their nodes from the window's layout, binding them once through the
// window's binder over the cell's node, and live in the window's cell list.
class FightEndCellUI {
  public:
    using Callback = std::function<void()>;

    virtual ~FightEndCellUI() = default;
    FightEndCellUI() = default;
    FightEndCellUI(const FightEndCellUI&) = delete;
    FightEndCellUI& operator=(const FightEndCellUI&) = delete;

    void init(Callback callback) { callback_ = std::move(callback); }
    // Runs the stored callback once; later calls only log.
    void nextAction();
    virtual void action() = 0;

  private:
    Callback callback_;
};

// The grade banner: the win or lose effect with the grade's two characters on its bones.
class FightEndResultUI : public FightEndCellUI {
  public:
    static constexpr const char* kWinEffect = "effect_battle_win";
    static constexpr const char* kLoseEffect = "effect_battle_lose";

    FightEndResultUI(Callback callback, WidgetBinder& cell, int grade);
    void action() override;
    engine::Armature* armature() const { return armature_.get(); }

  private:
    engine::Armature::Ptr armature_;
    bool loop_ = false;
};

// The star row; the elite and plain variants differ only in the description texts.
class FightEndStarUI : public FightEndCellUI {
  public:
    FightEndStarUI(Callback callback, WidgetBinder& cell, int star);
    void action() override;

  protected:
    FightEndStarUI(Callback callback, WidgetBinder& cell, int star, std::optional<std::int64_t> firstText);

  private:
    void popNext(std::size_t index);

    engine::Node* panel_ = nullptr;
    std::vector<engine::Node*> lit_;
};

class FightEndStarEliteUI : public FightEndStarUI {
  public:
    FightEndStarEliteUI(Callback callback, WidgetBinder& cell, int star);
};

// Cells that show their panel and call on in the same step.
class FightEndInstantCellUI : public FightEndCellUI {
  public:
    void action() override;

  protected:
    engine::Node* panel_ = nullptr;
};

// The title image; without an image the layout's own title stays.
class FightEndPassStaticUI : public FightEndInstantCellUI {
  public:
    FightEndPassStaticUI(Callback callback, WidgetBinder& cell, const std::string& image = "");
};

// One gained amount of a money kind. `kind` is a money code, or a label text that becomes the title.
class FightEndGainMoneyUI : public FightEndInstantCellUI {
  public:
    struct Kind {
        std::optional<std::int64_t> code;
        std::optional<std::string> label;
    };
    FightEndGainMoneyUI(Callback callback, WidgetBinder& cell, Kind kind, const std::string& value,
                        std::optional<std::string> activity = std::nullopt,
                        std::optional<std::string> crit = std::nullopt, int critColour = 0);
};

// One reward of any type with its name and icon.
class FightEndGainRewardUI : public FightEndInstantCellUI {
  public:
    FightEndGainRewardUI(Callback callback, WidgetBinder& cell, std::int64_t rewardType,
                         std::int64_t defineId, std::int64_t count);
};

// The experience line with the player's level and progress.
class FightEndGainExpUI : public FightEndInstantCellUI {
  public:
    FightEndGainExpUI(Callback callback, WidgetBinder& cell, const std::string& exp);
};

// The blinking continue hint.
class FightEndClickContinuUI : public FightEndCellUI {
  public:
    FightEndClickContinuUI(Callback callback, WidgetBinder& cell);
    void action() override;

  private:
    engine::Node* image_ = nullptr;
};

// The defeat jumps to the stores; the buttons work from the moment the cell shows.
class FightEndFailedJumpUI : public FightEndInstantCellUI {
  public:
    FightEndFailedJumpUI(Callback callback, WidgetBinder& cell, std::function<void()> jump = {});

    // Every defeat window that a jump closes.
    static const std::vector<int>& defeatWindows();
};

namespace FightEndCells {
// The grade's two banner images, left and right; empty when the grade is unknown.
struct BannerImages {
    std::string left;
    std::string right;
};
std::optional<BannerImages> bannerImages(int grade);
// Title and icon of a money code; nothing when the code is not in the table. An empty icon: none.
struct MoneyShow {
    std::string title;
    std::string icon;
};
std::optional<MoneyShow> moneyShow(std::int64_t code);
}  // namespace FightEndCells
