#pragma once
// A one-line text entry: selected by a press, it takes typed text (with the input method's
// composition shown at the caret), Backspace, Delete, arrows, Home and End; Return or a press
// elsewhere ends the edit. Shows the placeholder while empty.
#include <string>

#include "engine/scene/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace engine {

class InputField : public Selectable {
    DESCRIBED(InputField, Selectable)
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;  // characters; 0: no limit
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretBlinkRate = 0.85f;  // blinks a second
    Event onValueChanged;          // argument: the text
    Event onEndEdit;               // argument: the text

    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

    // Takes this frame's typing and shows the text (the engine's animate phase).
    void Step(float dt);
    static void StepAll(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Change(std::u32string next, int caret);
    bool focused_ = false;
    int caret_ = 0;
    float blink_ = 0;
};

}  // namespace engine

DESCRIBE_SHARED(engine::InputField, textComponent, placeholder, text, characterLimit, caretColor, caretBlinkRate,
                onValueChanged, onEndEdit, SetText, SetTextWithoutNotify, isFocused, ActivateInputField,
                DeactivateInputField)
