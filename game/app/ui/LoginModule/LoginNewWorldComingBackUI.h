#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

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

// Fills a reward list from its template (icon, quality background and frame, the count in short form).
void fillRewardList(engine::ui::ListView* list, engine::Node* cellTemplate,
                    const std::vector<MigrationReward>& rewards, bool tapForInfo);

// The coming-back window (`UI_LOGINNEWWORLDCOMINGBACKUI`): the player enters the two codes of the old client
// and the client asks the login server to bind the old characters to the account in use.
class LoginNewWorldComingBackUI : public GameUI {
  public:
    static constexpr double kWaitingSeconds = 20;

    void build() override;
    void onVerify();
    void hideWaitingPanel();
    bool waiting() const;

  private:
    engine::ui::EditBox* code1_ = nullptr;
    engine::ui::EditBox* code2_ = nullptr;
    engine::Node* waitingPanel_ = nullptr;
};

// The summoning window (`UI_LOGINNEWWORLDSUMMONINGUI`), opened in a running game by the code-and-key
// message: the two codes, the rewards of moving and the links to the new client. It has no close control.
class LoginNewWorldSummoningUI : public GameUI {
  public:
    void init(const UIArgs& args) override;
    void build() override;

    // Android the first entry of `http`, jailbroken iOS the second, other iOS the third, else "unknow".
    static std::string downloadAddress(const pkt::SC_SendCodeAndKey& msg);
    const std::string& download() const { return download_; }

  private:
    pkt::SC_SendCodeAndKey message_;
    std::string download_;
};
