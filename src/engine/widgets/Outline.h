#pragma once
// An outline round its object's graphic (text mostly): four recoloured copies moved diagonally by
// the effect distance, drawn under it.
#include "engine/widgets/Shadow.h"

namespace engine {

class Outline : public Shadow {
    DESCRIBED(Outline, Shadow)
};

}  // namespace engine

DESCRIBE(engine::Outline)
