// The stand-in score server over HTTP: record posts, score bands, the own row and avatars.
#include <gtest/gtest.h>
#include <httplib.h>

#include "ServerFixture.h"

namespace standin::test {
namespace {

// Adds an unsigned HTTP client beside the signed one of ServerFixture. It is built after
// ServerFixture::SetUp, since baseUrl is empty until the server has started.
class ScoreServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        plain = std::make_unique<httplib::Client>(baseUrl);
    }
    // Hands back the body whatever the HTTP status. A failed connection becomes a text, so a
    // comparison prints it instead of reading an empty result.
    std::string Post(const std::string& name, const httplib::Params& form) {
        auto reply = plain->Post(("/Ostrander/Pulpstrike/" + name).c_str(), form);
        return reply ? reply->body : "(no answer)";
    }
    // Splits lines into rows and rows at semicolons. An empty text gives no rows, "null" gives one
    // row of one field, and an empty last field is dropped, so "a;b;" counts two fields.
    std::vector<std::vector<std::string>> Rows(const std::string& text) {
        std::vector<std::vector<std::string>> rows;
        std::stringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::stringstream parts(line);
            for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
            rows.push_back(fields);
        }
        return rows;
    }
    std::unique_ptr<httplib::Client> plain;
};

TEST_F(ScoreServerTest, PostsAndReadsRowsByBand) {
    EXPECT_EQ(server.ScoreUrl(), baseUrl + "/");
    // The name holds both separators of the row format; left in, they would break this row into
    // more than one line and shift its fields.
    EXPECT_EQ(
        Post("PostScore.php",
             {{"idDevice", "device-1"}, {"name", "A;B\nC"}, {"score", "640"}, {"weapon", "3"}, {"indexAvatar", "0"}}),
        "Done");
    struct Band {
        const char *min, *max;
        int64_t least, most;
    };
    // minScore is inclusive and maxScore exclusive: the band 500 to 1000 may return 500 but at
    // most 999, so neighbouring bands share no score.
    for (const Band& band : {Band{"1000", nullptr, 1000, INT64_MAX}, Band{"500", "1000", 500, 999},
                             Band{"100", "500", 100, 499}, Band{"0", "100", 0, 99}}) {
        httplib::Params form{{"limit", "30"}, {"minScore", band.min}};
        // The top band has no upper end, so the parameter is left out; a null pointer cannot
        // become a string.
        if (band.max) form.emplace("maxScore", band.max);
        auto rows = Rows(Post("GetScore.php", form));
        ASSERT_GE(rows.size(), 2u) << "sample rows in band " << band.min;
        int64_t last = INT64_MAX;
        for (const auto& row : rows) {
            // Fatal on purpose, because row[2] is read next.
            ASSERT_EQ(row.size(), 6u);
            int64_t score = std::stoll(row[2]);
            EXPECT_GE(score, band.least);
            EXPECT_LE(score, band.most);
            EXPECT_LE(score, last) << "best first";
            last = score;
        }
    }
    auto band = Rows(Post("GetScore.php", {{"limit", "30"}, {"minScore", "500"}, {"maxScore", "1000"}}));
    // Reading row[5] is covered by the loop above, which asserted six fields per row for this same
    // query.
    auto mine = std::find_if(band.begin(), band.end(), [](const auto& row) { return row[5] == "device-1"; });
    ASSERT_NE(mine, band.end());
    EXPECT_EQ((*mine)[1], "ABC") << "the row format cannot carry ; or line breaks";
    EXPECT_EQ((*mine)[3], "3");
    EXPECT_EQ((*mine)[4], "0");

    auto top = Rows(Post("GetScore.php", {{"limit", "1"}}));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0][2], "2030");

    // Here field 3 is the rank, where GetScore.php has the weapon. Four better rows make 640 the
    // fifth, so ranks count from 1.
    auto own = Rows(Post("GetMyScore.php", {{"idDevice", "device-1"}}));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0][2], "640");
    EXPECT_EQ(own[0][3], "5") << "three samples of 1000 and more and one of 860 rank above";
    EXPECT_EQ(Post("GetMyScore.php", {{"idDevice", "nobody"}}), "null");
    EXPECT_EQ(Post("GetScore.php", {{"limit", "30"}, {"minScore", "5000"}}), "null");

    // A new post replaces the device's row; malformed ones are refused.
    EXPECT_EQ(Post("PostScore.php",
                   {{"idDevice", "device-1"}, {"name", "A"}, {"score", "1200"}, {"weapon", "3"}, {"indexAvatar", "2"}}),
              "Done");
    // Rank 3 means that two samples still beat 1200; the third one of 1000 or more has fallen
    // behind.
    EXPECT_EQ(Rows(Post("GetMyScore.php", {{"idDevice", "device-1"}}))[0][3], "3");
    EXPECT_NE(Post("PostScore.php",
                   {{"idDevice", "device-1"}, {"name", "A"}, {"score", "x"}, {"weapon", "3"}, {"indexAvatar", "2"}}),
              "Done");
    // This post lacks idDevice, the one above has a score that is no number.
    EXPECT_NE(Post("PostScore.php", {{"name", "A"}, {"score", "1"}, {"weapon", "3"}, {"indexAvatar", "2"}}), "Done");
    Restart();
    // Restart() renews baseUrl and the signed client, but not this one, which belongs to the
    // derived class.
    plain = std::make_unique<httplib::Client>(baseUrl);
    // 1200 also shows that the refused posts in between left the row as it was.
    EXPECT_EQ(Rows(Post("GetMyScore.php", {{"idDevice", "device-1"}}))[0][2], "1200") << "kept across restarts";
}

TEST_F(ScoreServerTest, StoresAvatarsUnderAnEscapedDevice) {
    // The slash would split a path and the space needs escaping in a URL, hence a%2Fb%20z in the
    // request below.
    const std::string device = "a/b z";
    // Only the leading bytes look like a picture and plain text follows, so the upload must pass
    // without being decodable.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "picture";
    httplib::MultipartFormDataItems upload = {{"fileUpload", jpeg, device + ".jpg", "image/jpeg"}};
    auto stored = plain->Post("/Ostrander/Pulpstrike/UpAvatar.php", upload);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->body, "Done");
    auto picture = plain->Get("/Ostrander/Pulpstrike/avatars/a%2Fb%20z.jpg");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body, jpeg);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(plain->Get("/Ostrander/Pulpstrike/avatars/other.jpg")->status, 404);

    // Name and declared type both say JPEG, so the refusal has to come from the content.
    httplib::MultipartFormDataItems notJpeg = {{"fileUpload", "GIF89a", "x.jpg", "image/jpeg"}};
    EXPECT_NE(plain->Post("/Ostrander/Pulpstrike/UpAvatar.php", notJpeg)->body, "Done");
    httplib::MultipartFormDataItems climbing = {{"fileUpload", jpeg, "../../escape.jpg", "image/jpeg"}};
    EXPECT_EQ(plain->Post("/Ostrander/Pulpstrike/UpAvatar.php", climbing)->body, "Done");
    // From the avatar folder, two steps up lead to the parent of the profile, where the file would
    // land if the name were used as a path.
    EXPECT_FALSE(std::filesystem::exists(profile.parent_path() / "escape.jpg"));
    size_t pictures = 0;
    // The walk does not enter subfolders: an unescaped "a/b z.jpg" would appear as a folder "a"
    // without the extension and fail here.
    for (const auto& entry : std::filesystem::directory_iterator(profile / "standin-avatars")) {
        EXPECT_EQ(entry.path().extension(), ".jpg");
        ++pictures;
    }
    EXPECT_EQ(pictures, 4u) << "every picture lies in the avatar folder: two uploads and the two samples' own";
}

}  // namespace
}  // namespace standin::test
