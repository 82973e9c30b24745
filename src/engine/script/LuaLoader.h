#pragma once
// How a Lua environment finds modules for `require`. There are no file or C-library searchers:
// an environment asks only the searchers it was given, and the game gives it signature-checking
// loaders wrapped around plain loaders.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::script {

class ScriptSignature;

// A file as a plain loader found it: its bytes and the name that Lua messages show for it.
struct ModuleFile {
    std::vector<uint8_t> bytes;
    std::string fileName;
};

// A module ready to compile: Lua source text (never a precompiled chunk) and its file name.
struct LuaModule {
    std::string code;
    std::string fileName;
};

// Nothing when the loader does not serve the name; the environment then asks the next one.
using PlainLoader = std::function<std::optional<ModuleFile>(const std::string& moduleName)>;
using LuaSearcher = std::function<std::optional<LuaModule>(const std::string& moduleName)>;

// Passes a request on to `plain`; an answer of nothing passes through, a file must pass the
// signed-script check (which throws ScriptError) and yields its script part.
LuaSearcher SignedLoader(std::shared_ptr<const ScriptSignature> signature, PlainLoader plain);

}  // namespace engine::script
