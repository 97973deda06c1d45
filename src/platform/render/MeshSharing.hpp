#pragma once

namespace platform {

class Scene;

// Makes the scene's renderers of identical meshes (the same prop built again for every place it
// stands) share one of them, inactive objects included: the scene keeps one copy of the arrays,
// the GPU one buffer, and the renderers draw as one instanced batch. Call it at the end of a
// scene's build, before the renderers wake. Returns how many renderers were given a shared mesh.
int ShareIdenticalMeshes(Scene& scene);

}  // namespace platform
