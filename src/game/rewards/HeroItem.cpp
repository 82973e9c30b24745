/*
 * Draws one ranking record into a row of widgets and fetches the player's picture when the record
 * has an address. SetData shows the text at once through ShowRecord, then starts DownloadImage,
 * whose handle is kept in _headIconCor. A finished picture goes to the row and to the panel
 * through AddSprite; a failed one falls back to the panel's default icon.
 */
#include "game/rewards/HeroItem.h"

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/rewards/RewardTexts.h"
#include "game/rewards/WorldHeroMgr.h"

HeroItem::HeroItem() {
    HOTFIX_CTOR();
}

namespace {
constexpr int kMedalRanks = 3;
}  // namespace

namespace hero_item {

engine::Sprite* SpriteOf(const engine::WebRequest& request) {
    // Integer division accepts the whole 2xx range: 204 / 100 is 2, while 302 gives 3 and 404
    // gives 4.
    if (!request.error().empty() || request.responseCode() / 100 != 2) return nullptr;
    std::unique_ptr<engine::Texture> decoded = engine::Texture::Decode(request.bytes().data(), request.bytes().size());
    if (!decoded) return nullptr;
    // Ownership moves to the catalogue, so the texture outlives this function and the sprite built
    // on it stays usable.
    engine::Texture& texture = engine::AssetCatalog::Adopt(std::move(decoded));
    engine::Rect whole{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    return &engine::Sprite::Create(texture, whole, {0, 0});
}

// Meant for a request that SpriteOf has turned down: it makes the same tests in the same order, so
// whatever remains is a decoding failure.
std::string FailureOf(const engine::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    if (request.responseCode() / 100 != 2) return "HTTP " + std::to_string(request.responseCode());
    return "not a picture";
}

}  // namespace hero_item

using hero_item::FailureOf;
using hero_item::SpriteOf;

// Gives null when no panel is set or the stored object is of another type, so callers test the
// result.
WorldHeroMgr* HeroItem::Panel() const {
    HOTFIX(Panel);
    return dynamic_cast<WorldHeroMgr*>(_worldHeroMgr.Get());
}

void HeroItem::SetData(const UserRank& record, WorldHeroMgr* panel) {
    HOTFIX(SetData, record, panel);
    if (!ShowRecord(record, panel)) return;
    // Stops the earlier download first, or its late reply could paint an older player's picture
    // over the new one.
    if (_headIconCor) engine::StopRoutine(_headIconCor);
    _headIconCor = engine::StartRoutine(this, DownloadImage(_iconUrl));
}

// Returns true when a picture has to be downloaded, and false when the record has no address and
// the default icon is used.
bool HeroItem::ShowRecord(const UserRank& record, WorldHeroMgr* panel) {
    HOTFIX(ShowRecord, record, panel);
    _worldHeroMgr = panel;
    // Set before the icon branch below, which reads the default from the panel, as does a failed
    // download.
    if (panel && GameApplication::Instance)
        panel->_defaultHeadIcon = GameApplication::Instance->GetMulSprites("Sprite.icon2");
    if (_userRank == 0) _userRank = record.rank;
    bool medal = record.rank >= 1 && record.rank <= kMedalRanks;
    if (_rankIconImg) {
        _rankIconImg->gameObject().SetActive(medal);
        // Rank 1 maps to entry 0. Rank 0 wraps to a huge index, but the medal test keeps it from
        // being used.
        size_t at = static_cast<size_t>(record.rank - 1);
        if (medal && at < _rankIconList.size()) _rankIconImg->sprite = _rankIconList[at];
    }
    if (_rankTxt) {
        _rankTxt->gameObject().SetActive(!medal);
        if (!medal) _rankTxt->text = std::to_string(record.rank);
    }
    if (_rewardMoneyTxt) _rewardMoneyTxt->text = reward_texts::FenToYuan(record.amount);
    if (_integralTxt) _integralTxt->text = std::to_string(record.user_score);
    if (_nickNameTxt) {
        _nickNameTxt->richText = false;  // another player's name, never markup
        _nickNameTxt->text = record.user_name;
    }
    if (record.user_icon.empty()) {
        if (_headImage && panel) _headImage->sprite = panel->_defaultHeadIcon;
        return false;
    }
    _iconUrl = record.user_icon;
    return true;
}

// The address is taken by value because the routine outlives the call and _iconUrl may change
// while it waits.
engine::Routine HeroItem::DownloadImage(std::string address) {
    HOTFIX_ROUTINE(DownloadImage, address);
    auto request = engine::WebRequest::Get(address);
    auto reply = request->SendAndWait();
    co_await reply;
    // Zero means no download is pending, so later code won't try to stop this routine after its
    // wait.
    _headIconCor = 0;
    engine::Sprite* sprite = SpriteOf(*request);
    if (!sprite) {
        if (_headImage && Panel()) _headImage->sprite = Panel()->_defaultHeadIcon;
        Modules::LogError("HeroItem: " + address + ": " + FailureOf(*request));
        co_return;
    }
    if (_headImage) _headImage->sprite = sprite;
    // Files the picture under the address that was requested, not under whatever _iconUrl holds by
    // now.
    if (Panel()) Panel()->AddSprite(address, sprite);
}

// Ends a pending download with the row, so no reply is drawn into a disabled one.
void HeroItem::OnDisable() {
    HOTFIX(OnDisable);
    if (_headIconCor) engine::StopRoutine(_headIconCor);
    _headIconCor = 0;
}

DEFINE_DESCRIPTION(HeroItem)
