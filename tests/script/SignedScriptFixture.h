#pragma once
// A key pair of its own in a temporary folder, and a Lua environment whose loader serves signed
// modules from memory by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/script/LuaEnv.h"
#include "engine/script/ScriptSignature.h"
#include "signing/ScriptSigning.h"

class SignedScriptFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "luakeysXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        keys = signing::MakeKeyPair(folder);
        publicKey = signing::ReadPublicKeyText(keys);
        signature = std::make_shared<engine::script::ScriptSignature>(publicKey);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<uint8_t> Signed(std::string_view code) const {
        return signing::Sign(keys.privateKey, std::span(reinterpret_cast<const uint8_t*>(code.data()), code.size()));
    }

    // Serves `files` (module name -> file bytes) to `env` through the signature-checking loader.
    void Serve(engine::script::LuaEnv& env) {
        env.AddSearcher(engine::script::SignedLoader(
            signature, [this](const std::string& name) -> std::optional<engine::script::ModuleFile> {
                auto it = files.find(name);
                if (it == files.end()) return std::nullopt;
                return engine::script::ModuleFile{it->second, "Lua_1/" + name + ".lua"};
            }));
    }

    std::filesystem::path folder;
    signing::KeyFiles keys;
    std::string publicKey;
    std::shared_ptr<engine::script::ScriptSignature> signature;
    std::map<std::string, std::vector<uint8_t>> files;
};
