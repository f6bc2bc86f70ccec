#include "support/RegisteredWindows.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UiTable.h"

namespace registeredwindows {

void withCleanClient(const std::function<void(TestClient&)>& fn) {
    {
        TestClient client;
        fn(client);
    }
    PlayerData::get().reset();
}

std::map<std::string, std::vector<eUI>> sampleRows() {
    std::map<std::string, std::vector<eUI>> rows;
    withCleanClient([&](TestClient&) {
        for (const eUIName& entry : kEUINames) {
            if (const UiRow* row = UiTable::row(entry.id)) {
                rows[row->ClassName].push_back(entry.id);
            }
        }
    });
    return rows;
}

}  // namespace registeredwindows
