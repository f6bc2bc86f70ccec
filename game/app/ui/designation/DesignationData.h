#pragma once

// The titles store: every `title` row with its state on the server, the worn title and its expiry timer,
// the sections of the titles window and the holders of the exclusive titles. It lives for the run; another
// account starts it afresh (MainSceneExit::keepForReconnect).

#include "app/public/DesignationPacket.h"
#include "app/public/TitlePacket.h"
#include "app/public/config/TitleTables.h"
#include "app/ui/designation/Designation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Title states; there is no 4.
namespace TitleState {
enum : int { NotOwned = 1, Ready = 2, InUse = 3, HeldByOther = 5 };
// A title's time left as hh:mm:ss.
inline constexpr std::int64_t kHoursText = 110521;
}  // namespace TitleState

// Title operation codes of `C2S_TitleOperate` and `S2C_TitleOperate`.
namespace TitleOperate {
enum : std::uint32_t { Wear = 1, TakeOff = 2, Gained = 3, Gone = 4, Activate = 5 };
}  // namespace TitleOperate

struct DesignationSection {
    std::string matchName;
    std::int64_t titleType = 0;
    std::string titleImg;
    std::vector<std::shared_ptr<DesignationRow>> rows;
};

// {section, row}, both from 1 in the display order.
struct DesignationIndexPath {
    std::size_t section = 0;
    std::size_t row = 0;
    bool operator==(const DesignationIndexPath&) const = default;
};

class DesignationData {
  public:
    static DesignationData& get();

    // Loads the rows once (the store does it itself on first use too).
    void initData();

    std::optional<DesignationRow> getDataWithDefineid(std::int64_t titleId) const;
    // The live row (null for an unknown id); the windows draw from it.
    DesignationRow* rowOf(std::int64_t titleId);
    std::optional<DesignationRow> getDataWithCommID(std::int64_t itemId) const;

    // 0 when no title is worn.
    std::int64_t getCurTitleID() const { return _curTitleID; }
    bool isCurTitleID(std::int64_t titleId) const { return titleId != 0 && _curTitleID == titleId; }
    // Wears the title (0: none) and arms its one-shot expiry timer.
    void setCurTitleID(std::int64_t titleId);

    const std::vector<DesignationSection*>& getOrderData();
    const std::map<std::int64_t, DesignationSection>& getGroupData();
    const std::vector<std::shared_ptr<DesignationRow>>& getNoActiveData();
    std::optional<DesignationIndexPath> getIndexPathWithTitleID(std::int64_t titleId);
    // (section index, title id); (1, nothing) when no title is granted by that item.
    std::pair<std::size_t, std::optional<std::int64_t>> getSectionByComid(std::int64_t itemId);
    std::optional<pkt::ExclusiveTitle> getExclusiveData(std::int64_t titleId) const;
    const std::vector<pkt::ExclusiveTitle>& exclusiveTitleList() const { return _exclusiveTitleList; }

    bool isCanActiveWithTitleID(std::int64_t titleId);
    void setTitleStateWithTitleID(std::int64_t titleId, int state);
    // Recomputes the state from the use period and the bag, stores and returns it; nothing for an
    // unknown id.
    std::optional<int> parseTitleState(std::int64_t titleId);

    // Message handlers.
    void parseS2C_GetTitleData(const pkt::S2C_GetTitleData& msg);
    void parseS2C_TitleOperate(const pkt::S2C_TitleOperate& msg);
    void insertExclusiveDatas(const std::vector<pkt::ExclusiveTitle>& list);

    // Lit while function 44 is open and a title waits for activation.
    void showRedPoint();

    // The worn title's bonus (nothing when none is worn), for the lineup.
    std::optional<gamedata::AttrMap> wornTitleAttr();
    // The worn title's use period ended: state 1, nothing worn, the lineup and the main city redrawn.
    void expireTitle(std::int64_t titleId);
    // Handle of the running expiry timer, 0 when none.
    int expiryTimer() const { return _timer; }

    // Back to nothing loaded, nothing worn (the expiry timer killed).
    void reset();

  private:
    DesignationData() = default;
    void ensureLoaded();
    void reOrderData();
    void rebuildNoActive();
    void removeNoActive(std::int64_t titleId);

    std::map<std::int64_t, std::shared_ptr<DesignationRow>> _srcData;
    std::vector<std::shared_ptr<DesignationRow>> _data;
    std::map<std::int64_t, std::shared_ptr<DesignationRow>> _commidKeyData;
    std::map<std::int64_t, DesignationSection> _groupData;
    std::vector<DesignationSection*> _orderData;
    std::vector<std::shared_ptr<DesignationRow>> _noActiveData;
    std::int64_t _curTitleID = 0;
    int _timer = 0;
    std::vector<pkt::ExclusiveTitle> _exclusiveTitleList;
    bool _init = false;
};

// "永久" at 997 days or more, else the days (text 110522) from a day up, else hours, minutes and seconds
// (text 110521); `counting` tells whether the row counts down (under a day).
struct TitleTimeText {
    std::string text;
    bool counting = false;
};
TitleTimeText titleTimeText(std::int64_t secondsLeft);
