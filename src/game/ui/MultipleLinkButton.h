#pragma once
// A text that underlines each of its lines, following changes of the text, and dims the underlines
// while it is pressed.
#include <functional>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Text.h"
#include "game/ui/UnderlineProperty.h"

class MultipleLinkButton : public engine::Component, public engine::PointerHandler {
    DESCRIBED(MultipleLinkButton, engine::Component)
public:
    // The underlines' alpha while pressed, as a share of their own.
    static constexpr float kPressedAlpha = 0.7f;
    // The underline is a tenth of the font size high, at least one pixel.
    static constexpr int kHeightDivisor = 10;

    engine::Ref<engine::Text> _text;
    int _curCharacterCount = 0;
    std::vector<engine::Ref<engine::Image>> _lines;
    std::function<void()> _clickEvent;
    bool _isInitUnderline = false;

    const std::function<void()>& ClickEvent() const { return _clickEvent; }
    void ClickEvent(std::function<void()> act) { _clickEvent = std::move(act); }

    void OnUpdate() override;
    uint32_t PointerEvents() const override { return Down | Up; }
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

    // The underline records of the text's current layout, one per line.
    std::vector<UnderlineProperty> GetUnderlinePropertys();
    void CreateUnderLines();

protected:
    void OnStart() override;

private:
    void ScaleAlpha(float factor);
    // Each underline's alpha as a number, so that pressing and releasing returns it exactly.
    std::vector<float> alphas_;
};

DESCRIBE_SHARED(MultipleLinkButton, _text, _curCharacterCount, _lines, _isInitUnderline, OnUpdate, CreateUnderLines)
