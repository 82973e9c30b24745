#include "game/rewards/BagItem.h"

void BagItem::InitInfo(Item) {}
