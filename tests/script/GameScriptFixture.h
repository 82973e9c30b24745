/*
 * Surrounds tests that load signed Lua from disk: SetUp places the profile and the package root in
 * sibling subfolders of one temporary folder, then starts collecting log lines. A test puts a
 * module in place with Write, at a path from WritableLua or PackagedLua, runs the code under test,
 * and searches the collected lines with Logged.
 */
#pragma once
// A profile and an application package in a temporary folder, the build's script key set to a key
// pair of the test's own, and the log collected.
#include <fstream>

#include "SignedScriptFixture.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Profile.h"

class GameScriptFixture : public SignedScriptFixture {
protected:
    void SetUp() override {
        SignedScriptFixture::SetUp();
        engine::Profile::Open(folder / "profile");
        engine::WebRequest::SetPackageRoot(folder / "package");
        engine::BuildSettings::Set("script-public-key", publicKey);
        // The lambda captures this, so the sink has to be removed before the fixture goes away.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // Undoes SetUp in reverse, with the base class last because the profile lies inside its
    // folder.
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        engine::Scene::Current().Clear();
        engine::Profile::Close();
        SignedScriptFixture::TearDown();
    }
    static void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps newline translation from altering signed bytes, and the temporary
        // stream closes at the end of the statement, so the file is complete on return.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path WritableLua(const std::string& module) const {
        return engine::Profile::FilesFolder() / "Lua_1" / (module + ".lua");
    }
    std::filesystem::path PackagedLua(const std::string& module) const {
        return folder / "package" / "Lua_1" / (module + ".lua");
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;
    int sink = 0;
};
