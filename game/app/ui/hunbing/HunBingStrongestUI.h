#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/hunbing/HunBingEvents.h"

#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

// `UI_HunBingStrongestUI`: pages through the strongest soul weapons with their owners, one page per entry of
// each HUNBING_STRONGEST_UPDATE. Made, it asks the server for the list (`CS_SoulWpRequestRank`) and stays
// empty until the answer comes; the development window's rank button opens it.
class HunBingStrongestUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_zuiqianghunbing";

    // The header name of an entry: name, "+" and plus-number, and the title tag when it has one.
    static std::string headerName(const HunBingStrongestEntry& entry);

    void init(const UIArgs& args) override;
    std::size_t pageCount() const { return entries_.size(); }
    bool leftShown() const;
    bool rightShown() const;
    void turn(int by);

  private:
    void build() override;
    void onList(const evt::HUNBING_STRONGEST_UPDATE& list);
    void drawHeader();

    std::vector<HunBingStrongestEntry> entries_;
    std::optional<long> headerOf_;
    struct Widgets {
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::Node> pageTemplate;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> left;
        WidgetRef<engine::Node> right;
    };
    std::optional<Widgets> widgets_;
};
