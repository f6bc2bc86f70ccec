#pragma once

// The newcomer gift page (`ActivityNovice`, "新手礼包") and its bind dialog (`NoviceBox`): a player below
// level 30 binds a referrer's id, confirms the referrer's server and name, and claims row 0 of `tgenc`. The
// page is switched off as shipped; `setNoviceSwitchedOn` turns its registration on.

#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

void regActivityNovice();
void setNoviceSwitchedOn(bool on);

class ActivityNovice : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityNovice";

    void build();
    void setButtonState();
    void changeUiState() { setButtonState(); }
    void openBind();
    void getReward();
    engine::ui::Button* bindButton() const { return widgets_->bind; }
    engine::ui::Button* claimButton() const { return widgets_->claim; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Button> bind;
        WidgetRef<engine::ui::Button> claim;
    };

    std::optional<Widgets> widgets_;
};

namespace ActivityNovicePage {
ActivityNovice* instance();
}  // namespace ActivityNovicePage

enum class NoviceBoxType { EDITBOX = 1, SURE = 2 };

class NoviceBox : public GameUI {
  public:
    static constexpr const char* kLayout = "NoviceBox";

    void onShow(const UIArgs& args) override;
    void turn(const std::optional<pkt::SC_TGTryBind>& reply);
    void ok();
    std::optional<NoviceBoxType> kind() const { return kind_; }
    const std::string& referrerId() const { return id_; }
    engine::ui::EditBox* idBox() const { return widgets_->box; }
    // The confirmation question as markup; the names in it are escaped.
    static std::string question(const pkt::SC_TGTryBind& reply);

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> input;
        WidgetRef<engine::Node> sure;
        WidgetRef<engine::Node> questionPanel;
        WidgetRef<engine::ui::Text> label;
        WidgetRef<engine::ui::EditBox> box;
    };

    std::optional<NoviceBoxType> kind_;
    std::string id_;
    std::optional<Widgets> widgets_;
};
