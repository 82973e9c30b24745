/*
 * Checks that a script file is accepted only with a matching signature: 128 bytes of signature,
 * then the script text. Check returns the text or throws a ScriptError, and CheckMessage turns
 * either outcome into a string so tests can compare the exact message. Keys are read from text
 * when a ScriptSignature is made, and bad ones are refused there.
 */
#include <gtest/gtest.h>

#include "SignedScriptFixture.h"
#include "engine/script/Hotfix.h"

using engine::script::ScriptError;
using engine::script::ScriptSignature;

namespace {

using SignatureTest = SignedScriptFixture;

std::string CheckMessage(const ScriptSignature& s, const std::vector<uint8_t>& file) {
    try {
        s.Check(file, "Lua_1/m.lua");
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "passed";
}

TEST_F(SignatureTest, SignedFilePassesAndAnyChangedByteFails) {
    auto file = Signed("return 1 + 1");
    EXPECT_EQ(file.size(), 128u + 12u);
    EXPECT_EQ(signature->Check(file, "m"), "return 1 + 1");

    // The first and last byte of the signature, then the first and last of the script.
    for (size_t at : {size_t{0}, size_t{127}, size_t{128}, file.size() - 1}) {
        auto tampered = file;
        tampered[at] ^= 0x01;
        EXPECT_EQ(CheckMessage(*signature, tampered), "Lua_1/m.lua has invalid signature!") << "byte " << at;
    }
    auto longer = file;
    longer.push_back(' ');
    EXPECT_EQ(CheckMessage(*signature, longer), "Lua_1/m.lua has invalid signature!");
}

TEST_F(SignatureTest, ShortFileFailsAndBareSignatureIsAnEmptyScript) {
    auto file = Signed("");
    ASSERT_EQ(file.size(), 128u);
    EXPECT_EQ(signature->Check(file, "m"), "");
    // One byte fewer leaves 127, which fails on length before any signature can be compared.
    file.pop_back();
    EXPECT_EQ(CheckMessage(*signature, file), "Lua_1/m.lua length less than 128!");
    EXPECT_EQ(CheckMessage(*signature, {}), "Lua_1/m.lua length less than 128!");
}

TEST_F(SignatureTest, AnotherKeyRejectsTheFile) {
    auto otherKeys = signing::MakeKeyPair(folder / "other");
    ScriptSignature other(signing::ReadPublicKeyText(otherKeys));
    EXPECT_EQ(CheckMessage(other, Signed("print(1)")), "Lua_1/m.lua has invalid signature!");
}

TEST_F(SignatureTest, MalformedKeyTextsAreRefused) {
    std::string good = publicKey;
    ASSERT_EQ(good.size(), 200u);
    std::string wrongMagic = good;
    wrongMagic[12] = wrongMagic[12] == 'A' ? 'B' : 'A';  // inside the "RSA1" key header
    // 196 is a multiple of four, so the shortened text is still well-formed base64 and only the
    // key inside is incomplete.
    const std::vector<std::string> bad = {"", "not base64!", good.substr(0, 196), good + "AAAA", wrongMagic};
    for (const auto& text : bad) EXPECT_THROW(ScriptSignature{text}, std::invalid_argument) << text;
    EXPECT_NO_THROW(ScriptSignature{good + "\n"});
}

}  // namespace
