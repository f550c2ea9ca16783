#include "platform/engine/Resources.h"

#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

SceneObject* Made(SceneObject*) {
    return nullptr;
}

} // namespace

// Registrars given for later run once, all in their order, when the first path no template has is
// asked for; a check of what is registered already runs none.
TEST(ResourcesTest, RegistrarsOnDemandRunOnceAtTheFirstMissInTheirOrder) {
    Resources::ClearTemplates();
    Resources::Register("Pages/Hub", Made);
    std::vector<std::string> ran;
    Resources::RegisterOnDemand([&ran] {
        ran.push_back("club");
        Resources::Register("Pages/Club", Made);
        Resources::Register("Pages/Shared", Made);
    });
    Resources::RegisterOnDemand([&ran] {
        ran.push_back("shop");
        // A registrar may ask for a template itself: the others are not run again.
        EXPECT_TRUE(Resources::Has("Pages/Club"));
        Resources::Register("Pages/Shared", [](SceneObject* parent) { return parent; });
    });
    EXPECT_TRUE(Resources::Has("Pages/Hub"));
    EXPECT_FALSE(Resources::Registered("Pages/Club"));
    EXPECT_TRUE(ran.empty());

    SceneObject* parent = SceneObject::Create("Parent");
    EXPECT_EQ(Resources::Instantiate("Pages/Shared", parent), parent) << "the later registration holds";
    EXPECT_EQ(ran, (std::vector<std::string>{"club", "shop"}));
    EXPECT_TRUE(Resources::Registered("Pages/Club"));
    EXPECT_FALSE(Resources::Has("Pages/Missing"));
    EXPECT_EQ(ran.size(), 2u);
    Resources::ClearTemplates();
}

TEST(ResourcesTest, ClearingTheTemplatesDropsTheWaitingRegistrars) {
    bool ran = false;
    Resources::RegisterOnDemand([&ran] { ran = true; });
    Resources::ClearTemplates();
    EXPECT_FALSE(Resources::Has("Pages/Any"));
    EXPECT_FALSE(ran);
}
