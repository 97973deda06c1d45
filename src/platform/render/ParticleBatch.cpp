/*
 * Owns a vertex array that combines four fixed quad corners (attribute 0) with one Instance per
 * particle (attributes 1 to 3). Each Draw refills the staging list from the system, replaces the
 * instance buffer's contents and issues one instanced call. Construction, drawing and destruction
 * all need the GL context to be current.
 */
#include "platform/render/ParticleBatch.hpp"

#include <cstdint>

#include "platform/render/ParticleSystem.hpp"

namespace platform {
namespace {

constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};

const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

}  // namespace

ParticleBatch::ParticleBatch(GLint additiveUniform) : additiveUniform_(additiveUniform) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glEnableVertexAttribArray(0);
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // glVertexAttribPointer records the buffer bound at that moment, so instances_ has to be bound
  // first. The three Vec4s lie at offsets 0, 16 and 32, and a divisor of 1 advances them once per
  // particle instead of once per corner.
  for (GLuint i = 0; i < 3; ++i) {
    glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), ByteOffset(i * sizeof(Vec4)));
    glVertexAttribDivisor(1 + i, 1);
    glEnableVertexAttribArray(1 + i);
  }
  glBindVertexArray(0);
}

ParticleBatch::~ParticleBatch() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &instances_);
}

int ParticleBatch::Draw(const ParticleSystem& system) {
  const auto particles = system.Particles();
  if (particles.empty()) return 0;
  staging_.clear();
  for (const ParticleSystem::Particle& p : particles)
    staging_.push_back(Instance{Vec4(system.WorldPositionOf(p), system.SizeOf(p)), system.ColorOf(p),
                                Vec4(system.WorldVelocityOf(p), system.desc.stretch)});
  glBindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array's state, so it must be set again
  // before the upload.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Specifying the whole store anew lets the driver hand out other memory while an earlier draw
  // still reads the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance)), staging_.data(),
               GL_STREAM_DRAW);
  glUniform1i(additiveUniform_, system.desc.blend == ParticleBlend::kAdditive ? 1 : 0);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(staging_.size()));
  return static_cast<int>(staging_.size());
}

}  // namespace platform
