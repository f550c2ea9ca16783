/*
 * Checks the tutorial gift endpoints on a router that also answers from the sample world. The
 * first-loss gift is remembered for each token in the fixture's TutorialGifts object, while claims
 * of other types get the world's stored replies and leave that object alone.
 */
#include "devserver/TutorialGifts.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class TutorialGiftsTest : public devserver_tests::SampleWorldTest {
protected:
    // The base class has to run first, because registering the endpoints dereferences api.
    void SetUp() override {
        SampleWorldTest::SetUp();
        RegisterTutorialGiftEndpoints(*api, gifts);
    }
    // The status is 200 for refusals too, so a test tells them by the error field of the parsed
    // body.
    Json Post(const std::string& endpoint, const std::string& type, const std::string& token) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = {{"type", type}, {"token", token}};
        const Reply reply = api->Handle(request);
        EXPECT_EQ(reply.status, 200) << endpoint;
        return Json::parse(reply.body);
    }

    TutorialGifts gifts;
};

TEST_F(TutorialGiftsTest, TheFirstLossGiftIsOpenUntilItsTokenClaimsIt) {
    const std::string own = "d0d0c1ab-0000-4000-8000-000000000001";
    const std::string other = "d0d0e3e3-0000-4000-8000-000000000002";
    // Asking does not claim: the answer is false here and turns true only after the claim on the
    // next line.
    EXPECT_EQ(Post("tutorial/is-gift-claimed", "match_first_loss", own)["data"]["is_claimed"], false);
    EXPECT_EQ(Post("tutorial/claim-gift", "match_first_loss", own)["data"]["success"], true);
    EXPECT_EQ(Post("tutorial/is-gift-claimed", "match_first_loss", own)["data"]["is_claimed"], true);
    EXPECT_EQ(Post("tutorial/is-gift-claimed", "match_first_loss", other)["data"]["is_claimed"], false)
        << "each token has its own gift";
    // This endpoint refuses day2, although claim-gift answers that type in the next test.
    EXPECT_EQ(Post("tutorial/is-gift-claimed", "day2", own)["error"], "unknown_gift");
}

TEST_F(TutorialGiftsTest, OtherGiftTypesKeepTheWorldsClaimReplies) {
    const Json day2 = Post("tutorial/claim-gift", "day2", "d0d0c1ab-0000-4000-8000-000000000001");
    const Json refused = Post("tutorial/claim-gift", "no_such_gift", "d0d0c1ab-0000-4000-8000-000000000001");
    // Comparing the two replies avoids tying the test to their wording; it shows only that a known
    // type and an unknown one are answered differently.
    EXPECT_NE(day2, refused);
    // A claim of another type must not use up the first-loss gift of the same token.
    EXPECT_FALSE(gifts.Claimed("d0d0c1ab-0000-4000-8000-000000000001"));
}

TEST_F(TutorialGiftsTest, TheSampleWorldAnswersTheRefreshAndTheTutorialMatchStep) {
    // The requests are built by hand because Post would add type and token fields, and these two
    // are answered without a token.
    ApiRequest refresh;
    refresh.method = "POST";
    refresh.endpoint = "user/refresh";
    const Json user = Json::parse(api->Handle(refresh).body);
    EXPECT_TRUE(user["user"]["credits"].is_number_integer());
    ApiRequest step;
    step.method = "POST";
    step.endpoint = "tutorial/finish-match-step";
    step.fields = {{"tut_version", "2"}};
    EXPECT_EQ(Json::parse(api->Handle(step).body)["data"]["success"], true);
}

} // namespace
