#pragma once

// The goods offer at the end of a mining stage (`UI_KuangshiBuyUI`): the goods with their full and their
// offer price, bought or declined. Either road runs the page's continuation once, which moves the project
// on to its next stage.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/activity/ActivityKuangshiMsg.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>

struct KuangshiOffer {
    std::optional<InvestKey> project;
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
    std::int64_t price = 0;
    std::int64_t priceoff = 0;
};

class ActivityKuangshiBuyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "activity_AKuangshiBuy";

    struct Args {
        KuangshiOffer data;
        std::function<void()> callback;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void buy();
    void decline();
    // The purchase reply reached the open dialog: the continuation runs and the dialog closes.
    void finish();
    const KuangshiOffer& offer() const { return args_.data; }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_KuangshiBuyUI, ActivityKuangshiBuyUI::Args);
