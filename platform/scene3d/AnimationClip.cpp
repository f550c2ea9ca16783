/*
 * Turns JSON into animation clips and writes a clip's values at a given time onto a tree of scene
 * objects. Load reads and parses a file and passes the result to FromJson, which checks it piece
 * by piece and gives back either a whole clip or null with a reason. Property names are checked
 * while a clip is built, so SampleAnimation can pick its target from the name's prefix and last
 * letter without further checks.
 */
#include "platform/scene3d/AnimationClip.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {
namespace {
// Besides text and other types, this refuses numbers too large for a float: 1e39 becomes infinity
// in the conversion and fails the finite check. By then out has been overwritten, which does no
// harm because callers drop the whole clip on false.
bool Number(const Json& j, float& out) {
    if (!j.is_number())
        return false;
    out = j.get<float>();
    return std::isfinite(out);
}

// The size test asks for at least one character after the nine of "material.", so "material."
// alone is refused. SampleAnimation cuts off the same nine characters to get the parameter name,
// so the two must change together.
bool KnownProperty(const std::string& p) {
    static const char* fixed[] = {"position.x", "position.y", "position.z", "rotation.x", "rotation.y",
                                  "rotation.z", "scale.x",    "scale.y",    "scale.z",    "active"};
    for (const char* f : fixed)
        if (p == f)
            return true;
    return p.rfind("material.", 0) == 0 && p.size() > 9;
}

// A letter other than x or y lands on z. Callers pass the last letter of a property name, which
// KnownProperty has limited to x, y or z for clips from FromJson.
void SetComponent(Vec3& v, char axis, float value) {
    (axis == 'x' ? v.x : axis == 'y' ? v.y : v.z) = value;
}
} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a clip is a JSON object";
        return nullptr;
    }
    // The clip is filled in as checks pass, and each early return drops it, so a caller never
    // receives a half-read one.
    auto clip = std::make_shared<AnimationClip>();
    if (json.contains("name") && json["name"].is_string())
        clip->name = json["name"].get<std::string>();
    if (json.contains("length") && (!Number(json["length"], clip->length) || clip->length < 0)) {
        error = "\"length\" is not a number of seconds";
        return nullptr;
    }
    // A "loop" that is not a boolean counts as false, unlike a bad "length" or "frameRate", which
    // rejects the clip.
    if (json.contains("loop"))
        clip->loop = json["loop"].is_boolean() && json["loop"].get<bool>();
    if (json.contains("frameRate") && (!Number(json["frameRate"], clip->frameRate) || clip->frameRate <= 0)) {
        error = "\"frameRate\" is not a positive number";
        return nullptr;
    }
    // A named array rather than a temporary: both branches of the choices below are then const
    // lvalues, so curves and events are references and nothing is copied.
    const Json empty = Json::array();
    const Json& curves = json.contains("curves") ? json["curves"] : empty;
    if (!curves.is_array()) {
        error = "\"curves\" is not a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Json& c = curves[i];
        std::string where = "curve " + std::to_string(i) + ": ";
        if (!c.is_object() || !c.contains("property") || !c["property"].is_string() || !c.contains("keys") ||
            !c["keys"].is_array()) {
            error = where + "needs \"property\" and \"keys\"";
            return nullptr;
        }
        Binding b;
        b.property = c["property"].get<std::string>();
        if (!KnownProperty(b.property)) {
            error = where + "unknown property \"" + b.property + "\"";
            return nullptr;
        }
        if (c.contains("path")) {
            if (!c["path"].is_string()) {
                error = where + "\"path\" is not text";
                return nullptr;
            }
            b.path = c["path"].get<std::string>();
        }
        std::vector<std::pair<float, float>> points;
        std::vector<AnimationCurve::Key> keys;
        // One key with four numbers switches the whole curve to given slopes. Keys of two numbers
        // in such a curve keep slopes of 0, so they are flat there, and only a curve without any
        // slopes gets straight lines.
        bool withSlopes = false;
        for (const Json& k : c["keys"]) {
            AnimationCurve::Key key;
            if (!k.is_array() || (k.size() != 2 && k.size() != 4) || !Number(k[0], key.time) ||
                !Number(k[1], key.value) ||
                (k.size() == 4 && (!Number(k[2], key.inTangent) || !Number(k[3], key.outTangent)))) {
                error = where + "a key is [time, value] or [time, value, inSlope, outSlope]";
                return nullptr;
            }
            withSlopes = withSlopes || k.size() == 4;
            points.push_back({key.time, key.value});
            keys.push_back(key);
        }
        b.curve = withSlopes ? AnimationCurve(keys) : AnimationCurve::Linear(points);
        clip->curves.push_back(std::move(b));
    }
    const Json& events = json.contains("events") ? json["events"] : empty;
    if (!events.is_array()) {
        error = "\"events\" is not a list";
        return nullptr;
    }
    for (const Json& e : events) {
        AnimationEvent ev;
        if (!e.is_object() || !e.contains("time") || !Number(e["time"], ev.time) || !e.contains("name") ||
            !e["name"].is_string()) {
            error = "an event needs \"time\" and \"name\"";
            return nullptr;
        }
        ev.name = e["name"].get<std::string>();
        if (e.contains("parameter") && e["parameter"].is_string())
            ev.parameter = e["parameter"].get<std::string>();
        clip->events.push_back(std::move(ev));
    }
    // Stable, so events with the same time stay in file order, which is also the order Animator
    // fires them in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("animation clip " + file.string() + " cannot be read");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad text gives a discarded value, tested below,
    // instead of a throw.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("animation clip " + file.string() + " is not JSON; not used");
        return nullptr;
    }
    std::string error;
    auto clip = FromJson(json, error);
    if (!clip) {
        Log::Error("animation clip " + file.string() + " is damaged (" + error + "); not used");
        return nullptr;
    }
    // A clip without a name takes that of its file, so Wave.json becomes "Wave".
    if (clip->name.empty())
        clip->name = file.stem().string();
    return clip;
}

// A set length wins even when keys lie beyond it. Otherwise the latest key of the curves counts:
// curves ending at 0.5 and 1.2 give 1.2, and a clip with no curves gives 0.
float AnimationClip::Length() const {
    if (length > 0)
        return length;
    float end = 0;
    for (const auto& c : curves)
        end = std::max(end, c.curve.EndTime());
    return end;
}

// Each binding changes a single axis, so the vector is read, changed in one place and written
// back, which keeps the axes that have no curve. Bindings apply in list order, and a later one for
// the same property wins.
void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    for (const auto& b : curves) {
        // A path that finds no object is skipped, so the rest of the clip still plays.
        SceneObject* target = b.path.empty() ? &root : root.Find(b.path);
        if (!target)
            continue;
        float value = b.curve.Evaluate(time);
        auto& t = target->GetTransform();
        const std::string& p = b.property;
        if (p.rfind("position.", 0) == 0) {
            Vec3 v = t.LocalPosition();
            SetComponent(v, p.back(), value);
            t.SetLocalPosition(v);
        } else if (p.rfind("rotation.", 0) == 0) {
            Vec3 v = t.LocalEulerAngles();
            SetComponent(v, p.back(), value);
            t.SetLocalEulerAngles(v);
        } else if (p.rfind("scale.", 0) == 0) {
            Vec3 v = t.LocalScale();
            SetComponent(v, p.back(), value);
            t.SetLocalScale(v);
        } else if (p == "active") {
            // With keys [0, 0] and [1, 1] the object appears from time 0.5 on.
            target->SetActive(value >= 0.5f);
        } else if (auto* renderer = target->GetComponent<MeshRenderer>()) {
            // The value goes to every material the renderer has, with empty slots passed over.
            for (auto& m : renderer->Materials())
                if (m)
                    m->SetFloat(std::string_view(p).substr(9), value);
        }
    }
}

} // namespace platform
