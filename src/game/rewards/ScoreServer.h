#pragma once
// What every score-server view shares: the poll loop of a request, the text rows of a read reply,
// avatar addresses and the avatar download with its corner crop.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Routine.h"

class ScoreServer {
public:
    // The largest part of a downloaded avatar that is shown, from its lower-left corner.
    static constexpr int kAvatarCrop = 128;

    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Line = std::vector<std::string>;

    // Sends `request` and waits for it: a look every Modules::requestTime until Modules::maxTime
    // of such waits have passed, then without limit.
    static engine::Routine Poll(std::shared_ptr<engine::WebRequest> request);
    // A form post through the poll loop; `reply` receives the reply text (empty on a failure).
    static engine::Routine Read(std::string url, Fields fields, std::shared_ptr<std::string> reply);

    // The lines of a read reply split into fields; none for "null" or an empty text.
    static std::vector<Line> Rows(const std::string& reply);
    // Field `i` of a line as a decimal integer; false when it is missing or not a number.
    static bool Int(const Line& line, size_t i, int& out);
    // Field `i` of a line as text; false when it is missing or not valid UTF-8.
    static bool Text(const Line& line, size_t i, std::string& out);

    // The uploaded picture of a device: the avatar folder, the id as one escaped path segment, ".jpg".
    static std::string AvatarAddress(const std::string& idDevice);
    // Downloads an avatar, looking every Modules::requestTime; `done` gets the cropped sprite, or is
    // not called when nothing usable arrived.
    static engine::Routine LoadAvatar(std::string address, std::function<void(engine::Sprite*)> done);
    // The lower-left kAvatarCrop x kAvatarCrop pixels (or less) of a picture, pivoted at that corner.
    static engine::Sprite* Crop(engine::Texture& picture);

    // A name as the row format can carry it: without ";" and line breaks.
    static std::string CleanName(std::string name);
};
