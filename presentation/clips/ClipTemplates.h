#pragma once
#include <string>
#include <vector>

namespace Quorvela::Dravonel::Animation {

// The built-in highlight clips, registered as the templates "Clips/<video id>": the four intro clips the
// match page plays before kick-off and a few match clips. Each carries a ClipController with its role
// clips, speed curve and camera clips; "subin" also holds the substitution board, a sign prop.
class ClipTemplates {
public:
    static const std::vector<std::string>& Ids();
    // Registers every built-in clip once per resource registry.
    static void Register();
};

} // namespace Quorvela::Dravonel::Animation

namespace Quorvela {
using Dravonel::Animation::ClipTemplates;
}
