#pragma once

// The referrer's side of the referral feature: the referral page (`ActivityPromotion`, "推广福利") with its
// stages, the invitation box (`PromotionBox`), the rules (`PromotionHelp`) and the points window
// (`PromotionIntegral`). A player of level 30 or more gets the page; the server moves every counter.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::int64_t kPromotionReferrerLevel = 30;

void regActivityPromotion();
// The main hero just reached level 30: the referral page joins the list and the newcomer entry leaves it.
void promotionLevelReached();

namespace PromotionInvite {
// The invitation as shown: rich-text markup with the names escaped.
std::string markup();
// The invitation as shared: the same words, then the share link of the first `fenxiang` row.
std::string plain();
}  // namespace PromotionInvite

class ActivityPromotion : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityPromotion";

    void build();
    void updateUI();
    void updatePoints();
    static bool checkShowRedPoint();
    engine::ui::TableView* table() const { return rows_.view().get(); }
    engine::ui::Text* pointsLabel() const { return widgets_->points; }
    engine::ui::Text* countLabel() const { return widgets_->count; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> points;
        WidgetRef<engine::ui::Text> count;
    };

    struct StageRow {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ScrollView> strip;
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Button> claim;
    };
    static std::shared_ptr<StageRow> bindRow(WidgetBinder& parts);
    static void drawRow(StageRow& row, std::size_t index);

    int stages_ = 0;
    std::optional<Widgets> widgets_;
    ClonedRows<StageRow> rows_;
};

namespace ActivityPromotionPage {
ActivityPromotion* instance();
}  // namespace ActivityPromotionPage

// The page's popups: each binds its content panel, which pops in as the popup shows.
class PromotionPopup : public GameUI {
  public:
    void onShow(const UIArgs& args) override;

  protected:
    // Binds layout and its content panel; a click on closeName closes the popup.
    WidgetBinder bindPopup(const char* layout, std::string_view closeName);

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    std::optional<Widgets> widgets_;
};

class PromotionBox : public PromotionPopup {
  public:
    static constexpr const char* kLayout = "promotionBox";
    void share();

  protected:
    void build() override;
};

class PromotionHelp : public PromotionPopup {
  public:
    static constexpr const char* kLayout = "promotion_HelpLayer";

  protected:
    void build() override;
};

class PromotionIntegral : public PromotionPopup {
  public:
    static constexpr const char* kLayout = "promotionIntegral";

  protected:
    void build() override;
};
