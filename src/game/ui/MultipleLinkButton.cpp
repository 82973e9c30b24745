/*
 * Draws the underlines of a text as child images. OnUpdate watches the text's cached layout and
 * calls CreateUnderLines, which removes the old children and builds new ones from the records of
 * GetUnderlinePropertys. _lines and alphas_ are filled together and share an index, which
 * ScaleAlpha relies on when a press or release rewrites the pixels. OnStart has to find the text
 * first; without one, no underlines are made.
 */
#include "game/ui/MultipleLinkButton.h"

#include <cmath>
#include <string>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"

namespace {

// The pivot of an underline for each text alignment (upper, middle, lower rows of left, centre,
// right).
engine::Vec2 PivotOf(int alignment) {
    // The column sets x and the row sets y, with 1 at the top. The pivot is the point of the
    // underline that its position names, so a right-aligned underline extends leftwards from
    // there.
    switch (alignment) {
        case engine::Text::UpperLeft:
            return {0, 1};
        case engine::Text::UpperCenter:
            return {0.5f, 1};
        case engine::Text::UpperRight:
            return {1, 1};
        case engine::Text::MiddleLeft:
            return {0, 0.5f};
        case engine::Text::MiddleCenter:
            return {0.5f, 0.5f};
        case engine::Text::MiddleRight:
            return {1, 0.5f};
        case engine::Text::LowerLeft:
            return {0, 0};
        case engine::Text::LowerCenter:
            return {0.5f, 0};
        case engine::Text::LowerRight:
            return {1, 0};
        // An unknown alignment gets the lower-left pivot. Centred and RightHand are both false for
        // it, so its x is that of left-aligned text.
        default:
            return {0, 0};
    }
}

bool Centred(int alignment) {
    return alignment == engine::Text::UpperCenter || alignment == engine::Text::MiddleCenter ||
           alignment == engine::Text::LowerCenter;
}

bool RightHand(int alignment) {
    return alignment == engine::Text::UpperRight || alignment == engine::Text::MiddleRight ||
           alignment == engine::Text::LowerRight;
}

}  // namespace

void MultipleLinkButton::OnStart() {
    _text = gameObject().GetComponent<engine::Text>();
}

void MultipleLinkButton::OnUpdate() {
    if (!_text) return;
    const engine::TextLayout& layout = _text->cachedLayout();
    int count = static_cast<int>(layout.chars.size());
    // The first build waits until the layout has a line. After that, a different character count
    // is what triggers a rebuild.
    if (!layout.lines.empty() && !_isInitUnderline) {
        _isInitUnderline = true;
        _curCharacterCount = count;
        CreateUnderLines();
    }
    if (_isInitUnderline && count != _curCharacterCount) {
        _curCharacterCount = count;
        CreateUnderLines();
    }
}

std::vector<UnderlineProperty> MultipleLinkButton::GetUnderlinePropertys() {
    std::vector<UnderlineProperty> out;
    if (!_text) return out;
    const engine::TextLayout& layout = _text->cachedLayout();
    const auto& chars = layout.chars;
    // Integer division: a font size of 24 gives 2, while 9 gives 0 and is raised to 1.
    int height = _text->fontSize / kHeightDivisor;
    if (height == 0) height = 1;
    for (const auto& line : layout.lines) {
        // A line that starts outside the characters gets no record, which keeps the indexing below
        // in range. There can thus be fewer records than lines.
        if (line.startChar < 0 || line.startChar >= static_cast<int>(chars.size())) continue;
        const auto& first = chars[static_cast<size_t>(line.startChar)];
        // The last character of the line: the first one whose follower stands further left.
        int last = static_cast<int>(chars.size()) - 1;
        // With cursors at 0, 12, 24, 0, 12 the first line ends at index 2, because index 3 stands
        // further left, and its width is 24. The last line meets no such drop and runs to the
        // final character.
        for (int i = line.startChar; i + 1 < static_cast<int>(chars.size()); ++i)
            if (chars[static_cast<size_t>(i) + 1].cursor.x < chars[static_cast<size_t>(i)].cursor.x) {
                last = i;
                break;
            }
        UnderlineProperty p;
        p._color = _text->color;
        p._height = static_cast<float>(height);
        p._width = chars[static_cast<size_t>(last)].cursor.x - first.cursor.x;
        // The layout's pen stands on the baseline; the line's top is the cursor the underline
        // hangs from, one line height below.
        p._position = engine::Vec3(first.cursor.x, line.top - line.height, 0);
        p._privot = PivotOf(_text->alignment);
        out.push_back(p);
    }
    return out;
}

void MultipleLinkButton::CreateUnderLines() {
    if (!_text) return;
    // All children of this object go, so nothing else may be parented here. The loop walks a copy
    // because destroying may change the list of children.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().Children()))
        engine::Scene::Current().Destroy(&child->gameObject());
    // The textures were handed to the catalog by Adopt, so each rebuild has to give up the old
    // ones. This must come before the clear, as _lines is the way to reach them.
    for (auto& line : _lines)
        if (line && line->sprite && line->sprite->texture) engine::AssetCatalog::Forget(line->sprite->texture.Get());
    _lines.clear();
    alphas_.clear();
    std::vector<UnderlineProperty> records = GetUnderlinePropertys();
    engine::RectTransform* own = gameObject().rectTransform();
    for (size_t i = 0; i < records.size(); ++i) {
        const UnderlineProperty& p = records[i];
        engine::SceneObject& obj = engine::SceneObject::Create("underline" + std::to_string(i), true);
        obj.transform().SetParent(&transform(), false);
        engine::Image& image = obj.AddComponent<engine::Image>();
        _lines.emplace_back(&image);
        alphas_.push_back(p._color.a);
        engine::RectTransform* rect = obj.rectTransform();
        rect->pivot = p._privot;
        int w = static_cast<int>(p._width);
        int h = static_cast<int>(p._height);
        // A texture side is at least 1 pixel. A width of 0 therefore still yields a texture, and
        // the rectangle is narrowed to 0 afterwards. Fractions are cut: 57.8 becomes 57.
        auto texture = std::make_unique<engine::Texture>(std::max(w, 1), std::max(h, 1), p._color);
        engine::Texture& owned = engine::AssetCatalog::Adopt(std::move(texture));
        image.sprite = &engine::Sprite::Create(
            owned, engine::Rect{0, 0, static_cast<float>(owned.width()), static_cast<float>(owned.height())}, {0, 0});
        image.SetNativeSize();
        if (w <= 0) rect->sizeDelta.x = 0;
        // Placed from the text's own pivot, as the layout's positions are.
        if (own) rect->anchorMin = rect->anchorMax = own->pivot;
        // x has to match the pivot's column. For a line starting at -120 with width 50, left
        // alignment gives -120 and right alignment gives -70, the line's right end; a centred line
        // sits at 0.
        float x =
            Centred(_text->alignment) ? 0 : (RightHand(_text->alignment) ? p._position.x + p._width : p._position.x);
        rect->anchoredPosition = engine::Vec2(x, p._position.y);
    }
}

void MultipleLinkButton::ScaleAlpha(float factor) {
    for (size_t i = 0; i < _lines.size() && i < alphas_.size(); ++i) {
        // Scaled even when the image is missing, so every stored alpha goes through the same
        // presses and releases.
        alphas_[i] *= factor;
        auto& line = _lines[i];
        if (!line || !line->sprite || !line->sprite->texture) continue;
        engine::Texture& texture = *line->sprite->texture;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x) {
                engine::Color c = texture.GetPixel(x, y);
                c.a = alphas_[i];
                texture.SetPixel(x, y, c);
            }
        texture.Apply();
    }
}

void MultipleLinkButton::OnPointerDown(engine::PointerEventData&) {
    ScaleAlpha(kPressedAlpha);
}

// Undoes the factor of the press: an alpha of 0.8 falls to 0.56 and comes back to 0.8. This holds
// as long as each release follows one press.
void MultipleLinkButton::OnPointerUp(engine::PointerEventData&) {
    ScaleAlpha(1 / kPressedAlpha);
}

DEFINE_DESCRIPTION(MultipleLinkButton)
