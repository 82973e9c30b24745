// Signed patch scripts replace method bodies through the hot-fix hook.
#include <gtest/gtest.h>

#include "SignedScriptFixture.h"
#include "engine/reflect/Describe.h"
#include "engine/script/Hotfix.h"
#include "engine/script/LuaError.h"

namespace {

// Not derived from engine::Object, so a patch gets it only as a record lent for the length of the
// call.
struct Receipt {
    PATCHABLE(Receipt)
public:
    Receipt() {
        // Set before the hook, so a constructor patch starts from 1 and not from the initializer's
        // 0.
        total = 1;
        HOTFIX_CTOR();
    }
    int total = 0;
};

class Shop : public engine::Object {
    PATCHABLE(Shop)
public:
    Shop() {
        stock = 3;
        HOTFIX_CTOR();
    }
    int Price(int count) {
        // The hook comes first, so a patch replaces everything below it; with an empty slot the
        // call goes on into the body.
        HOTFIX(Price, count);
        return count * unitPrice;
    }
    bool TryBuy(int count, std::string& receipt) {
        // A patch returns the bool first and the new value of the reference parameter as a second
        // result.
        HOTFIX(TryBuy, count, receipt);
        if (count > stock) return false;
        stock -= count;
        receipt = "sold " + std::to_string(count);
        return true;
    }
    void Restock(int n) {
        // Restock alone would be ambiguous, so each overload gives its signature, here and in
        // DESCRIBE.
        HOTFIX_OVERLOAD(Restock, void(int), n);
        stock += n;
    }
    void Restock(int n, int times) {
        HOTFIX_OVERLOAD(Restock, void(int, int), n, times);
        stock += n * times;
    }
    static int Discount(int percent) {
        // There is no object to take the class from, so it is named outright, and a patch gets no
        // self.
        HOTFIX_STATIC(Shop, Discount, percent);
        return 100 - percent;
    }
    int stock = 0;

private:
    std::string Whisper() const {
        HOTFIX(Whisper);
        return "secret " + std::to_string(secret);
    }
    int unitPrice = 5;
    int secret = 42;
};

}  // namespace

DESCRIBE(Receipt, total)
DESCRIBE(Shop, stock, unitPrice, secret, Price, TryBuy, (Restock, void(int)), (Restock, void(int, int)), Discount,
         Whisper)

namespace {

using engine::reflect::Value;
using engine::script::LuaEnv;
using engine::script::ScriptError;

class HotfixTest : public SignedScriptFixture {
protected:
    void SetUp() override {
        SignedScriptFixture::SetUp();
        Serve(env);
    }
    // A test that patches a further method must add its name here. Restock appears once because
    // one name empties both overloads.
    void TearDown() override {
        // Slots are process-wide: leave none filled for a later test in this process.
        env.DoString(
            "for _, n in ipairs({'Price','TryBuy','Restock','Discount','Whisper','ctor'}) do "
            "hotfix(Classes.Shop, n, nil) end hotfix(Classes.Receipt, 'ctor', nil)",
            "cleanup");
        SignedScriptFixture::TearDown();
    }
    // Runs a signed patch module the way the host does.
    void Apply(std::string_view code) {
        files["myHotfix"] = Signed(code);
        // require runs a module once per environment, so a second Apply in the same test would not
        // run its new code.
        env.DoString("require 'myHotfix'", "myHotfix");
    }
    LuaEnv env;
};

TEST_F(HotfixTest, PatchReplacesBodyWithResultsAndOutParameters) {
    Shop shop;
    Apply(R"(
        hotfix(Classes.Shop, 'Price', function(self, count) return count * self.unitPrice * 2 end)
        hotfix(Classes.Shop, {
            TryBuy = function(self, count)
                self.stock = self.stock - count
                return true, 'patched ' .. count
            end,
            Discount = function(percent) return percent end,
        })
    )");
    // 3 * 5 * 2 is 30, against 15 from the body. Buying 10 with a stock of 3 would be refused by
    // the body, but the patch allows it and leaves 3 - 10 = -7. Discount would give 85 unpatched.
    EXPECT_EQ(shop.Price(3), 30);
    std::string receipt;
    EXPECT_TRUE(shop.TryBuy(10, receipt));
    EXPECT_EQ(receipt, "patched 10");
    EXPECT_EQ(shop.stock, -7);
    EXPECT_EQ(Shop::Discount(15), 15);
}

TEST_F(HotfixTest, OneNamePatchesEveryOverloadAndNilEmptiesThem) {
    Shop shop;
    // One Lua function serves both overloads. The shorter one leaves times nil, so 100 + 2 * 1 is
    // 102, and the longer one gives 100 + 2 * 3 = 106.
    Apply(R"(hotfix(Classes.Shop, 'Restock', function(self, n, times) self.stock = 100 + n * (times or 1) end))");
    shop.Restock(2);
    EXPECT_EQ(shop.stock, 102);
    shop.Restock(2, 3);
    EXPECT_EQ(shop.stock, 106);

    // The omitted third argument counts as nil and empties both slots. The bodies then add to what
    // the patch left: 106 + 2 is 108, and 1 * 2 more is 110.
    env.DoString("hotfix(Classes.Shop, 'Restock')", "chunk");
    shop.Restock(2);
    EXPECT_EQ(shop.stock, 108);
    shop.Restock(1, 2);
    EXPECT_EQ(shop.stock, 110);
}

TEST_F(HotfixTest, ConstructorPatchRunsAfterOwnSetUp) {
    // Expected values depend on the constructor's own assignments having run: 3 + 10 is 13 and 1 *
    // 7 is 7, where a patch run too early would give 10 and 0.
    Apply(R"(
        hotfix(Classes.Shop, 'ctor', function(self) self.stock = self.stock + 10 end)
        hotfix(Classes.Receipt, 'ctor', function(self) self.total = self.total * 7 end)
    )");
    Shop shop;
    EXPECT_EQ(shop.stock, 13);
    Receipt receipt;
    EXPECT_EQ(receipt.total, 7);
}

TEST_F(HotfixTest, RecordLentToAPatchIsCutOffAfterTheCall) {
    // Storing self in a global lets the script keep the record past the call, when the C++ object
    // is already gone. Using it then must raise an error instead of touching dead memory.
    Apply(R"(hotfix(Classes.Receipt, 'ctor', function(self) kept = self end))");
    { Receipt receipt; }
    auto results = env.DoString("return pcall(function() return kept.total end)", "chunk");
    EXPECT_FALSE(results[0].AsBool());
    EXPECT_NE(results[1].AsText().find("lent"), std::string::npos) << results[1].AsText();
}

TEST_F(HotfixTest, ErrorInPatchSurfacesAtTheCallSiteAndSlotKeepsIt) {
    Shop shop;
    Apply("hotfix(Classes.Shop, 'Price', function(self, count)\n  error('no sale of ' .. count)\nend)");
    // The second attempt shows that an error does not empty the slot: the patch runs and fails
    // again, and the call never falls back to the body.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            shop.Price(4);
            FAIL() << "the patch's error did not surface";
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), "Lua_1/myHotfix.lua:2: no sale of 4");
        }
    }
    EXPECT_EQ(shop.stock, 3);
}

TEST_F(HotfixTest, PatchReachesPrivateMembers) {
    Shop shop;
    Apply(R"(hotfix(Classes.Shop, 'Whisper', function(self)
        self.secret = self.secret + 1
        return 'patched ' .. self.secret
    end))");
    env.Globals().Set("shop", Value(engine::Ref<engine::Object>(&shop)));
    // A call made from Lua passes through the same hook as one from C++, so it gets the patch: 42
    // + 1 is 43. unitPrice is private as well, and readable because DESCRIBE names it.
    auto results = env.DoString("return shop:Whisper(), shop.unitPrice", "chunk");
    EXPECT_EQ(results[0].AsText(), "patched 43");
    EXPECT_EQ(results[1].AsInt(), 5);
}

TEST_F(HotfixTest, TamperedOrShortModuleRunsNothing) {
    Shop shop;
    auto file = Signed("ran = true hotfix(Classes.Shop, 'Price', function() return 0 end)");
    auto tampered = file;
    // Damages only the last letter of 'end', keeping the length, while the 100-byte copy fails the
    // length check instead.
    tampered.back() = ' ';
    auto shortFile = std::vector<uint8_t>(file.begin(), file.begin() + 100);
    struct Case {
        std::vector<uint8_t> bytes;
        std::string message;
    };
    for (const auto& c : {Case{tampered, "Lua_1/myHotfix.lua has invalid signature!"},
                          Case{shortFile, "Lua_1/myHotfix.lua length less than 128!"}}) {
        files["myHotfix"] = c.bytes;
        try {
            env.DoString("require 'myHotfix'", "myHotfix");
            ADD_FAILURE() << "the module was accepted";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Setting ran is the module's first statement, so nil proves that not even the beginning
        // was executed.
        EXPECT_TRUE(env.Globals().Get("ran").IsNone());
        EXPECT_EQ(shop.Price(2), 10);
    }
}

TEST_F(HotfixTest, RegistrationRefusesWhatItCannotPatch) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hotfix(Classes.Shop, 'Missing', function() end)", "Shop has no method 'Missing'"},
        {"hotfix('NoSuchClass', 'Price', function() end)", "no class named 'NoSuchClass'"},
        {"hotfix(Classes.Shop, 'Price', 42)", "expected a function or nil"},
    };
    for (const auto& [code, message] : cases) {
        try {
            env.DoString(code, "chunk");
            ADD_FAILURE() << code;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    Shop shop;
    // The refused registrations left the slot empty, so the body answers with 1 * 5.
    EXPECT_EQ(shop.Price(1), 5);
}

TEST_F(HotfixTest, PatchesOutliveTheEnvironmentThatMadeThem) {
    Shop shop;
    {
        // Destroyed at the end of the block while the slot still holds its function, which must
        // remain callable. TearDown later empties the slot through the fixture's own environment,
        // as any environment may do.
        LuaEnv old;
        old.DoString("hotfix(Classes.Shop, 'Price', function(self, n) return -n end)", "chunk");
    }
    EXPECT_EQ(shop.Price(6), -6);
}

}  // namespace
