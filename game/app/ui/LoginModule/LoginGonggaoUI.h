#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/Button.h"

#include <string>

// The announcement window (`UI_LoginGongGao`): the operator's announcement page. In the login scene it is
// the gate of the road: showing the page starts the staged module loader, closing it sends EVT.LOGINSDK.
class LoginGonggaoUI : public GameUI {
  public:
    void build() override;
    void onShow(const UIArgs& args) override;
    void teardown() override;

    // The page address: the announcement host, the fixed path and the creation time.
    static std::string pageAddress(std::int64_t now);
    // The close button: a copy of `Button_ok` placed on the running scene at the same screen position.
    engine::ui::Button* closeButton() const { return closeButton_.get(); }
    bool pageShown() const { return pageShown_; }

  private:
    void onPageShown();
    void onClose();

    engine::Node* panel_ = nullptr;
    engine::ui::Button* ok_ = nullptr;
    engine::ui::Button::Ptr closeButton_;
    std::string address_;
    bool pageShown_ = false;
};

// The opening video (`UI_OpeningVideo`): the opening film for a player without a character, then the
// create-role window. It cannot be paused; the skip button ends it.
class OpeningVideo : public GameUI {
  public:
    static constexpr const char* kFilm = "cg/cg.mp4";

    void build() override;
    void onShow(const UIArgs& args) override;
    void teardown() override;

    void onSkip();
    void onFilmEnded();
    bool playing() const { return playing_; }

  private:
    void finish();

    bool playing_ = false;
    bool finished_ = false;
};
