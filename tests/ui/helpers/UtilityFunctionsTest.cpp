/*
 * Covers the text, number, enum and scene-tree helpers of the interface. The cash tests need a
 * resources folder and a culture, because units and separators come from there; the other text and
 * enum tests are tables of inputs and expected results. The tests at the end build small object
 * trees in a simulated world and check stretching, shaking, searching and clearing.
 */
#include "ui/helpers/UtilityFunctions.h"

#include "core/PageState.h"
#include "tests/support/TestWorld.h"
#include "ui/navigation/PageStateNames.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvela {
namespace {

// A resources folder whose English table holds the three abbreviations, so results show the units.
class UtilityFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resources folder is shared by the whole process, so the old one is remembered here
        // and put back in TearDown.
        previous = platform::Resources::Folder();
        folder = world.DataFolder() / "resources";
        std::filesystem::create_directories(folder / "i18n");
        // The temporary stream closes at the end of this statement, so the table is completely
        // written before the folder is switched.
        std::ofstream(folder / "i18n" / "English.json")
            << R"({"Misc/Pricetags/Billions.abbr": "B", "Misc/Pricetags/Millions.abbr": "M",
                   "Misc/Pricetags/Thousands.abbr": "K"})";
        platform::Resources::SetFolder(folder);
    }
    void TearDown() override { platform::Resources::SetFolder(previous); }

    testing_support::TestWorld world;
    std::filesystem::path previous, folder;
};

// One amount with its formatting flags and the text expected in each culture. An empty mod leaves
// the number format to the function.
struct CashCase {
    double cash;
    bool abbr;
    bool eightDigits;
    const char* mod;
    const char* english;
    const char* german;
};

TEST_F(UtilityFunctionsTest, CashToStringInTwoCultures) {
    // Abbreviated amounts are cut towards minus infinity: -12300 is -12.3 thousand and becomes
    // -13K, while 123456789 becomes 123.4M. Plain ones are rounded, so 12345.6 gives 12,346. With
    // eight digits allowed, 98999999 is written out and 99000000 turns into 99.0M. Without abbr,
    // billions stay in millions.
    const CashCase cases[] = {
        {12345678, true, true, "", "12,345,678", "12.345.678"},
        // Past a float's 24 bits, below the millions' cut: every digit kept.
        {20000001, true, true, "", "20,000,001", "20.000.001"},
        {98999999, false, true, "", "98,999,999", "98.999.999"},
        {123456789.0f, true, true, "", "123.4M", "123,4M"},
        {2500000000.0f, true, true, "", "2.500B", "2,500B"},
        {2500000000.0f, false, true, "", "2,500.0M", "2.500,0M"},
        {12345, true, false, "", "12K", "12K"},
        {1500000, true, false, "", "1.5M", "1,5M"},
        {999, true, false, "", "999", "999"},
        {0, true, true, "", "0", "0"},
        {-120000000, true, true, "", "-120.0M", "-120,0M"},
        {99000000, false, true, "", "99.0M", "99,0M"},
        {-12300, true, false, "", "-13K", "-13K"},
        {12345.6f, false, false, "", "12,346", "12.346"},
        {1234, true, true, "", "1,234", "1.234"},
        {1234567, true, false, "n2", "1.23M", "1,23M"},
    };
    for (const char* culture : {"en_GB", "de_DE"}) {
        platform::Localization::Instance().SetCulture(culture);
        for (const auto& c : cases) {
            std::string expected = std::string(culture) == "en_GB" ? c.english : c.german;
            EXPECT_EQ(UtilityFunctions::CashToString(c.cash, c.abbr, c.eightDigits, c.mod), expected)
                << culture << " " << c.cash << " abbr " << c.abbr << " eight " << c.eightDigits << " mod "
                << c.mod;
        }
    }
}

// The digit in the format sets how many decimals survive: for n1, 123.456 is scaled to 1234.56,
// cut to 1234 and gives 123.4. Negative values move away from zero, so -1.25 gives -1.3. An empty
// format leaves the value alone.
TEST(FloorCashValueTest, CutsTowardsMinusInfinityAtTheFormatsPrecision) {
    struct Case {
        float cash;
        const char* mod;
        float expected;
    } cases[] = {
        {12.9f, "n0", 12},     {-12.3f, "n0", -13},   {123.456f, "n1", 123.4f}, {123.456f, "N1", 123.4f},
        {-1.25f, "n1", -1.3f}, {2.999f, "n2", 2.99f}, {2.5004f, "n3", 2.5004f}, {7.77f, "", 7.77f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UtilityFunctions::FloorCashValue(c.cash, c.mod), c.expected)
            << c.cash << " " << c.mod;
}

// A two-part name becomes an initial, a dot, two spaces and as many surname letters as the limit
// less four: 6 of 10, or 4 of 8. A leading blank makes the first part empty, so the initial is
// missing. A single word is simply cut to the limit.
TEST(ShortenedManagerNameTest, Cases) {
    testing_support::TestWorld world;
    EXPECT_EQ(UtilityFunctions::GetShortenedManagerName("John Smithson", 10), "J.  Smiths");
    EXPECT_EQ(UtilityFunctions::GetShortenedManagerName("Maximilian", 5), "Maxim");
    EXPECT_EQ(UtilityFunctions::GetShortenedManagerName("Ann", 5), "Ann");
    EXPECT_EQ(UtilityFunctions::GetShortenedManagerName(" Smithson Jones", 8), ".  Smit");
    EXPECT_EQ(UtilityFunctions::GetShortenedManagerName("Anyone", 2), "");
}

// Three digits are doubled, so f80 means ff8800, or 255, 136, 0. The second argument is alpha as a
// byte. Empty text gives white, and the unreadable pair zz counts as full red and leaves a
// warning.
TEST(HexToColorTest, Cases) {
    testing_support::TestWorld world;
    EXPECT_EQ(UtilityFunctions::HexToColor("#FFF"), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(UtilityFunctions::HexToColor(""), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(UtilityFunctions::HexToColor("zz0000", 128), (platform::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(world.Logged("not a hex colour: zz0000", platform::LogLevel::Warning));
    EXPECT_EQ(UtilityFunctions::HexToColor("#ff8800"), platform::Color::FromBytes(255, 136, 0));
    EXPECT_EQ(UtilityFunctions::HexToColor("f80", 0), platform::Color::FromBytes(255, 136, 0, 0));
}

// The gap before NEUTRAL makes its value differ from its position, so parsing "5" proves that
// numbers are matched by value.
enum class Side { HOME = 0, AWAY = 1, NEUTRAL = 5 };

} // namespace

// The specialization has to stand outside the unnamed namespace, in a namespace that encloses the
// primary template, so the unnamed one is closed here and opened again below.
template <> struct EnumNames<Side> {
    static constexpr EnumMember<Side> members[] = {
        {Side::HOME, "HOME"}, {Side::AWAY, "AWAY"}, {Side::NEUTRAL, "NEUTRAL"}};
};

namespace {

TEST(EnumUtilsTest, ParseIgnoresCaseAndBlanks) {
    using E = UtilityFunctions::EnumUtils;
    EXPECT_EQ(E::Parse<Side>("  home "), Side::HOME);
    EXPECT_EQ(E::Parse<Side>("Away"), Side::AWAY);
    EXPECT_EQ(E::Parse<Side>(""), std::nullopt);
    EXPECT_EQ(E::Parse<Side>("left"), std::nullopt);
    EXPECT_EQ(E::Parse<PageState>("manager_hub"), PageState::MANAGER_HUB);
}

// Names must match in case, digits are read as the enum's value, and the rest falls back to the
// default. The row "home" gives HOME by that fallback; "away" with NEUTRAL as default shows the
// difference.
TEST(EnumUtilsTest, ParseNotNullIsExact) {
    using E = UtilityFunctions::EnumUtils;
    struct Case {
        const char* text;
        Side expected;
    } cases[] = {{"AWAY", Side::AWAY}, {"home", Side::HOME}, {"NEUTRAL", Side::NEUTRAL},
                 {"5", Side::NEUTRAL}, {"1", Side::AWAY},    {"x1", Side::HOME},
                 {"", Side::HOME}};
    for (const auto& c : cases)
        EXPECT_EQ(E::ParseNotNull<Side>(c.text), c.expected) << c.text;
    EXPECT_EQ(E::ParseNotNull<Side>("away", Side::NEUTRAL), Side::NEUTRAL);
    EXPECT_EQ(E::ParseNotNull<PageState>("MATCHES_REDIRECT"), PageState::MATCHES_REDIRECT);
    EXPECT_EQ(E::ParseNotNull<PageState>("matches_redirect"), PageState::EMPTY);
}

} // namespace
} // namespace Quorvela

namespace {
struct HierarchyTest : ::testing::Test {
    testing_support::TestWorld world;
};
// Has no behaviour of its own; it only gives the searches by type something to find.
class Marker : public platform::Component {};
} // namespace

TEST_F(HierarchyTest, ShakeEndsWhereItStartedAndStretchFillsTheParent) {
    auto* parent = platform::RectTransform::Create("Parent");
    parent->SetSizeDelta({200, 100});
    auto* child = platform::RectTransform::Create("Child", &parent->GetSceneObject());
    child->SetSizeDelta({10, 10});
    child->GetSceneObject().GetTransform().SetLocalScale({2, 2, 1});
    // The child starts at 10 by 10 and scale 2. Stretching must fix both, filling the parent's 200
    // by 100 and setting the scale back to 1.
    Quorvela::UtilityFunctions::StretchTransform(&child->GetSceneObject());
    EXPECT_EQ(child->GetRect().width, 200);
    EXPECT_EQ(child->GetRect().height, 100);
    EXPECT_EQ(child->GetSceneObject().GetTransform().LocalScale(), (platform::Vec3{1, 1, 1}));

    auto* shaken = platform::SceneObject::Create("Shaken");
    shaken->GetTransform().SetPosition({5, 6, 7});
    Quorvela::UtilityFunctions::ScreenShake(shaken, 3);
    // In the middle of the shake only z is checked, as the shake must not change depth. At 0.56 s
    // it is over and the position must match exactly, with no drift left.
    world.Advance(0.26);
    EXPECT_EQ(shaken->GetTransform().Position().z, 7);
    world.Advance(0.3);
    EXPECT_EQ(shaken->GetTransform().Position(), (platform::Vec3{5, 6, 7}));
}

TEST_F(HierarchyTest, SearchesClearAndLookAt) {
    using Quorvela::TransformExtension;
    auto* root = platform::SceneObject::Create("Root");
    auto* a = platform::SceneObject::Create("A", root);
    auto* a1 = platform::SceneObject::Create("Deep", a);
    auto* b = platform::SceneObject::Create("B", root);
    // This marker lies two levels down and the other only one, yet it must come first, because the
    // search goes through all of A before it reaches B.
    auto* first = a1->AddComponent<Marker>();
    auto* second = b->AddComponent<Marker>();
    EXPECT_EQ(TransformExtension::FindChildDeep(root, "Deep"), a1);
    EXPECT_EQ(TransformExtension::FindChildDeep(root, "Nope"), nullptr);
    EXPECT_EQ(TransformExtension::FindFirstChildWithType<Marker>(root), first);
    // The list already holds one marker. The expected result has each marker once and in tree
    // order, so old contents must not stay in front.
    std::vector<Marker*> all{second};
    TransformExtension::FindAllChildrenWithType(root, all);
    EXPECT_EQ(all, (std::vector<Marker*>{first, second}));
    root->AddComponent<Marker>();
    EXPECT_EQ(TransformExtension::FindFirstChildWithType<Marker>(root), first); // the parent is not looked at

    Quorvela::UtilityFunctions::ChangeLayersRecursively(root, 5);
    EXPECT_EQ(a1->Layer(), 5);
    EXPECT_EQ(b->Layer(), 5);

    // Looking straight up gives 90 degrees, so the angle is measured from the x axis.
    TransformExtension::LookAt2D(b, {0, 10, 0});
    EXPECT_NEAR(b->GetTransform().LocalEulerAngles().z, 90, 1e-4);

    // The children leave the root at once, but the scene-wide lookup by name is tried only after a
    // step.
    TransformExtension::Clear(root);
    EXPECT_EQ(root->ChildCount(), 0u);
    world.Step();
    EXPECT_EQ(platform::SceneManager::Instance().Find("A"), nullptr);
}
