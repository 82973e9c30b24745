/*
 * Wraps a plain loader so that the script part of a found file passes on only after its signature
 * checks out.
 */
#include "engine/script/LuaLoader.h"

#include "engine/script/ScriptSignature.h"

namespace engine::script {

LuaSearcher SignedLoader(std::shared_ptr<const ScriptSignature> signature, PlainLoader plain) {
    return [signature = std::move(signature),
            plain = std::move(plain)](const std::string& name) -> std::optional<LuaModule> {
        std::optional<ModuleFile> file = plain(name);
        if (!file) return std::nullopt;
        // Check throws on failure, so a bad file ends the search instead of falling to the next
        // searcher.
        return LuaModule{signature->Check(file->bytes, file->fileName), file->fileName};
    };
}

}  // namespace engine::script
