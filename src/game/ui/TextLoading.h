#pragma once
// Animates a "Loading" text with one to three dots and hides its box 2 s after it is shown.
#include "engine/widgets/Text.h"

class TextLoading : public engine::Component {
    DESCRIBED(TextLoading, engine::Component)
public:
    static constexpr float kDotSeconds = 1.0f;
    static constexpr float kBoxSeconds = 2.0f;

    engine::Ref<engine::SceneObject> containBox;
    engine::Ref<engine::Text> myText;
    int count = 0;

    void UpdateText();
    void ShowAd();

protected:
    void OnEnable() override;
    void OnStart() override;
};

DESCRIBE_SHARED(TextLoading, containBox, myText, count, UpdateText, ShowAd)
