/*
 * Runs two timers from each enabling: one repeats to change the dots, the other fires once to hide
 * the box.
 */
#include "game/ui/TextLoading.h"

#include <string>

#include "engine/time/Timers.h"

void TextLoading::OnEnable() {
    count = 0;
    // Cancelled first, so enabling again does not stack timers. The strings must match the method
    // names.
    engine::Timers::CancelInvoke(this, "UpdateText");
    engine::Timers::CancelInvoke(this, "ShowAd");
    engine::Timers::InvokeRepeating(this, "UpdateText", kDotSeconds, kDotSeconds);
    engine::Timers::Invoke(this, "ShowAd", kBoxSeconds);
}

void TextLoading::OnStart() {
    myText = gameObject().GetComponent<engine::Text>();
}

void TextLoading::UpdateText() {
    // From 0 the first tick gives 1, so two dots; then three, then one.
    count = (count + 1) % 3;
    if (myText) myText->text = "Loading" + std::string(static_cast<size_t>(count + 1), '.');
}

void TextLoading::ShowAd() {
    if (containBox) containBox->SetActive(false);
}

DEFINE_DESCRIPTION(TextLoading)
