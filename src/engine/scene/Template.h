#pragma once
// A template: a tree of scene objects with their components and field values, read from a
// commented YAML file, that the scene copies (Scene::Instantiate). The tree itself is never alive.
//
//     name: Loading            # the root object
//     rect: true               # a user-interface object (RectTransform)
//     active: true
//     anchorMin: [0, 0]        # RectTransform values; position/rotation/scale for any object
//     anchorMax: [1, 1]
//     components:
//       - type: Image
//         sprite: Sprite/loading_bg      # an asset, resolved by the field's type
//         color: "#ffffffff"
//       - type: HotUpdate
//         slider: Bar                    # a path inside this template ("." is the root)
//         label: "Bar/Label:Text"        # path:Component when the field's type does not say which
//     children:
//       - name: Bar
//         use: Common/ProgressBar        # another template placed here
//         set:                           # overrides inside it: "path:Component.field"
//           ".:Slider.value": 0
//
// Field names are the described members; unknown types, fields, paths and assets are errors with
// file and line.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/SceneObject.h"

namespace engine {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Template : public Object {
public:
    // Finds an asset of a type (a sprite, a clip, a font) by its key; none when unknown.
    using AssetResolver = std::function<Ref<Object>(std::string_view key)>;
    // Finds another template by name, for `use:`.
    using TemplateResolver = std::function<const Template*(std::string_view name)>;

    // Resolvers of one type are asked newest first until one knows the key; none clears them.
    static void SetAssetResolver(const std::type_info& type, AssetResolver resolver);
    static void SetTemplateResolver(TemplateResolver resolver);

    // Reads a template; throws TemplateError naming file and line.
    static std::unique_ptr<Template> Parse(std::string_view yaml, std::string fileName);

    const SceneObject& Root() const { return *root_; }
    SceneObject& Root() { return *root_; }

private:
    std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
