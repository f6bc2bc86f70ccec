/*
 * Keeps one process-wide list of probe window openings: init holds on to the arguments, the first
 * onShow appends them with the window's id, and callers read the list back whole or filtered by
 * id.
 */
#include "game/login/ProbeWindow.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/WindowId.h"

HG_REGISTER_WINDOW(LoginTestProbeUI);

std::vector<LoginTestProbeUI::Opening>& LoginTestProbeUI::openings() {
    // The list outlives the windows and nothing here empties it, so entries pile up until a caller
    // clears it through this reference.
    static std::vector<Opening> list;
    return list;
}

std::vector<LoginTestProbeUI::Opening> LoginTestProbeUI::openingsOf(WindowId id) {
    std::vector<Opening> found;
    for (const Opening& opening : openings()) {
        if (opening.id == id) {
            found.push_back(opening);
        }
    }
    return found;
}

void LoginTestProbeUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = args;
}

void LoginTestProbeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Showing the same window object again adds no second entry.
    if (!recorded_) {
        recorded_ = true;
        openings().push_back(Opening{id(), args_});
    }
}
