/*
 * Registers the fixture's RecordingUI window class from a single source file.
 */
#include "InfoWinFixture.h"

using infowin::RecordingUI;
HG_REGISTER_WINDOW(RecordingUI);
