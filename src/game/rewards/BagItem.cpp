/*
 * Gives the row type an InitInfo that ignores its record, so a row shows nothing.
 */
#include "game/rewards/BagItem.h"

void BagItem::InitInfo(Item) {}

DEFINE_DESCRIPTION(Item)
DEFINE_DESCRIPTION(BagItem)
