#pragma once

namespace Quorvela {

// Called once 3D is drawn through OpenGL (the backend made): the software rasteriser frees and takes
// back the same blocks many times a frame, and pages handed back to the system at once were faulted in
// again on the next draw (well over half of a match frame's time). From then on freed pages wait
// mimalloc's usual delay. Does nothing where the program allocates through another allocator.
void KeepFreedPagesWhileDrawing3D();

} // namespace Quorvela
