#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/dropinfo/DropinfoView.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>

// The item-source window `UI_DropinfoAcquire` (definition id, item kind, reward type): the item with the
// count the player holds and one row per source, each leading to its feature. Either the kind or the reward
// type may be missing, not both; a currency comes with no id and its reward type. The rows are built when the
// window is created and kept while it is open.
class DropinfoAcquireUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dropinfo_AcquireLayer.csb";

    struct Args {
        std::int64_t defineid = 0;
        // One of the two names the kind; both 0 is the caller's error.
        std::int64_t showType = 0;
        std::int64_t rewardType = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t defineid() const { return defineid_; }
    std::int64_t showType() const { return showType_; }
    std::int64_t rewardType() const { return rewardType_; }
    const TransitionManager::GetWayList& sources() const { return sources_; }

  private:
    void build() override;
    void drawHeader();
    void bindRows(WidgetBinder& binder);
    void follow(std::vector<std::int64_t> args);
    void closeAnimated(std::function<void()> then = {});
    void startSweep();

    // As given; the currency's standing commodity and its kind are derived from the reward type.
    std::int64_t givenId_ = 0;
    std::int64_t defineid_ = 0;
    std::int64_t showType_ = 0;
    std::int64_t rewardType_ = 0;
    GlobalFun::ShowInfo info_;
    double held_ = 0;
    TransitionManager::GetWayList sources_;

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> haveLabel;
        WidgetRef<engine::Node> emptyHint;
        WidgetRef<engine::Node> rowTemplate;
        DropinfoView::ItemHead head;
    };
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<DropinfoView::SourceRow>> rows_;
};

HG_WINDOW_ARGS(UI_DropinfoAcquire, DropinfoAcquireUI::Args);
