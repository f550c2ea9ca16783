/*
 * Posts lookups of DNA definitions to the sample world's api and compares the JSON replies. Post
 * builds the request and insists on status 200, and Ids boils a reply down to its ids in reply
 * order. The unfiltered reply serves as the reference for the filtered ones.
 */
#include "devserver/DnaEndpoints.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class DnaEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        RegisterDnaEndpoints(*api);
    }
    Json Post(std::optional<std::string> ids) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = "public/get-dna-data";
        // A missing ids field asks for the whole list, an empty one for nothing, so the optional
        // has to keep the two apart.
        if (ids)
            request.fields = {{"ids", *ids}};
        const Reply reply = api->Handle(request);
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    static std::vector<int> Ids(const Json& reply) {
        std::vector<int> ids;
        for (const auto& entry : reply["data"]["dna"])
            ids.push_back(entry["id"].get<int>());
        return ids;
    }
};

TEST_F(DnaEndpointsTest, AnswersOnlyTheIdsAsked) {
    const Json all = Post(std::nullopt);
    const auto allIds = Ids(all);
    ASSERT_GE(allIds.size(), 4u);
    EXPECT_EQ(std::vector<int>(allIds.begin(), allIds.begin() + 4), (std::vector<int>{101, 205, 311, 412}));
    // The reply keeps the order of the request; the full list has 101 before 412.
    EXPECT_EQ(Ids(Post("412,101")), (std::vector<int>{412, 101}));
    EXPECT_EQ(Ids(Post("311,999,abc")), std::vector<int>{311}) << "unknown ids are left out";
    EXPECT_TRUE(Post("")["data"]["dna"].empty());
    EXPECT_EQ(Post("101")["error"], nullptr);

    // The changed definition comes with its own checksum, and only it.
    const Json changed = Post("205,311");
    ASSERT_EQ(Ids(changed), (std::vector<int>{205, 311}));
    // Positions shift between the replies: 205 is entry 0 here and 1 in the full list, 311 is 1
    // here and 2 there.
    EXPECT_NE(changed["data"]["dna"][0]["checksum"], all["data"]["dna"][1]["checksum"]);
    EXPECT_EQ(changed["data"]["dna"][1], all["data"]["dna"][2]);
}

} // namespace
