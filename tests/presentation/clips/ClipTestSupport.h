#pragma once
// Small clips built in code for the clip controller and viewer tests.
#include "model/MatchPlayer.h"
#include "presentation/clips/ClipController.h"

#include "platform/engine/Json.h"
#include "platform/scene3d/AnimationClip.h"

#include <memory>
#include <string>

namespace Quorvela::clip_test {

// A clip of the given length that walks its object one unit along x.
inline platform::AnimationClipPtr Walk(const std::string& name, float length) {
    std::string error;
    auto clip = platform::AnimationClip::FromJson(
        platform::Json{
            {"name", name},
            {"length", length},
            {"curves", platform::Json::array({platform::Json{
                           {"path", ""},
                           {"property", "position.x"},
                           {"keys", platform::Json::array({platform::Json::array({0, 0}),
                                                           platform::Json::array({length, 1})})}}})}},
        error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

inline std::shared_ptr<MatchPlayer> Named(std::int64_t id, const std::string& last, bool goalkeeper = false) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->isGoalkeeper = goalkeeper;
    player->names = std::make_shared<Player::Names>();
    player->names->name = "P" + std::to_string(id);
    player->names->lastName = last;
    return player;
}

} // namespace Quorvela::clip_test
