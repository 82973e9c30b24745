#pragma once
// The content build: assets/ in, application package out. It renders the art and sounds, checks
// every template against the class descriptions, packs one bundle per asset with the dependency
// file, signs the scripts and numbers the build after the content's hash.
//
// What becomes what (asset names are what the game asks the bundle manager for; keys are what
// templates name in their fields):
//   assets/templates/P.yaml     asset "Assets.BundleMaker.Prefab.<P, / as .>.prefab", key P
//   assets/art/S/N.svg          picture key "S/N" in the sheet bundle of S, whose main asset is a
//                               template "Assets.BundleMaker.Prefab.S.prefab" with one child N per
//                               picture carrying a sprite renderer
//   assets/art/Sprites/P.svg    single sprite "Assets.BundleMaker.Sprites.<P, / as .>.png", key "Sprites/P"
//   assets/sounds/P.sox         sound "Sounds/P" (asset name and key)
//   assets/tables/N.csv         table "Tables/N"
//   assets/config/N.json        packaged file Config/N.json
//   assets/scripts/P.lua        packaged file Lua_1/P.lua, signed
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace contentbuild {

class ContentBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentBuild {
public:
    struct Options {
        std::filesystem::path assets;  // the content sources
        std::filesystem::path out;     // the application package, replaced whole
        std::filesystem::path work;    // rendered files and the signing key
        // Renders art and sounds: called as SCRIPT OUT_DIR ASSETS_DIR. Missing: no pictures or
        // sounds are packed.
        std::optional<std::filesystem::path> renderScript;
        // Signs scripts: called as TOOL keygen KEY_DIR and TOOL sign KEY_DIR/private.pem IN OUT.
        std::optional<std::filesystem::path> signTool;
        // Where the signing key pair lies; made there when missing. Default: WORK/signing.
        std::optional<std::filesystem::path> signingKeys;
        // The component that the children of a sheet template carry, and its sprite field.
        std::string sheetComponent = "SpriteRenderer";
        std::string sheetField = "sprite";
    };

    struct Result {
        int bundles = 0, templates = 0, sheets = 0, sprites = 0, sounds = 0, tables = 0, scripts = 0, configs = 0;
        int buildNumber = 0;
        std::string contentHash;
    };

    explicit ContentBuild(Options options);
    ~ContentBuild();
    // Throws ContentBuildError; a template error names the file and line.
    Result Run();

    // "View/Test" → "Assets.BundleMaker.Prefab.View.Test.prefab" and the like.
    static std::string TemplateAssetName(const std::string& key);
    static std::string SpriteAssetName(const std::string& path);

private:
    void WriteSettings(const std::filesystem::path& staging, const std::string& publicKey);
    int buildNumber_ = 0;
    struct Impl;
    Options options_;
};

}  // namespace contentbuild
