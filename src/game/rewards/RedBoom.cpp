#include "game/rewards/RedBoom.h"
#include "game/ui/PanelManager.h"

void RedBoom::ClosePanel() {
    PanelManager::Instance->Show(PanelManager::PanelType::RedBoom, false);
}

DEFINE_DESCRIPTION(RedBoom)
