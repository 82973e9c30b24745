#include "game/rewards/RedBoom.h"

#include "game/webservices/GameLinks.h"

void RedBoom::ClosePanel() {
    GameLinks::ShowPanel(LinkedPanelType::RedBoom, false);
}

DEFINE_DESCRIPTION(RedBoom)
