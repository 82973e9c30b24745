#pragma once
// An empty row type for the recycled list view, with the item record it would show.
#include "engine/scene/Component.h"
#include "game/core/IItemBase.h"

struct Item {
    DESCRIBED(Item)
    int id = 0;
    int num = 0;
};

class BagItem : public engine::Component, public IItemBase<Item> {
    DESCRIBED(BagItem, engine::Component)
public:
    void InitInfo(Item info) override;
};

DESCRIBE_SHARED(Item, id, num)
DESCRIBE_SHARED(BagItem, InitInfo)
