#pragma once
// Lays its children out in a column, top to bottom.
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    DESCRIBED(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

protected:
    bool IsVertical() const override { return true; }
};

}  // namespace engine

DESCRIBE(engine::VerticalLayoutGroup)
