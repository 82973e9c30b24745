/*
 * Runs the patch hook on construction and registers the class description.
 */
#include "game/gameplay/Background.h"

Background::Background() {
    HOTFIX_CTOR();
}

DEFINE_DESCRIPTION(Background)
