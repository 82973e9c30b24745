/*
 * Talks to the score server through coroutines and turns its replies into rows of text fields.
 * Read posts a form, waits in Poll and fills the caller's shared string, which Rows then splits by
 * line feeds and semicolons. Int and Text check a single field, so a short or damaged row is
 * noticed where it is used. Avatars take a separate path, from address to download, decoding and
 * crop, and a failure there ends without a callback.
 */
#include "game/rewards/ScoreServer.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Texture.h"
#include "game/core/Modules.h"

namespace {
constexpr char kLineFeed = '\n';
constexpr char kFieldMark = ';';
// Whether text is UTF-8 throughout: no stray or cut sequences, overlong forms or surrogates.
bool WholeUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        size_t more = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : 4;
        // A count of 4 marks a byte that cannot begin a sequence. The second test finds a cut one:
        // with 2 bytes left and 2 more needed after the lead, 2 <= 2 fails it.
        if (more == 4 || s.size() - i <= more) return false;
        // The mask keeps the payload bits of the lead byte: 0x1F for one following byte, 0x0F for
        // two and 0x07 for three.
        uint32_t code = more == 0 ? lead : lead & (0x3Fu >> more);
        for (size_t k = 1; k <= more; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // The least value per length rejects overlong forms: C0 80 decodes to 0, below the 0x80
        // that two bytes must reach.
        if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}
}  // namespace

engine::Routine ScoreServer::Poll(std::shared_ptr<engine::WebRequest> request) {
    request->Send();
    float budget = 0;
    while (!request->isDone() && budget < Modules::maxTime) {
        // Adds up the waits asked for, not measured time, so slow frames stretch the real limit.
        budget += Modules::requestTime;
        auto wait = engine::WaitSeconds(Modules::requestTime);
        co_await wait;
    }
    if (!request->isDone()) {
        engine::WaitUntil finished{[request] { return request->isDone(); }};
        co_await finished;
    }
}

engine::Routine ScoreServer::Read(std::string url, Fields fields, std::shared_ptr<std::string> reply) {
    auto request = engine::WebRequest::PostForm(std::move(url), std::move(fields));
    auto poll = Poll(request);
    co_await poll;
    // Integer division accepts the codes 200 to 299. On a failure the reply string is left as the
    // caller passed it.
    if (request->error().empty() && request->responseCode() / 100 == 2)
        *reply = request->text();
    else
        Modules::LogWarning(
            "score server: " + request->url() + ": " +
            (request->error().empty() ? "HTTP " + std::to_string(request->responseCode()) : request->error()));
}

std::vector<ScoreServer::Line> ScoreServer::Rows(const std::string& reply) {
    std::vector<Line> rows;
    if (reply.empty() || reply == "null") return rows;
    std::string text = reply;
    while (!text.empty() && text.back() == kLineFeed) text.pop_back();
    size_t start = 0;
    while (true) {
        size_t end = text.find(kLineFeed, start);
        std::string lineText = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Line line;
        size_t from = 0;
        while (true) {
            size_t mark = lineText.find(kFieldMark, from);
            // An empty field is kept, so positions stay fixed: "a;;b" gives three fields, the
            // middle one empty.
            line.push_back(lineText.substr(from, mark == std::string::npos ? std::string::npos : mark - from));
            if (mark == std::string::npos) break;
            from = mark + 1;
        }
        rows.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

bool ScoreServer::Int(const Line& line, size_t i, int& out) {
    if (i >= line.size() || line[i].empty()) return false;
    const std::string& f = line[i];
    // Signs other than a leading minus, blanks and values beyond int are refused. For "12x" the
    // result is false although out already holds 12, so callers must look at the result first.
    auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), out);
    return ec == std::errc() && end == f.data() + f.size();
}

bool ScoreServer::Text(const Line& line, size_t i, std::string& out) {
    if (i >= line.size() || !WholeUtf8(line[i])) return false;
    out = line[i];
    return true;
}

std::string ScoreServer::AvatarAddress(const std::string& idDevice) {
    return Modules::linkGetAvatar + engine::UrlEncode(idDevice) + ".jpg";
}

engine::Sprite* ScoreServer::Crop(engine::Texture& picture) {
    engine::Rect corner{0, 0, static_cast<float>(std::min(picture.width(), kAvatarCrop)),
                        static_cast<float>(std::min(picture.height(), kAvatarCrop))};
    return &engine::Sprite::Create(picture, corner, {0, 0});
}

engine::Routine ScoreServer::LoadAvatar(std::string address, std::function<void(engine::Sprite*)> done) {
    auto request = engine::WebRequest::Get(address);
    request->Send();
    // Unlike Poll, this loop has no budget and looks at the same interval until the request is
    // done.
    while (!request->isDone()) {
        auto wait = engine::WaitSeconds(Modules::requestTime);
        co_await wait;
    }
    if (!request->error().empty() || request->responseCode() / 100 != 2) {
        Modules::Log("score server: no avatar at " + address);
        co_return;
    }
    std::unique_ptr<engine::Texture> decoded =
        engine::Texture::Decode(request->bytes().data(), request->bytes().size());
    if (!decoded) co_return;
    // The sprite refers to this texture after the routine has ended, so the catalogue takes over
    // its ownership.
    engine::Texture& picture = engine::AssetCatalog::Adopt(std::move(decoded));
    if (done) done(Crop(picture));
}

std::string ScoreServer::CleanName(std::string name) {
    std::erase_if(name, [](char c) { return c == kFieldMark || c == '\n' || c == '\r'; });
    return name;
}
