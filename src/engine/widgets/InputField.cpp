/*
 * Edits a string as code points and shows it through a Text component. StepAll visits the enabled
 * fields; Step applies the frame's typing and keys to a decoded copy, and Change limits, stores
 * and shows the result before it reports a difference. The caret counts code points, not bytes, so
 * text is decoded before any index is used.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/EventSystem.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/Input.h"

namespace engine {
namespace {
// Holds plain pointers, so OnDisable must take out what OnEnable put in.
std::vector<InputField*>& Live() {
    static std::vector<InputField*> v;
    return v;
}
}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    Live().push_back(this);
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // A field switched off during an edit still reports its end through onEndEdit.
    if (focused_) DeactivateInputField();
}

void InputField::SetText(const std::string& t) {
    std::u32string chars = DecodeUtf8(t);
    Change(chars, int(chars.size()));
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    std::u32string chars = DecodeUtf8(t);
    if (characterLimit > 0 && int(chars.size()) > characterLimit) chars.resize(size_t(characterLimit));
    text = EncodeUtf8(chars);
    caret_ = int(chars.size());
    Show();
}

void InputField::Change(std::u32string next, int caret) {
    // Cut before the caret is clamped: with a limit of 5, eight characters and a caret of 8 end as
    // five and 5.
    if (characterLimit > 0 && int(next.size()) > characterLimit) next.resize(size_t(characterLimit));
    caret_ = std::clamp(caret, 0, int(next.size()));
    std::string utf8 = EncodeUtf8(next);
    bool changed = utf8 != text;
    text = std::move(utf8);
    Show();
    // Comes last, so a handler finds the new text already stored and shown. Setting an equal text
    // raises no event.
    if (changed) onValueChanged.Invoke(reflect::Value(text));
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = int(DecodeUtf8(text).size());
    blink_ = 0;
    if (RectTransform* rt = gameObject().rectTransform()) Input::SetTextInputArea(UiWalk::ScreenRect(*rt));
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends the edit again returns at once and
    // onEndEdit is not raised twice.
    focused_ = false;
    Show();
    onEndEdit.Invoke(reflect::Value(text));
}

void InputField::Show() {
    Text* t = textComponent.Get();
    std::u32string chars = DecodeUtf8(text);
    std::u32string composing = focused_ ? DecodeUtf8(Input::compositionString()) : std::u32string();
    std::u32string shown = chars;
    // The composition goes into the displayed copy alone; `text` stays as it was.
    shown.insert(size_t(std::clamp(caret_, 0, int(chars.size()))), composing);
    if (t) {
        // Typed text is shown as it stands, tags and all.
        t->richText = false;
        t->text = EncodeUtf8(shown);
        // At 0.85 blinks a second a cycle lasts about 1.18 seconds, the first half with the caret
        // on. Setting blink_ to 0 therefore shows it at once.
        bool on = focused_ && (caretBlinkRate <= 0 || std::fmod(blink_ * caretBlinkRate, 1.0f) < 0.5f);
        t->SetCaret(focused_ ? caret_ + int(composing.size()) : -1, on, caretColor);
    }
    if (Graphic* p = placeholder.Get()) p->SetAlphaFade(shown.empty() ? 1.0f : 0.0f);
}

void InputField::Step(float dt) {
    if (focused_ && EventSystem::currentSelectedGameObject() != &gameObject()) {
        DeactivateInputField();
        return;
    }
    if (!focused_) return;
    blink_ += dt;
    std::u32string chars = DecodeUtf8(text);
    int caret = std::clamp(caret_, 0, int(chars.size()));
    std::u32string typed = DecodeUtf8(Input::inputString());
    typed.erase(std::remove_if(typed.begin(), typed.end(), [](char32_t c) { return c < 0x20; }), typed.end());
    if (!typed.empty()) {
        if (characterLimit > 0) {
            // Typing is cut here because Change would cut the end of the text instead. With a
            // limit of 5, "xy" typed before "abcd" gives "xabcd", not "xyabc".
            int room = std::max(0, characterLimit - int(chars.size()));
            if (int(typed.size()) > room) typed.resize(size_t(room));
        }
        chars.insert(size_t(caret), typed);
        caret += int(typed.size());
        blink_ = 0;
    }
    if (Input::GetKeyDown(Key::Backspace) && caret > 0) {
        chars.erase(size_t(caret - 1), 1);
        --caret;
        blink_ = 0;
    }
    if (Input::GetKeyDown(Key::Delete) && caret < int(chars.size())) chars.erase(size_t(caret), 1);
    if (Input::GetKeyDown(Key::Left)) caret = std::max(0, caret - 1);
    if (Input::GetKeyDown(Key::Right)) caret = std::min(int(chars.size()), caret + 1);
    if (Input::GetKeyDown(Key::Home)) caret = 0;
    if (Input::GetKeyDown(Key::End)) caret = int(chars.size());
    // Runs without any input too, since the blinking caret and the composition need showing again.
    Change(std::move(chars), caret);
    if (Input::GetKeyDown(Key::Return)) {
        // Ending with Return leaves the selection too, as a press elsewhere would.
        EventSystem::SetSelectedGameObject(nullptr);
        DeactivateInputField();
    }
}

void InputField::StepAll(float dt) {
    static std::vector<Ref<InputField>> batch;
    // Handlers may enable or disable fields, which changes Live(), so the loop runs over its own
    // references.
    batch.assign(Live().begin(), Live().end());
    for (auto& f : batch)
        if (f && f->IsActiveAndEnabled()) Guarded("input field", f.Get(), [&] { f->Step(dt); });
    batch.clear();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::InputField)
