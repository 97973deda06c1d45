#pragma once
#include <cstddef>
#include <vector>

namespace platform {

class Mesh;
class MeshRenderer;

// One frame's opaque draws grouped into instanced runs, one per shared mesh, and ordered front to
// back so the depth test rejects hidden pixels before they are shaded. A run's place is its item
// reaching least far (centre distance plus radius): small near parts go first, the ground that
// surrounds the camera last. Items of one mesh that differ in whether they look up the shadow map
// go in runs of their own, so each run is drawn with one program. Keeps its storage from frame to
// frame.
class BatchOrder {
 public:
  struct Item {
    const Mesh* mesh;
    const MeshRenderer* renderer;
    float reach;    // metres from the camera to the far side of its bounds
    bool shadowed;  // drawn with the shadow map's lookup
  };
  struct Run {
    size_t first;  // index into items()
    int count;
    bool shadowed;
  };

  void Clear();
  void Add(const Mesh* mesh, const MeshRenderer* renderer, float reach, bool shadowed = false);
  // Items of one mesh and lookup become adjacent, nearest first; runs follow one another front to
  // back.
  void Sort();

  const std::vector<Item>& items() const { return items_; }
  const std::vector<Run>& runs() const { return runs_; }

 private:
  std::vector<Item> items_;
  std::vector<Item> sorted_;
  std::vector<Run> runs_;
};

}  // namespace platform
