#pragma once
// Shows a cocktail picture drawn at random each time its object is shown.
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Image.h"

class RandomCocktail : public engine::Component {
    DESCRIBED(RandomCocktail, engine::Component)
public:
    std::vector<engine::Ref<engine::Sprite>> listCocktail;
    engine::Ref<engine::Image> myImage;

protected:
    void OnEnable() override;
};

DESCRIBE_SHARED(RandomCocktail, listCocktail, myImage)
