#pragma once

namespace platform {

class SceneObject;

// A small canvas that shows what the interface layer draws: texts with rich-text colours, images (plain,
// radial fill, a texture), a button that counts its clicks and a scrolling list of 100 rows. The object
// names ("DemoCanvas/Button", "DemoCanvas/List") let tests and scripts find its parts.
SceneObject* BuildDemoCanvas(SceneObject* parent = nullptr);

} // namespace platform
