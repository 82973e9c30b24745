#include "game/content/HotUpdate.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ArchiveError.h"
#include "engine/storage/SafePath.h"
#include "engine/storage/WholeFile.h"
#include "engine/time/Tweens.h"
#include "game/webservices/GetJavaManager.h"

namespace fs = std::filesystem;
using engine::storage::ArchiveError;
using engine::storage::ZipArchive;

namespace {

// The host's registration answer: member name and the game-state field it goes to.
struct DeviceField {
    const char* member;
    std::string* field;
};

// The path below the target folder that an entry's name gives, ".DS_Store" removed wherever it is.
std::string EntryTarget(std::string name) {
    static const std::string kFinderFile = ".DS_Store";
    for (size_t at; (at = name.find(kFinderFile)) != std::string::npos;) name.erase(at, kFinderFile.size());
    return name;
}

bool Skipped(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

}  // namespace

HotUpdate::HotUpdate() {
    HOTFIX_CTOR();
}

void HotUpdate::OnCreate() {
    HOTFIX(OnCreate);
    mGameApp = GameApplication::Instance;
    UpgradeInfo();
}

void HotUpdate::OnUpdate() {
    HOTFIX(OnUpdate);
    if (isUnzip && progMask && totalCount > 0) progMask->fillAmount = doneCount / totalCount;
}

void HotUpdate::UpgradeInfo() {
    HOTFIX(UpgradeInfo);
    Modules::LogError("CheckHotUpdate -->" + Util::GetVersion());
    engine::Ref<HotUpdate> self(this);
    if (Modules::_uc_token.empty()) {
        // The bridge is a single object that always exists.
        Modules::LogError("AAAAAAAAAAbb" + Modules::Text(false));
        GetJavaManager::GetInstance().GetRegisterToken([self](const std::string& text) {
            if (self) self->OnRegisterToken(text);
        });
        return;
    }
    mGameApp->GetUpgradeInfo([self](const Util::Json& data) {
        if (self) self->CheckHotUpdate(data);
    });
}

void HotUpdate::OnRegisterToken(const std::string& text) {
    HOTFIX(OnRegisterToken, text);
    // The answer carries the registration token: it is never written to the log.
    if (!text.empty()) {
        const DeviceField fields[] = {
            {"token", &Modules::_uc_token},   {"channel", &Modules::channel}, {"DEVICEBRAND", &Modules::DEVICEBRAND},
            {"deviceId", &Modules::deviceId}, {"model", &Modules::model},     {"platform", &Modules::platform},
            {"network", &Modules::network},   {"metrics", &Modules::metrics}};
        try {
            Util::Json answer = Util::GetJsonObject(text);
            for (const DeviceField& f : fields)
                if (Util::Has(answer, f.member)) *f.field = Util::GetString(Util::Member(answer, f.member));
        } catch (const std::exception&) {
            Modules::LogError("RegisterTokenCallBack: the answer is not a JSON object");
        }
    }
    engine::Ref<HotUpdate> self(this);
    mGameApp->GetUpgradeInfo([self](const Util::Json& data) {
        if (self) self->CheckHotUpdate(data);
    });
}

void HotUpdate::CheckHotUpdate(const Util::Json& data) {
    HOTFIX(CheckHotUpdate, data);
    Modules::LogError("CheckHotUpdate---->data = " + Modules::Text(data.is_null()));
    if (data.is_null()) {
        Modules::_gameIsCanStart = true;
        mGameApp->InitPlayer();
        return;
    }
    int force = Util::GetInt(Util::Member(data, "upgrade_force"));
    Modules::LogError("CheckHotUpdate state -->" + std::to_string(force) + "-->" + Modules::Text(mGameApp->hasInit));
    switch (force) {
        case 2:
            GetJavaManager::GetInstance().ShowDownload(Util::GetString(Util::Member(data, "upgrade_url")));
            break;
        case 1:
            DoHotUpdate(Util::GetString(Util::Member(data, "upgrade_url")),
                        Util::GetString(Util::Member(data, "upgrade_version")));
            break;
        case 0:
            if (mGameApp->hasInit) {
                DealBgFillAmount();
                mGameApp->InitPlayer();
            } else {
                // An archive was unpacked in this run: its bundles, sprites and hot-fix come in first.
                mGameApp->ClearMulSprite();
                mGameApp->ClearSingleSprites();
                engine::Ref<GameApplication> app = mGameApp;
                mGameApp->InitABManager([app] {
                    if (!app) return;
                    app->InitDataManager();
                    app->LuaFixing();
                    app->InitPlayer();
                });
            }
            Modules::_gameIsCanStart = true;
            break;
        default:
            break;
    }
}

void HotUpdate::DoHotUpdate(const std::string& url, const std::string& version) {
    HOTFIX(DoHotUpdate, url, version);
    Modules::LogError("HotUpdate:" + url);
    mGameApp->hasInit = false;
    engine::StartRoutine(this, DownloadFile(url, version));
}

engine::Routine HotUpdate::DownloadFile(std::string url, std::string version) {
    HOTFIX_ROUTINE(DownloadFile, url, version)
    Modules::LogError("_DownloadFile:" + url);
    if (!engine::WebRequest::IsFetchableServerUrl(url)) {
        // Only an http or https address is fetched; anything else fails like the download itself.
        Modules::LogError("web.isHttpError = False-->True");
        engine::Scene::Current().Quit();
        co_return;
    }
    web = engine::WebRequest::Get(url);
    web->Send();
    Modules::LogError("web.isDone: " + Modules::Text(web->isDone()) + "-->" + Modules::Text(false));
    while (!web->isDone()) {
        Modules::LogError("web.downloadProgress = " + Modules::Text(web->downloadProgress()));
        if (progTxt) progTxt->gameObject().SetActive(true);
        if (progMask) progMask->fillAmount = web->downloadProgress();
        engine::WaitUntil next = engine::NextFrame();
        co_await next;
    }
    bool networkError = !web->error().empty();
    bool httpError = !networkError && (web->responseCode() < 200 || web->responseCode() >= 300);
    Modules::LogError("web.isHttpError = " + Modules::Text(httpError) + "-->" + Modules::Text(networkError));
    if (httpError || networkError) {
        engine::Scene::Current().Quit();
    } else {
        std::string path = Util::GetPersistentAssetsPath(false) + kArchiveName;
        std::string why;
        const std::string& bytes = web->bytes();
        bool written = engine::storage::WholeFile::Write(
            path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), &why);
        if (written) {
            engine::StartRoutine(this, UnzipWithPath(path, version));
        } else {
            Modules::LogError("UnZip Error: " + why);
        }
    }
    web.reset();
}

engine::Routine HotUpdate::UnzipWithPath(std::string path, std::string version) {
    HOTFIX_ROUTINE(UnzipWithPath, path, version)
    isUnzip = true;
    std::string dirPath = path.substr(0, path.rfind('/'));
    engine::Log::Info("dirpath is:" + dirPath);
    try {
        // The counting pass also checks every name, so that an archive with an entry that leads
        // outside the folder writes nothing at all.
        std::vector<std::pair<int64_t, std::string>> entries;
        {
            ZipArchive counting(path);
            for (int64_t i = 0; i < counting.EntryCount(); ++i) {
                std::string name = counting.EntryAt(i).name;
                if (Skipped(name)) continue;
                if (!engine::storage::SafePath::JoinInside(dirPath, EntryTarget(name)))
                    throw ArchiveError("entry leads outside the folder: " + name);
                entries.emplace_back(i, name);
                totalCount += 1;
            }
        }
        auto archive = std::make_shared<ZipArchive>(path);
        for (const auto& [index, name] : entries) {
            engine::Log::Info("name is:" + name + " zipStream " + path + " dirPath " + dirPath);
            UnzipFile(archive, index, name, dirPath);
            doneCount += 1;
            if (std::fmod(doneCount, static_cast<float>(indicatorStep)) == 0) {
                engine::WaitEndOfFrame drawn;
                co_await drawn;
            }
        }
        archive->Close();
    } catch (const std::exception& e) {
        // The update ends here: the content version stays, and the next start asks again.
        engine::Log::Info("UnZip Error");
        Modules::LogError(std::string("UnZip Error: ") + e.what());
        co_return;
    }
    Modules::LogError("解压完成：" + path);
    Util::SetVersion(version);
    Modules::LogError("设置新版本号：" + Util::GetVersion());
    std::error_code ec;
    fs::remove(path, ec);
    isUnzip = false;
    UpgradeInfo();
}

void HotUpdate::UnzipFile(std::shared_ptr<ZipArchive> archive, int64_t index, const std::string& name,
                          const std::string& dirPath) {
    HOTFIX_STATIC(HotUpdate, UnzipFile, archive, index, name, dirPath);
    if (name.empty()) return;
    if (!archive) throw ArchiveError("no archive");
    std::string relative = EntryTarget(name);
    std::optional<fs::path> target = engine::storage::SafePath::JoinInside(dirPath, relative);
    if (!target) throw ArchiveError("entry leads outside the folder: " + name);
    std::error_code ec;
    if (IsDirectory(relative)) {
        if (!fs::is_directory(*target, ec)) fs::create_directories(*target);
        return;
    }
    // A file needs its folder already: from an earlier folder entry, or from before.
    if (!fs::is_directory(target->parent_path(), ec)) throw ArchiveError("no folder for " + name);
    archive->ExtractTo(index, *target, ZipArchive::kBlockSize);
}

bool HotUpdate::IsDirectory(const std::string& path) {
    HOTFIX_STATIC(HotUpdate, IsDirectory, path);
    return !path.empty() && path.back() == '/';
}

void HotUpdate::DealBgFillAmount() {
    HOTFIX(DealBgFillAmount);
    SetSliderTime();
    if (!progMask || progMask->fillAmount == 1) return;
    engine::Ref<engine::Image> bar = progMask;
    engine::Tweens::Fill(
        this, [bar] { return bar ? bar->fillAmount : 1.0f; },
        [bar](float v) {
            if (bar) bar->fillAmount = v;
        },
        1, sliderTime)
        .SetEase(engine::Ease::Linear);
}

void HotUpdate::SetSliderTime() {
    HOTFIX(SetSliderTime);
    sliderTime = 1.0f;
}

void HotUpdate::SetTipTxt(const std::string& tipStr) {
    HOTFIX(SetTipTxt, tipStr);
    if (progTxt) progTxt->text = tipStr;
}

DESCRIBE(HotUpdate, progTxt, progMask, isUnzip, totalCount, doneCount, indicatorStep, mGameApp, sliderTime, UpgradeInfo,
         CheckHotUpdate, DoHotUpdate, DownloadFile, UnzipWithPath, UnzipFile, IsDirectory, DealBgFillAmount,
         SetSliderTime, SetTipTxt, OnUpdate, OnCreate, OnRegisterToken)
