#pragma once

namespace Quorvela {

// The main scene: the interface canvas with the page holder, the page manager's object (which also
// carries the managers that live for the whole run) and the start-up object.
class MainScene {
public:
    static void Build();
};

} // namespace Quorvela
