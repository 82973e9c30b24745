/*
 * Closing goes through the panel manager and does nothing while none is available.
 */
#include "game/rewards/RedBoom.h"

#include "game/core/Placed.h"
#include "game/ui/PanelManager.h"

void RedBoom::ClosePanel() {
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::RedBoom, false);
}

DEFINE_DESCRIPTION(RedBoom)
