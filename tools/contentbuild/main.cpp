// contentbuild: assets/ in, application package out.
//   contentbuild --assets DIR --out DIR --work DIR [--render-script FILE] [--sign-tool FILE]
//                [--signing-keys DIR]
#include <CLI/CLI.hpp>
#include <cstdio>
#include "engine/audio/AudioClip.h"
#include "engine/graphics/PictureAssets.h"

#include <fmt/format.h>

#include "ContentBuild.h"
#include "engine/scene/Log.h"

int main(int argc, char** argv) {
    CLI::App app("Builds the application package from the content sources.", "contentbuild");
    contentbuild::ContentBuild::Options options;
    std::string renderScript, signTool, signingKeys;
    bool verbose = false;
    app.add_option("--assets", options.assets, "the content sources (assets/)")->required();
    app.add_option("--out", options.out, "the application package to write, replaced whole")->required();
    app.add_option("--work", options.work, "a folder for rendered files and the signing key")->required();
    app.add_option("--render-script", renderScript, "renders art and sounds; skipped when missing");
    app.add_option("--sign-tool", signTool, "signs the scripts");
    app.add_option("--signing-keys", signingKeys, "the signing key pair's folder (default: WORK/signing)");
    app.add_flag("--verbose", verbose, "show every log line");
    CLI11_PARSE(app, argc, argv);
    if (!renderScript.empty()) options.renderScript = renderScript;
    if (!signTool.empty()) options.signTool = signTool;
    if (!signingKeys.empty()) options.signingKeys = signingKeys;
    engine::Log::SetVerbose(verbose);
    if (!verbose) {
        // Faults reach the terminal by themselves; warnings and errors are what a content author needs.
        engine::Log::AddSink([](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        });
    }
    try {
        // Pictures and sounds are made by the same makers the game uses, so templates that name
        // them are checked against what the build really contains.
        engine::PictureAssets::RegisterMakers();
        engine::AudioClip::RegisterMaker();
        auto r = contentbuild::ContentBuild(options).Run();
        std::printf(
            "contentbuild: %d bundles (%d templates, %d sheets, %d sprites, %d sounds, %d tables), %d scripts, "
            "%d configuration files; build %d in %s\n",
            r.bundles, r.templates, r.sheets, r.sprites, r.sounds, r.tables, r.scripts, r.configs, r.buildNumber,
            options.out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentbuild: %s\n", e.what());
        return 1;
    }
}
