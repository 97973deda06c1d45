#include "platform/render/GpuMesh.hpp"

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/MeshInstance.hpp"

namespace platform {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
constexpr GLuint kInstanceVec4s = sizeof(MeshInstance) / sizeof(Vec4);

const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

void PointInstances(size_t offset) {
  for (GLuint i = 0; i < kInstanceVec4s; ++i)
    glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          ByteOffset(offset + i * sizeof(Vec4)));
}

// Uploads the indices as 16-bit numbers when every vertex fits them (nearly every mesh does),
// halving what the driver keeps; returns the GL type they were stored as.
GLenum UploadIndices(const Mesh& mesh) {
  const std::vector<uint32_t>& indices = mesh.indices();
  if (mesh.vertices().size() > std::numeric_limits<uint16_t>::max() + size_t{1}) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    return GL_UNSIGNED_INT;
  }
  const std::vector<uint16_t> narrow(indices.begin(), indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(uint16_t)),
               narrow.data(), GL_STATIC_DRAW);
  return GL_UNSIGNED_SHORT;
}

}  // namespace

GpuMesh& GpuMesh::Of(const Mesh& mesh, GLuint instanceBuffer,
                     const std::shared_ptr<const void>& contextLife) {
  if (auto* gpu = static_cast<GpuMesh*>(mesh.gpuData())) return *gpu;
  auto gpu = std::make_unique<GpuMesh>(mesh, instanceBuffer, contextLife);
  GpuMesh& ref = *gpu;
  mesh.SetGpuData(std::move(gpu));
  return ref;
}

GpuMesh::GpuMesh(const Mesh& mesh, GLuint instanceBuffer, std::weak_ptr<const void> contextLife)
    : instanceBuffer_(instanceBuffer),
      indexCount_(static_cast<GLsizei>(mesh.indices().size())),
      contextLife_(std::move(contextLife)) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        ByteOffset(offsetof(MeshVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        ByteOffset(offsetof(MeshVertex, normal)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        ByteOffset(offsetof(MeshVertex, color)));
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  indexType_ = UploadIndices(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint i = 0; i < kInstanceVec4s; ++i) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  PointInstances(0);
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  if (contextLife_.expired()) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GpuMesh::Draw(size_t offset, int count) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  PointInstances(offset);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, indexType_, nullptr, count);
}

}  // namespace platform
