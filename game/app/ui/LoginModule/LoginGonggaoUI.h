#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/platform/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

// The announcement window (`UI_LoginGongGao`): the operator's announcement page. In the login scene it is
// the gate of the road: showing the page starts the staged module loader, closing it sends EVT.LOGINSDK.
class LoginGonggaoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "login_GonggaoLayer.csb";

    void onShow(const UIArgs& args) override;

    // The page address: the announcement host, the fixed path and the creation time.
    static std::string pageAddress(std::int64_t now);
    // The close button: a copy of `Button_ok` placed on the running scene at the same screen position.
    engine::ui::Button* closeButton() const { return closeButton_.get(); }
    bool pageShown() const { return pageShown_; }
    // The built-in page, shown until (or instead of) the announcement page.
    static constexpr const char* kBuiltInPage = "欢迎来到Vashtoria ";
    // Where no web view shows the page, its text: tags dropped, a line for each heading, paragraph or break.
    static std::string pageText(const std::string& html);
    std::string shownText() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Button> ok;
        WidgetRef<engine::ui::Text> page;
    };

    void build() override;
    void teardown() override;
    void onPageShown();
    void onClose();

    std::optional<Widgets> widgets_;
    engine::ui::Button::Ptr closeButton_;
    std::string address_;
    bool pageShown_ = false;
    std::optional<engine::HttpClient::RequestId> pageRequest_;
};

// The opening video (`UI_OpeningVideo`): the opening film for a player without a character, then the
// create-role window. It cannot be paused; the skip button ends it.
class OpeningVideo : public GameUI {
  public:
    static constexpr const char* kFilm = "cg/cg.mp4";
    static constexpr const char* kLayout = "common_videoplayer.csb";

    void onShow(const UIArgs& args) override;

    void onSkip();
    void onFilmEnded();
    bool playing() const { return playing_; }

  private:
    void build() override;
    void teardown() override;
    void finish();

    bool playing_ = false;
    bool finished_ = false;
};
