#pragma once

// The red point of the mode hub's start-bar tab (red-point key `UI_WanFaUI`), lit while one of six modes has
// something waiting and its function is open. Modules whose state feeds it call it after each change; its
// checks post and withdraw their quick entries as they run.
void WanFaRedPontProcess();
