#pragma once

// The VIP page (`VipUi`, `UI_VIPUI`): the player's VIP level and the recharge still needed for the next one,
// and each level's privileges and gift pack, paged with two arrows. It reads the player's VIP record and the
// tables `vip`, `viptimes` and `commoditysuse`; a level without its rows is not drawn.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VipRules {
struct Progress {
    bool top = false;
    std::int64_t needed = 0;
    std::string nextName;
    int bar = 0;
    std::string text;
};
// The upper part for VIP level `level` with recharge total `allnum`; nothing (logged) without the
// `viptimes` rows it needs.
std::optional<Progress> progress(std::int64_t level, std::int64_t allnum, int maxLevel);
// ceil(allnum / coin × 100).
int bar(std::int64_t allnum, std::int64_t coin);
// "VIP level" in the text of `textId`, or the GM form above `VIPGMFIRST`.
std::string levelText(std::int64_t textId, const char* gmFormat, std::int64_t level);
struct Gift {
    std::int64_t type = 0;
    std::int64_t id = 0;
    double count = 0;
};
// The gift pack's entries `item1` to `item5` of its `commoditysuse` row; empty ones as nothing.
std::array<std::optional<Gift>, 5> gifts(std::int64_t commodity);
}  // namespace VipRules

class VipUi : public GameUI {
  public:
    static constexpr const char* kLayout = "vip_vipMainLayer";

    void onShow(const UIArgs& args) override;
    void updateData();
    void updateTopAndCenter();
    bool updateBottomPanel(std::int64_t level);
    void left();
    void right();

    std::int64_t shownLevel() const { return shown_; }
    engine::ui::Button* leftArrow() const { return w_->left; }
    engine::ui::Button* rightArrow() const { return w_->right; }
    engine::ui::Text* neededLabel() const { return w_->needed; }
    engine::ui::LoadingBar* progressBar() const { return w_->bar; }
    engine::ui::Text* progressText() const { return w_->barText; }
    engine::Node* topLabel() const { return w_->topLabel; }
    engine::Node* nextPanel() const { return w_->nextPanel; }
    engine::ui::Text* levelTitle() const { return w_->levelTitle; }
    engine::ui::Text* privilegeTitle() const { return w_->privilegeTitle; }
    engine::ui::Text* badgeNumber() const { return w_->badgeNum; }
    engine::ui::ImageView* badge() const { return w_->badge; }
    engine::Node* giftSlot(std::size_t index) const { return w_->slots[index]; }
    bool chapterLinkShown() const { return w_->list->getIndex(w_->chapterPart) >= 0; }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> badge;
        WidgetRef<engine::ui::Text> badgeNum;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> barText;
        WidgetRef<engine::Node> nextPanel;
        WidgetRef<engine::ui::Text> needed;
        WidgetRef<engine::ui::Text> nextName;
        WidgetRef<engine::Node> topLabel;
        WidgetRef<engine::ui::Button> left;
        WidgetRef<engine::ui::Button> right;
        WidgetRef<engine::ui::Text> levelTitle;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> privilegePart;
        WidgetRef<engine::ui::Text> privilegeTitle;
        WidgetRef<engine::ui::Text> privilegeText;
        WidgetRef<engine::ui::Text> giftTitle;
        WidgetRef<engine::Node> chapterPart;
        std::array<WidgetRef<engine::Node>, 5> slots;
    };
    std::optional<Widgets> w_;
    std::int64_t shown_ = 0;
};
