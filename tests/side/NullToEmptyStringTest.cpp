// The JSON contract that writes text properties holding none as empty texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/reflect/Describe.h"
#include "game/webservices/NullToEmptyStringResolver.h"
#include "game/webservices/NullToEmptyStringValueProvider.h"

namespace {

// Checks a JSON contract on a small record with a base class, which mixes optional and plain texts
// and numbers and adds a static field. The tests work at two levels: single properties, read and
// set through their value providers, and whole objects written to and filled from JSON. The
// default resolver writes the same record for comparison.
struct ProfileBase {
    DESCRIBED(ProfileBase)
public:
    std::optional<std::string> id;
};

struct ProfileRecord : ProfileBase {
    DESCRIBED(ProfileRecord, ProfileBase)
public:
    std::optional<std::string> nickname;
    std::string city = "x";
    std::optional<int> level;
    int count = 0;
    // Described below like the other fields, yet the tests expect no property for it because it is
    // static.
    static inline std::optional<std::string> shared;
};

}  // namespace

DESCRIBE(ProfileBase, id)
DESCRIBE(ProfileRecord, nickname, city, level, count, shared)

namespace {

const engine::reflect::ClassInfo& Info() {
    return engine::reflect::InfoOf<ProfileRecord>();
}

// Finds one property by name. An unknown name throws, so a field that dropped out of the contract
// fails the test at once.
JsonProperty Property(const DefaultContractResolver& resolver, const std::string& name) {
    for (auto& p : resolver.CreateProperties(Info(), DefaultContractResolver::MemberSerialization::OptOut))
        if (p.PropertyName == name) return p;
    throw std::runtime_error("no property " + name);
}

TEST(NullToEmptyString, ATextHoldingNoneReadsAsTheEmptyTextAndNothingElseChanges) {
    NullToEmptyStringResolver resolver;
    ProfileRecord account;
    EXPECT_EQ(Property(resolver, "nickname").ValueProvider->GetValue(&account).AsText(), "");
    EXPECT_EQ(Property(resolver, "count").ValueProvider->GetValue(&account).AsInt(), 0);
    // An optional number still reads as none: the replacement goes by the type of the field and
    // leaves everything but texts alone.
    EXPECT_TRUE(Property(resolver, "level").ValueProvider->GetValue(&account).IsNone());
    account.nickname = "Kiwi";
    EXPECT_EQ(Property(resolver, "nickname").ValueProvider->GetValue(&account).AsText(), "Kiwi");
    // Setting none stores none and not an empty text, so the replacement works on reading only.
    Property(resolver, "nickname").ValueProvider->SetValue(&account, engine::reflect::Value());
    EXPECT_EQ(account.nickname, std::nullopt);
}

TEST(NullToEmptyString, TheWriterWritesEmptyTextsWhereTheDefaultWritesNull) {
    ProfileRecord account;
    account.count = 3;
    std::vector<std::string> names;
    NullToEmptyStringResolver resolver;
    for (auto& p : resolver.CreateProperties(Info(), DefaultContractResolver::MemberSerialization::OptOut))
        names.push_back(p.PropertyName);
    // Instance fields only, the base's first.
    EXPECT_EQ(names, (std::vector<std::string>{"id", "nickname", "city", "level", "count"}));
    // The same record gives three nulls here. With the other resolver below only the one for level
    // is left, since id and nickname are texts.
    EXPECT_EQ(DefaultContractResolver().Serialize(Info(), &account).dump(),
              R"({"id":null,"nickname":null,"city":"x","level":null,"count":3})");
    EXPECT_EQ(resolver.Serialize(Info(), &account).dump(),
              R"({"id":"","nickname":"","city":"x","level":null,"count":3})");
}

TEST(NullToEmptyString, TheReaderSetsThePropertiesItNames) {
    ProfileRecord account;
    NullToEmptyStringResolver resolver;
    // "unknown" matches no property and is passed over without an error, and the null for id
    // leaves it holding none.
    resolver.Populate(nlohmann::ordered_json::parse(R"({"nickname":"Lime","level":4,"unknown":1,"id":null})"), Info(),
                      &account);
    EXPECT_EQ(account.nickname, "Lime");
    EXPECT_EQ(account.level, 4);
    EXPECT_EQ(account.id, std::nullopt);
    // The top level has to be an object; a list throws.
    EXPECT_ANY_THROW(resolver.Populate(nlohmann::ordered_json::parse("[1]"), Info(), &account));
}

}  // namespace
