// contentbuild: assets/ in, application package out.
//   contentbuild --assets DIR --out DIR --work DIR [--render-script FILE] [--sign-tool FILE]
//                [--signing-keys DIR]
//   contentbuild --describe FILE
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include "engine/audio/AudioClip.h"
#include "engine/graphics/PictureAssets.h"

#include <fmt/format.h>

#include "ContentBuild.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Log.h"

namespace {

// What the content build takes from the game's code: the class descriptions that templates are
// checked against. Written only when it differs, so that a change of code that leaves every
// description as it was does not make the content again.
int Describe(const std::string& file) {
    std::vector<const engine::reflect::ClassInfo*> classes = engine::reflect::Registry::All();
    std::sort(classes.begin(), classes.end(), [](auto* a, auto* b) { return a->name < b->name; });
    std::ostringstream text;
    for (const engine::reflect::ClassInfo* c : classes) {
        text << "class " << c->name << ' ' << c->type.name() << " base " << c->baseType.name()
             << (c->patchable ? " patchable" : "") << (c->isObject ? " object" : "")
             << (c->createObject ? " creatable" : "") << '\n';
        for (const auto& f : c->fields)
            text << "  field " << f.name << ' ' << f.type.name() << (f.isStatic ? " static" : "")
                 << (f.convertible ? " convertible" : "") << (f.isList ? " list" : "") << ' '
                 << (f.objectType ? f.objectType->name() : "-") << '\n';
        for (const auto& m : c->methods) {
            text << "  method " << m.name << ' ' << m.arity << (m.isStatic ? " static" : "")
                 << (m.returnsValue ? " value" : "") << (m.isRoutine ? " routine" : "");
            for (const auto& p : m.params) text << ' ' << p.name();
            text << '\n';
        }
    }
    std::ifstream old(file, std::ios::binary);
    std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (old && before == text.str()) return 0;
    old.close();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text.str();
    if (!out.flush()) {
        std::fprintf(stderr, "contentbuild: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds the application package from the content sources.", "contentbuild");
    contentbuild::ContentBuild::Options options;
    std::string renderScript, signTool, signingKeys, describe;
    bool verbose = false;
    app.add_option("--describe", describe, "only write the class descriptions the build checks against");
    app.add_option("--assets", options.assets, "the content sources (assets/)");
    app.add_option("--out", options.out, "the application package to write, replaced whole");
    app.add_option("--work", options.work, "a folder for rendered files and the signing key");
    app.add_option("--render-script", renderScript, "renders art and sounds; skipped when missing");
    app.add_option("--sign-tool", signTool, "signs the scripts");
    app.add_option("--signing-keys", signingKeys, "the signing key pair's folder (default: WORK/signing)");
    app.add_flag("--verbose", verbose, "show every log line");
    CLI11_PARSE(app, argc, argv);
    if (!describe.empty()) return Describe(describe);
    if (options.assets.empty() || options.out.empty() || options.work.empty()) {
        std::fprintf(stderr, "contentbuild: --assets, --out and --work are required\n");
        return 2;
    }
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
