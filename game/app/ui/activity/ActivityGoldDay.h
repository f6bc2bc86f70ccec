// stand-in: activity centre
#pragma once

// Stand-in for the gold-week page's state (the activity centre feature will own it): the two fields its
// list reply sets and the main city screen reads when it is created.
struct ActivityGoldDay {
    bool openFlag = false;
    bool showRedPoint = false;

    static ActivityGoldDay& get();
    void reset() { *this = ActivityGoldDay(); }
};
