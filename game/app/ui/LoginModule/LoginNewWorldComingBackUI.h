#pragma once

#include "app/public/LoginPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

#include <optional>
#include <string>
#include <vector>

// A reward as the migration windows show it.
struct MigrationReward {
    std::int64_t type = 0;
    std::int64_t defineid = 0;
    std::int64_t count = 0;
};

// Row 1 of the `loginNewWorld` table: the rewards of moving and the summoning window's heading. A missing
// table or row is logged and reads as empty.
struct LoginNewWorldRow {
    std::vector<MigrationReward> awards;
    std::string title;
};
LoginNewWorldRow loginNewWorldRow();

// Fills a reward list of the window from its template (icon, quality background and frame, the count in
// short form).
void fillRewardList(GameUI& window, engine::ui::ListView& list, const engine::Node& cellTemplate,
                    const std::vector<MigrationReward>& rewards, bool tapForInfo);

// The coming-back window (`UI_LOGINNEWWORLDCOMINGBACKUI`): the player enters the two codes of the old client
// and the client asks the login server to bind the old characters to the account in use.
class LoginNewWorldComingBackUI : public GameUI {
  public:
    static constexpr const char* kLayout = "login_newWorldComingBack.csb";
    static constexpr double kWaitingSeconds = 20;

    void onVerify();
    void hideWaitingPanel();
    bool waiting() const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> code1;
        WidgetRef<engine::ui::EditBox> code2;
        WidgetRef<engine::Node> waitingPanel;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};

// The summoning window (`UI_LOGINNEWWORLDSUMMONINGUI`), opened in a running game by the code-and-key
// message: the two codes, the rewards of moving and the links to the new client. It has no close control.
class LoginNewWorldSummoningUI : public GameUI {
  public:
    static constexpr const char* kLayout = "login_newWorldSummoning.csb";

    struct Args {
        pkt::SC_SendCodeAndKey message{};
    };

    void init(const UIArgs& args) override;

    // Android the first entry of `http`, jailbroken iOS the second, other iOS the third, else "unknow"
    // (sic: the established text).
    static std::string downloadAddress(const pkt::SC_SendCodeAndKey& msg);
    const std::string& download() const { return download_; }

  private:
    void build() override;

    pkt::SC_SendCodeAndKey message_;
    std::string download_;
};
