/*
 * Turns an asset folder into an application package in one pass: gather, check, pack, swap in. The
 * gather steps fill one Impl with units, one per bundle, which can be found by asset name or by
 * entry key. CheckAll then parses the templates through resolvers that call back into Impl, and
 * there the units learn which others they depend on, so packing has to come after it. The writing
 * steps append names and hashes to a shared digest, from which Run takes the build number that
 * WriteSettings needs.
 */
#include "ContentBuild.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "DependencyFile.h"
#include "Subprocess.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Log.h"
#include "engine/scene/Template.h"
#include "engine/storage/BundleAssets.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/Sha1.h"
#include "engine/storage/WholeFile.h"
#include "game/content/AssetBundlePathResolver.h"
#include "game/content/HashUtil.h"

namespace contentbuild {

namespace fs = std::filesystem;
using engine::storage::Bundle;
using engine::storage::BundleAssets;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    auto bytes = engine::storage::WholeFile::Read(p);
    if (!bytes) throw ContentBuildError(fmt::format("cannot read {}", p.string()));
    return *bytes;
}

// An error from create_directories is ignored here: if the folder is really missing, the write
// below fails and gives its reason in `why`.
void WriteBytes(const fs::path& p, std::span<const uint8_t> bytes) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::string why;
    if (!engine::storage::WholeFile::Write(p, bytes, &why)) throw ContentBuildError(why);
}

// Files under `dir` with the extension, sorted, as (key without extension, path).
std::vector<std::pair<std::string, fs::path>> Files(const fs::path& dir, const std::string& ext, bool recursive) {
    std::vector<std::pair<std::string, fs::path>> out;
    std::error_code ec;
    // A missing folder counts as an empty one, so the gather steps need no special case for it.
    if (!fs::is_directory(dir, ec)) return out;
    auto add = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file() || e.path().extension() != ext) return;
        // Keys use forward slashes and lose just the last extension: "View/Test.yaml" gives
        // "View/Test", "a.b.png" gives "a.b".
        fs::path rel = fs::relative(e.path(), dir);
        rel.replace_extension();
        out.emplace_back(rel.generic_string(), e.path());
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) add(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir)) add(e);
    }
    // Directory iteration has no fixed order. Sorting keeps unit numbers, generated sheets and the
    // digest the same from one run to the next.
    std::sort(out.begin(), out.end());
    return out;
}

// The keys "View/Test" and "View.Test" end up as the same asset name; AddUnit refuses the second
// one.
std::string Dotted(std::string s) {
    std::replace(s.begin(), s.end(), '/', '.');
    return s;
}

}  // namespace

std::string ContentBuild::TemplateAssetName(const std::string& key) {
    return "Assets.BundleMaker.Prefab." + Dotted(key) + ".prefab";
}

std::string ContentBuild::SpriteAssetName(const std::string& path) {
    return "Assets.BundleMaker.Sprites." + Dotted(path) + ".png";
}

// One bundle: a main asset and the entries packed with it.
struct Unit {
    std::string assetName;
    std::string source;  // the file named in errors
    // The main entry comes first. Check, CheckAll and ResolveTemplate read front(), so a unit
    // needs at least one entry by then.
    std::vector<Bundle::Entry> entries;
    // Indices into Impl::units, filled during the check; the unit itself is left out.
    std::set<size_t> deps;
    std::unique_ptr<Bundle> checkBundle;  // the entries as a bundle, for makers during the check
    // Owns the template that ResolveTemplate hands out as a plain pointer. Null until the check
    // has parsed it, and still null if the parse failed or was skipped.
    std::shared_ptr<engine::Template> parsed;
    // True while this unit is on the parse stack; meeting it again in that state means a cycle.
    bool parsing = false;
    // Set after a failure too, so a unit is parsed at most once.
    bool checked = false;
    bool failed = false;
};

// The state of a single Run. Units are referred to by their index in `units`, which stays valid
// because units are only appended.
struct ContentBuild::Impl {
    const Options& options;
    Result result;
    std::vector<std::unique_ptr<Unit>> units;
    std::map<std::string, size_t> unitOfKey;  // entry key → unit
    std::map<std::string, size_t> unitOfAsset;
    // Units being parsed, outermost first. The last one is charged with what the resolvers are
    // asked for.
    std::vector<size_t> parseStack;
    // Keeps the assets from ResolveAsset alive until the run ends, since templates get them as a
    // Ref built from a plain pointer.
    std::vector<std::shared_ptr<engine::Object>> madeForCheck;
    std::vector<std::string> errors;

    explicit Impl(const Options& o) : options(o) {}

    size_t AddUnit(std::string assetName, std::string source) {
        if (unitOfAsset.count(assetName))
            throw ContentBuildError(fmt::format("{}: asset {} is made twice", source, assetName));
        auto u = std::make_unique<Unit>();
        u->assetName = std::move(assetName);
        u->source = std::move(source);
        // The size before push_back is the index the new unit is about to get.
        unitOfAsset[u->assetName] = units.size();
        units.push_back(std::move(u));
        return units.size() - 1;
    }

    // Keys share one namespace across templates, pictures, sounds and tables. A sheet "Icons" with
    // a picture "home" and a template templates/Icons/home.yaml both claim "Icons/home", and the
    // second is refused.
    void AddEntry(size_t unit, std::string key, std::string kind, std::vector<uint8_t> bytes) {
        if (unitOfKey.count(key))
            throw ContentBuildError(fmt::format("{}: the name {} is used twice", units[unit]->source, key));
        unitOfKey[key] = unit;
        units[unit]->entries.push_back({std::move(key), std::move(kind), std::move(bytes)});
    }

    void Render(const fs::path& rendered) {
        std::error_code ec;
        // Old output goes first, or a picture deleted from the sources would still be found here
        // and packed.
        fs::remove_all(rendered, ec);
        bool hasSources =
            fs::is_directory(options.assets / "art", ec) || fs::is_directory(options.assets / "sounds", ec);
        if (!hasSources) return;
        // Without a script the rendered folder stays absent, the art and sound steps find nothing,
        // and the build goes on with the other content.
        if (!options.renderScript || !fs::exists(*options.renderScript, ec)) {
            engine::Log::Warning("contentbuild: no render script yet; pictures and sounds are left out");
            return;
        }
        // The script is an argument to bash, so it needs no execute permission.
        int status =
            Subprocess::Run("/bin/bash", {options.renderScript->string(), rendered.string(), options.assets.string()});
        if (status != 0) throw ContentBuildError(fmt::format("rendering art and sounds failed ({})", status));
    }

    void GatherTemplates() {
        for (auto& [key, path] : Files(options.assets / "templates", ".yaml", true)) {
            // The YAML is only stored here. Parsing waits for CheckAll, when the templates and
            // assets it may refer to are known.
            size_t u = AddUnit(TemplateAssetName(key), path.string());
            AddEntry(u, key, std::string(BundleAssets::kTemplate), ReadBytes(path));
            ++result.templates;
        }
    }

    // Builds the sheet's main template as text, so that it is parsed and packed like a
    // hand-written one. For the sheet "Icons" and the picture "home" it writes a child "home"
    // whose sheet field is "Icons/home", the key GatherArt gives that picture.
    std::string SheetYaml(const std::string& sheet, const std::vector<std::string>& pictures) {
        // A JSON string is also a quoted YAML string, so a picture named "12" or "true" stays
        // text.
        auto quoted = [](const std::string& s) { return nlohmann::json(s).dump(); };
        std::string y = fmt::format("# made by the content build from the pictures of {}\nname: {}\nchildren:\n", sheet,
                                    quoted(sheet));
        for (const auto& p : pictures)
            y += fmt::format("  - name: {}\n    components:\n      - type: {}\n        {}: {}\n", quoted(p),
                             options.sheetComponent, options.sheetField, quoted(sheet + "/" + p));
        return y;
    }

    void GatherArt(const fs::path& art) {
        std::error_code ec;
        if (!fs::is_directory(art, ec)) return;
        std::vector<fs::path> folders;
        for (const auto& e : fs::directory_iterator(art))
            if (e.is_directory() && e.path().filename() != "src") folders.push_back(e.path());
        std::sort(folders.begin(), folders.end());
        for (const auto& folder : folders) {
            std::string sheet = folder.filename().string();
            // A reserved folder name: each picture below it, at any depth, becomes a unit of its
            // own instead of part of a sheet.
            if (sheet == "Sprites") {
                for (auto& [path, file] : Files(folder, ".png", true)) {
                    size_t u = AddUnit(SpriteAssetName(path), file.string());
                    AddEntry(u, "Sprites/" + path, std::string(BundleAssets::kPicture), ReadBytes(file));
                    ++result.sprites;
                }
                continue;
            }
            // Searched recursively so that a picture in a subfolder is found and refused below,
            // not silently left out.
            auto pictures = Files(folder, ".png", true);
            std::vector<std::string> names;
            for (auto& [name, file] : pictures) {
                if (name.find_first_of("./") != std::string::npos)
                    throw ContentBuildError(
                        fmt::format("{}: a sheet's pictures lie directly in its folder and have no '.' in their name",
                                    file.string()));
                names.push_back(name);
            }
            if (names.empty()) continue;
            size_t u = AddUnit(TemplateAssetName(sheet), (options.assets / "art" / sheet).string());
            std::string yaml = SheetYaml(sheet, names);
            // The template must be added before the pictures, because the first entry is the
            // unit's main one.
            AddEntry(u, sheet, std::string(BundleAssets::kTemplate), std::vector<uint8_t>(yaml.begin(), yaml.end()));
            for (auto& [name, file] : pictures)
                AddEntry(u, sheet + "/" + name, std::string(BundleAssets::kPicture), ReadBytes(file));
            ++result.sheets;
        }
    }

    void GatherSounds(const fs::path& sounds) {
        for (auto& [path, file] : Files(sounds, ".wav", true)) {
            std::string key = "Sounds/" + path;
            size_t u = AddUnit(key, file.string());
            AddEntry(u, key, std::string(BundleAssets::kSound), ReadBytes(file));
            ++result.sounds;
        }
    }

    // Tables come straight from the assets folder, without rendering, and only from its top level.
    void GatherTables() {
        for (auto& [name, file] : Files(options.assets / "tables", ".csv", false)) {
            std::string key = "Tables/" + name;
            size_t u = AddUnit(key, file.string());
            AddEntry(u, key, std::string(BundleAssets::kTable), ReadBytes(file));
            ++result.tables;
        }
    }

    // ---- the check ----

    Bundle& CheckBundle(size_t u) {
        Unit& unit = *units[u];
        // Built once and then reused, so a unit's entries must be complete before the first
        // lookup.
        if (!unit.checkBundle) unit.checkBundle = Bundle::FromEntries(unit.assetName, unit.entries);
        return *unit.checkBundle;
    }

    // Records a direct dependency of the template being parsed. A unit's use of its own entries is
    // not one, so a sheet that names its own pictures adds nothing.
    void NeedUnit(size_t u) {
        if (!parseStack.empty() && parseStack.back() != u) units[parseStack.back()]->deps.insert(u);
    }

    // Finds another template by key and checks it first, so that its parsed form can be returned.
    // The result is null for an unknown key, for a key that is not its unit's main template, such
    // as the picture "Icons/home", and for a unit that has no parsed form.
    const engine::Template* ResolveTemplate(std::string_view name) {
        auto it = unitOfKey.find(std::string(name));
        if (it == unitOfKey.end()) return nullptr;
        Unit& unit = *units[it->second];
        const Bundle::Entry& main = unit.entries.front();
        if (main.name != name || main.kind != BundleAssets::kTemplate) return nullptr;
        NeedUnit(it->second);
        Check(it->second);
        return unit.parsed.get();
    }

    // The type asked for takes part in the choice of the maker, so a key that exists but has no
    // maker for that type gives an empty Ref, just as an unknown key does. A dependency is
    // recorded only once a maker is found.
    engine::Ref<engine::Object> ResolveAsset(std::string_view key, const std::type_info& type) {
        auto it = unitOfKey.find(std::string(key));
        if (it == unitOfKey.end()) return {};
        Bundle& bundle = CheckBundle(it->second);
        const Bundle::Entry* entry = bundle.Find(key);
        const BundleAssets::Maker* maker = entry ? BundleAssets::Find(entry->kind, &type) : nullptr;
        if (!maker) return {};
        NeedUnit(it->second);
        std::shared_ptr<engine::Object> asset = (*maker)(bundle, *entry);
        madeForCheck.push_back(asset);
        return engine::Ref<engine::Object>(asset.get());
    }

    // Works depth first: Parse calls the resolvers, which may call Check on other units before it
    // returns. If A uses B and B uses A, the nested call for A finds `parsing` still set and
    // throws.
    void Check(size_t u) {
        Unit& unit = *units[u];
        if (unit.checked) return;
        if (unit.parsing) throw engine::TemplateError(fmt::format("{}: places itself through `use:`", unit.source));
        const Bundle::Entry& main = unit.entries.front();
        // A template from GatherTemplates has one entry and a sheet has at least two, so the count
        // tells them apart.
        bool generatedSheet = main.kind == BundleAssets::kTemplate && unit.entries.size() > 1;
        if (generatedSheet && !engine::reflect::Registry::Find(options.sheetComponent)) {
            engine::Log::Warning(fmt::format("contentbuild: no class {} yet; the sheet {} is packed unchecked",
                                             options.sheetComponent, main.name));
            // Marked as checked with `parsed` left null; as nothing was parsed, the sheet is
            // packed without dependencies.
            unit.checked = true;
            return;
        }
        unit.parsing = true;
        parseStack.push_back(u);
        try {
            std::string text(main.bytes.begin(), main.bytes.end());
            unit.parsed = std::shared_ptr<engine::Template>(engine::Template::Parse(text, unit.source));
        } catch (...) {
            // The stack is put back before the error goes on, otherwise later lookups could be
            // charged to a unit that is no longer being parsed.
            parseStack.pop_back();
            unit.parsing = false;
            unit.checked = unit.failed = true;
            throw;
        }
        parseStack.pop_back();
        unit.parsing = false;
        unit.checked = true;
    }

    void CheckAll() {
        engine::Template::SetTemplateResolver([this](std::string_view name) { return ResolveTemplate(name); });
        for (const std::type_info* t : BundleAssets::Types()) {
            // Templates go through the template resolver set above, which also handles cycles.
            if (*t == typeid(engine::Template)) continue;
            const std::type_info* type = t;
            engine::Template::SetAssetResolver(*t,
                                               [this, type](std::string_view key) { return ResolveAsset(key, *type); });
        }
        for (size_t u = 0; u < units.size(); ++u) {
            // Units of other kinds are not visited here; their assets are made when a template
            // names them.
            if (units[u]->entries.front().kind != BundleAssets::kTemplate) continue;
            try {
                Check(u);
            } catch (const std::exception& e) {
                std::string message = e.what();
                // Errors are collected so that one run can report several templates; an equal
                // message is kept once.
                if (std::find(errors.begin(), errors.end(), message) == errors.end()) errors.push_back(message);
            }
        }
        engine::Template::SetTemplateResolver(nullptr);
        if (!errors.empty()) {
            std::string all;
            for (const auto& e : errors) all += (all.empty() ? "" : "\n") + e;
            throw ContentBuildError(all);
        }
    }

    // ---- the package ----

    void WriteBundles(const fs::path& package, DependencyFile& dep, std::string& contentDigest) {
        game::bundlekit::AssetBundlePathResolver resolver;
        fs::path dir = package / resolver.BundleSaveDirName();
        fs::create_directories(dir);
        std::vector<size_t> order(units.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Ordering by asset name makes the dependency file and the digest independent of the order
        // in which units were gathered.
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return units[a]->assetName < units[b]->assetName; });
        for (size_t u : order) {
            Unit& unit = *units[u];
            engine::storage::BundleWriter writer;
            for (const auto& e : unit.entries) writer.Add(e.name, e.kind, e.bytes);
            std::vector<uint8_t> bytes = writer.ToBytes();
            // The same function names the dependencies below, so those entries match the files
            // written here.
            std::string fileName = game::bundlekit::HashUtil::BundleFileName(unit.assetName);
            WriteBytes(dir / fileName, bytes);
            DependencyFile::Record r;
            r.debugName = unit.assetName;
            r.fullName = fileName;
            r.shortName = game::bundlekit::HashUtil::Lower(unit.assetName);
            r.hash = engine::storage::Sha1::Hex(bytes);
            std::vector<std::string> deps;
            // Index order is not file name order, hence the second sort.
            for (size_t d : unit.deps) deps.push_back(game::bundlekit::HashUtil::BundleFileName(units[d]->assetName));
            std::sort(deps.begin(), deps.end());
            r.dependencies = deps;
            // Has to come before the record is moved into `dep`.
            contentDigest += unit.assetName + "\n" + r.hash + "\n";
            dep.Add(std::move(r));
            ++result.bundles;
        }
        std::string text = dep.Text();
        WriteBytes(dir / resolver.DependFileName(),
                   std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }

    void CopyConfig(const fs::path& package, std::string& contentDigest) {
        for (auto& [name, file] : Files(options.assets / "config", ".json", false)) {
            std::vector<uint8_t> bytes = ReadBytes(file);
            WriteBytes(package / "Config" / (name + ".json"), bytes);
            // The name goes in along with the hash, so renaming a file changes the build number
            // too.
            contentDigest += "Config/" + name + "\n" + engine::storage::Sha1::Hex(bytes) + "\n";
            ++result.configs;
        }
    }

    // Returns the text of the public key, or an empty string when there are no scripts; in that
    // case no signing tool is needed.
    std::string SignScripts(const fs::path& package, std::string& contentDigest) {
        auto scripts = Files(options.assets / "scripts", ".lua", true);
        if (scripts.empty()) return {};
        if (!options.signTool)
            throw ContentBuildError(fmt::format("{} scripts need the signing tool (--sign-tool)", scripts.size()));
        fs::path keys = options.signingKeys ? *options.signingKeys : options.work / "signing";
        fs::create_directories(keys);
        if (Subprocess::Run(options.signTool->string(), {"keygen", keys.string()}) != 0)
            throw ContentBuildError("the signing tool could not make or find the key pair in " + keys.string());
        for (auto& [path, file] : scripts) {
            fs::path target = package / "Lua_1" / (path + ".lua");
            fs::create_directories(target.parent_path());
            if (Subprocess::Run(options.signTool->string(),
                                {"sign", (keys / "private.pem").string(), file.string(), target.string()}) != 0)
                throw ContentBuildError("cannot sign " + file.string());
            // The digest takes the script, not its signature, which depends on the key.
            contentDigest += "Lua_1/" + path + "\n" + engine::storage::Sha1::Hex(ReadBytes(file)) + "\n";
            ++result.scripts;
        }
        auto publicKey = engine::storage::WholeFile::Read(keys / "public.key");
        if (!publicKey) throw ContentBuildError("no public key in " + keys.string());
        // Line breaks at the end are cut off below, because the key goes into a quoted setting on
        // a single line.
        std::string text(publicKey->begin(), publicKey->end());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
};

ContentBuild::ContentBuild(Options options) : options_(std::move(options)) {}
ContentBuild::~ContentBuild() = default;

// The packaged build settings: assets/settings.toml, then what this build makes. The application
// secret is made once in the work folder unless assets/settings.toml or a player's configuration
// sets one; it is never committed.
void ContentBuild::WriteSettings(const fs::path& staging, const std::string& publicKey) {
    std::string text;
    fs::path base = options_.assets / "settings.toml";
    if (fs::exists(base)) {
        std::ifstream in(base, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
        // Without a final line break the first appended setting would join the file's last line.
        if (!text.empty() && text.back() != '\n') text += '\n';
    }
    if (text.find("app-secret") == std::string::npos) {
        fs::path secretFile = options_.work / "app-secret";
        std::string secret;
        if (fs::exists(secretFile)) {
            std::ifstream in(secretFile);
            in >> secret;
        }
        // A missing file leaves `secret` empty, so a first build and a value of another length
        // both get a new one. Later builds with the same work folder read it back.
        if (secret.size() != 32) {
            std::random_device rd;
            static const char* hex = "0123456789ABCDEF";
            secret.clear();
            for (int i = 0; i < 32; ++i) secret.push_back(hex[rd() % 16]);
            std::ofstream out(secretFile, std::ios::trunc);
            out << secret << "\n";
            fs::permissions(secretFile, fs::perms::owner_read | fs::perms::owner_write);
        }
        text += fmt::format("app-secret = \"{}\"\n", secret);
    }
    // Run must have set buildNumber_ by now. The settings stay out of the digest, since they carry
    // the number derived from it.
    text += fmt::format("build-number = {}\n", buildNumber_);
    if (!publicKey.empty()) text += fmt::format("script-public-key = \"{}\"\n", publicKey);
    WriteBytes(staging / "settings.toml",
               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

ContentBuild::Result ContentBuild::Run() {
    Impl impl(options_);
    fs::path rendered = options_.work / "rendered";
    fs::create_directories(options_.work);
    // Render comes before GatherArt and GatherSounds, which read its output, and the gather steps
    // come before CheckAll, since a template may name what they add.
    impl.Render(rendered);
    impl.GatherTemplates();
    impl.GatherArt(rendered / "art");
    impl.GatherSounds(rendered / "sounds");
    impl.GatherTables();
    impl.CheckAll();

    // Everything goes into a new folder first; the package is replaced only once it is complete.
    fs::path staging = options_.out;
    staging += ".new";
    std::error_code ec;
    // Clears what an interrupted build may have left, which would otherwise end up in the new
    // package.
    fs::remove_all(staging, ec);
    fs::create_directories(staging);
    DependencyFile dep;
    std::string digest;
    // These three calls append to the digest in turn; swapping them would change the build number
    // for the same content.
    impl.WriteBundles(staging, dep, digest);
    impl.CopyConfig(staging, digest);
    std::string publicKey = impl.SignScripts(staging, digest);

    // The build number follows the content, so that a changed content is a new build.
    auto sum = engine::storage::Sha1::Digest(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(digest.data()), digest.size()));
    // Takes the first four bytes, high byte first, and clears the top bit so that the value fits a
    // positive int: 89 AB CD EF becomes 0x09ABCDEF, which is 162254319.
    uint32_t number = (uint32_t(sum[0]) << 24 | uint32_t(sum[1]) << 16 | uint32_t(sum[2]) << 8 | sum[3]) & 0x7fffffff;
    // Zero is moved to 1, so a finished build differs from the initial 0 in Result.
    impl.result.buildNumber = number == 0 ? 1 : static_cast<int>(number);
    impl.result.contentHash = engine::storage::Sha1::ToHex(sum);
    buildNumber_ = impl.result.buildNumber;
    nlohmann::ordered_json info;
    info["buildNumber"] = impl.result.buildNumber;
    info["contentHash"] = impl.result.contentHash;
    if (!publicKey.empty()) info["scriptPublicKey"] = publicKey;
    std::string infoText = info.dump(2) + "\n";
    WriteBytes(staging / "content.json",
               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(infoText.data()), infoText.size()));

    WriteSettings(staging, publicKey);

    fs::remove_all(options_.out, ec);
    // The target must be gone or empty for this, so a failed removal, whose own error is
    // overwritten here, shows up as a failed rename. The new package then stays in the staging
    // folder.
    fs::rename(staging, options_.out, ec);
    if (ec)
        throw ContentBuildError(
            fmt::format("cannot put the package in place at {}: {}", options_.out.string(), ec.message()));
    return impl.result;
}

}  // namespace contentbuild
