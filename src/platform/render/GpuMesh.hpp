#pragma once
#include <epoxy/gl.h>

#include <memory>

#include "platform/render/Mesh.hpp"

namespace platform {

// A mesh's vertex and index buffers and its vertex array, whose per-instance attributes read the
// renderer's shared instance buffer. Created on a mesh's first draw and freed with the mesh; if the
// GL context has gone by then, nothing is freed (the driver already has).
class GpuMesh final : public MeshGpuData {
 public:
  // The mesh's upload, made now if needed.
  static GpuMesh& Of(const Mesh& mesh, GLuint instanceBuffer, const std::shared_ptr<const void>& contextLife);
  GpuMesh(const Mesh& mesh, GLuint instanceBuffer, std::weak_ptr<const void> contextLife);
  ~GpuMesh() override;

  // Draws `count` instances starting at byte `offset` of the instance buffer.
  void Draw(size_t offset, int count) const;

 private:
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLuint instanceBuffer_ = 0;
  GLsizei indexCount_ = 0;
  GLenum indexType_ = GL_UNSIGNED_SHORT;
  std::weak_ptr<const void> contextLife_;
};

}  // namespace platform
