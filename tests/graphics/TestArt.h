#pragma once
// Pictures drawn in code for the graphics tests and the demo, put into the asset catalogue under
// Sprite/… names: a ball, a nine-slice button, a white square, a panel and a ring.
#include <string>

namespace testart {

void AddSprites();
// The test scene template's text (from the source tree) and the row it repeats.
std::string ReadFile(const std::string& relativeToSource);
void InstallTemplates();

}  // namespace testart
