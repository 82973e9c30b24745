#pragma once
// Lays its children out in a row, left to right.
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    DESCRIBED(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

protected:
    bool IsVertical() const override { return false; }
};

}  // namespace engine

DESCRIBE(engine::HorizontalLayoutGroup)
