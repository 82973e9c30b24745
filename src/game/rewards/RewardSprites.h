#pragma once
// Pictures that the reward panels set from code: sprites of the "Sprite" sheet, by name.
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Ref.h"

namespace reward_sprites {

// Sprite `name` of the "Sprite" sheet as the game loaded it; where no sheet is loaded (a panel
// placed on its own), the catalogue's "Sprite/<name>". None when neither has it.
engine::Ref<engine::Sprite> Sheet(const std::string& name);

}  // namespace reward_sprites
