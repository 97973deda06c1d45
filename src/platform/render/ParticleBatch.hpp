#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class ParticleSystem;

// Streams one particle system at a time into an instance buffer and draws its particles as
// camera-facing quads with the particle program (which the caller has bound).
class ParticleBatch {
 public:
  explicit ParticleBatch(GLint additiveUniform);
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  // Returns how many particles were drawn.
  int Draw(const ParticleSystem& system);

 private:
  struct Instance {
    Vec4 positionSize;
    Vec4 color;
    Vec4 velocityStretch;
  };

  GLint additiveUniform_;
  GLuint vao_ = 0;
  GLuint corners_ = 0;
  GLuint instances_ = 0;
  std::vector<Instance> staging_;  // grows to the largest pool seen, then stays
};

}  // namespace platform
