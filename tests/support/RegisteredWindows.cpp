/*
 * Runs callbacks on a short-lived client and, through one, groups the registered window ids by
 * class.
 */
#include "support/RegisteredWindows.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowId.h"

namespace registeredwindows {

void withCleanClient(const std::function<void(TestClient&)>& fn) {
    {
        TestClient client;
        fn(client);
    }
    PlayerData::get().reset();
}

std::map<std::string, std::vector<WindowId>> sampleRows() {
    std::map<std::string, std::vector<WindowId>> rows;
    withCleanClient([&](TestClient&) {
        for (const WindowName& entry : WindowIds::gathered()) {
            // Ids without a registry row are left out. The map holds copies of names and ids, so
            // it outlives the client.
            if (const UiRow* row = UiTable::row(entry.id)) {
                rows[row->ClassName].push_back(entry.id);
            }
        }
    });
    return rows;
}

}  // namespace registeredwindows
