#include "model/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvela;

// Past the few entries that are scanned, entries are found through a table that grows as they are added:
// at every size each key is found with its value, a repeated key is refused, and the order stays the
// order of adding, in the map and in a copy of it.
TEST(OrderedMapTest, FindsEveryKeyAndKeepsTheOrderAsItGrows) {
    OrderedMap<int, int> minutes;
    std::vector<int> added;
    for (int i = 0; i < 300; ++i) {
        // Distinct keys in a shuffled order, negative ones among them.
        const int key = (i * 37) % 301 - 150;
        ASSERT_TRUE(minutes.Add(key, i));
        added.push_back(key);
        for (std::size_t j = 0; j < added.size(); ++j) {
            const int* value = minutes.Find(added[j]);
            ASSERT_NE(value, nullptr) << "key " << added[j] << " at size " << added.size();
            EXPECT_EQ(*value, static_cast<int>(j));
        }
        EXPECT_FALSE(minutes.Add(added[added.size() / 2], -1));
        EXPECT_FALSE(minutes.ContainsKey(151));
        EXPECT_EQ(minutes.size(), added.size());
    }
    const OrderedMap<int, int>& grown = minutes;
    const OrderedMap<int, int> copy = minutes;
    for (const auto* map : {&grown, &copy}) {
        std::vector<int> keys;
        for (const auto& entry : *map)
            keys.push_back(entry.first);
        EXPECT_EQ(keys, added);
        EXPECT_EQ(*map->Find(added.back()), 299);
        EXPECT_EQ((*map)[17].first, added[17]);
    }

    OrderedMap<std::string, float> ratings;
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(ratings.Add(i == 0 ? std::string() : std::to_string(9000 + i), static_cast<float>(i)));
    EXPECT_FALSE(ratings.Add("9011", 0.5f));
    ASSERT_NE(ratings.Find(""), nullptr);
    EXPECT_EQ(*ratings.Find(""), 0.0f);
    EXPECT_EQ(*ratings.Find("9019"), 19.0f);
    EXPECT_EQ(ratings.Find("9020"), nullptr);
    *ratings.Find("9011") = 7.5f;
    EXPECT_EQ(ratings[11].second, 7.5f);
}
