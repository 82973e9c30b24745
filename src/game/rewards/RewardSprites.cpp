/*
 * Chooses the source by the application's count of loaded "Sprite" pictures: once that is above 0,
 * the catalogue is not asked, even for a name the sheet lacks.
 */
#include "game/rewards/RewardSprites.h"

#include "engine/graphics/AssetCatalog.h"
#include "game/core/GameApplication.h"

namespace reward_sprites {

engine::Ref<engine::Sprite> Sheet(const std::string& name) {
    if (GameApplication::Instance && GameApplication::Instance->GetSpriteCount("Sprite") > 0)
        return GameApplication::Instance->GetMulSprites("Sprite." + name);
    return engine::Ref<engine::Sprite>(engine::AssetCatalog::Find<engine::Sprite>("Sprite/" + name));
}

}  // namespace reward_sprites
