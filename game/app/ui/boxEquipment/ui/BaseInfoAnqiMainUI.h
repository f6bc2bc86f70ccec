#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `BaseInfoAnqiMainUI`: a hidden-weapon piece (page 1: count, description, sources) and the weapon it makes
// (page 2: figure, base attributes, the two skills active at stage 0). Filled once when added; a later show
// only reloads the sources.
class BaseInfoAnqiMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_anqiMain";
    static constexpr std::int64_t kTextNoSource = 112011;
    static constexpr int kPiecePage = 1;
    static constexpr int kWeaponPage = 2;

    struct Args {
        // The piece (a commodity whose `pos` is "aq"); the weapon shown is the one it composes into.
        std::int64_t piece = 0;
        int page = kPiecePage;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t piece() const { return args_.piece; }
    std::int64_t target() const { return target_; }
    int page() const { return page_; }
    int firstPage() const { return args_.page; }
    const TransitionManager::GetWayList& sources() const { return sources_; }
    const std::vector<std::string>& skillLines() const { return skillLines_; }
    engine::ui::PageView* pageView() const { return w_->pages; }
    bool isMarkLit(int page) const;
    void turnTo(int page);
    // Touching a source row: an open one jumps there, a closed one does nothing.
    void touchSource(std::size_t index);
    void pressGet();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::PageView> pages;
        std::array<WidgetRef<engine::Node>, 2> marksNormal;
        std::array<WidgetRef<engine::Node>, 2> marksLit;
        WidgetRef<engine::ui::ListView> sources;
        WidgetRef<engine::Node> emptyHint;
        WidgetRef<engine::Node> hint;
    };

    void build() override;
    void fillPiecePage(WidgetBinder& binder);
    void fillWeaponPage(WidgetBinder& binder);
    void reloadSources();
    void markPage(int page);

    Args args_;
    std::int64_t target_ = 0;
    int page_ = kPiecePage;
    TransitionManager::GetWayList sources_;
    std::vector<std::string> skillLines_;
    std::optional<Widgets> w_;
    engine::Node::Ptr sourceModel_;
};

HG_WINDOW_ARGS(BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args);
