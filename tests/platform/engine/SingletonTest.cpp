/*
 * Checks values kept once per call site and put back by ResetAll. Each accessor returns a
 * reference to its kept value, so a test can change it, reset everything and look again.
 */
#include "platform/engine/Singleton.h"

#include "platform/engine/Weak.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace platform;

namespace {

// This and the next accessor hold the same type, but each passes a lambda with a closure type of
// its own, and the test expects two separate objects.
std::string& Token() {
    return Singleton<std::string>([](std::string& token) { token.clear(); });
}
std::string& Greeting() {
    return Singleton<std::string>([](std::string& greeting) { greeting = "hello"; });
}
Weak<int>& InstanceSlot() {
    return Singleton<Weak<int>>([](Weak<int>& slot) { slot.Reset(); });
}

} // namespace

TEST(SingletonTest, EachCallSiteKeepsItsOwnValueUntilTheResetBetweenTests) {
    Token() = "abc";
    Greeting() = "bye";
    EXPECT_EQ(&Token(), &Token());
    EXPECT_NE(&Token(), &Greeting());
    EXPECT_EQ(Token(), "abc");
    Singletons::ResetAll();
    EXPECT_EQ(Token(), "");
    EXPECT_EQ(Greeting(), "hello");
}

TEST(SingletonTest, InstanceSlotForgetsItsInstanceOnReset) {
    auto instance = std::make_shared<int>(7);
    InstanceSlot() = instance;
    ASSERT_TRUE(InstanceSlot().Alive());
    EXPECT_EQ(*InstanceSlot().Get(), 7);
    Singletons::ResetAll();
    EXPECT_FALSE(InstanceSlot().Alive()); // forgotten even though the object still exists
}

namespace {
struct Flags {
    static inline bool verbose = false;
};
// The initialiser runs during static initialisation, which registers the reset before a test body
// starts. The constant exists only to make that call happen, hence maybe_unused.
[[maybe_unused]] const bool kFlagsReset = ResetBetweenTests([] { Flags::verbose = false; });
} // namespace

TEST(SingletonTest, StaticFieldsGoBackBetweenTests) {
    Flags::verbose = true;
    Singletons::ResetAll();
    EXPECT_FALSE(Flags::verbose);
}
