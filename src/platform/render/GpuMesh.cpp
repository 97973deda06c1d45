/*
 * Uploads a mesh's packed arrays once and draws instanced copies of it. The upload is made on
 * first use and handed to the mesh, which then frees its own arrays, so the constructor has to
 * finish reading them first. The vertex array ties attributes 0 to 2 to the mesh's own buffer and
 * those from 3 on to the shared instance buffer; a draw re-aims only the latter.
 */
#include "platform/render/GpuMesh.hpp"

#include <cstdint>
#include <span>

#include "platform/render/MeshInstance.hpp"

namespace platform {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
// An instance is passed as consecutive Vec4 attributes, so MeshInstance must stay a whole number
// of Vec4s; the division would drop a remainder.
constexpr GLuint kInstanceVec4s = sizeof(MeshInstance) / sizeof(Vec4);

const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

// The start offset goes into the pointers because this draw call takes no base instance. Each
// pointer captures the buffer bound to GL_ARRAY_BUFFER, so the instance buffer must be bound
// first.
void PointInstances(size_t offset) {
  for (GLuint i = 0; i < kInstanceVec4s; ++i)
    glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          ByteOffset(offset + i * sizeof(Vec4)));
}

template <class Index>
void UploadIndices(std::span<const Index> indices) {
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace

GpuMesh& GpuMesh::Of(const Mesh& mesh, GLuint instanceBuffer,
                     const std::shared_ptr<const void>& contextLife) {
  // An existing upload is returned as it is; the other two arguments then go unused.
  if (auto* gpu = static_cast<GpuMesh*>(mesh.gpuData())) return *gpu;
  auto gpu = std::make_unique<GpuMesh>(mesh, instanceBuffer, contextLife);
  // Taken before the move: only the pointer changes hands, the object stays at its address.
  GpuMesh& ref = *gpu;
  mesh.SetGpuData(std::move(gpu));
  return ref;
}

GpuMesh::GpuMesh(const Mesh& mesh, GLuint instanceBuffer, std::weak_ptr<const void> contextLife)
    : instanceBuffer_(instanceBuffer),
      indexCount_(static_cast<GLsizei>(mesh.IndexCount())),
      contextLife_(std::move(contextLife)) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const std::span<const PackedVertex> packed = mesh.packedVertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size_bytes()), packed.data(), GL_STATIC_DRAW);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                        ByteOffset(offsetof(PackedVertex, position)));
  glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, sizeof(PackedVertex),
                        ByteOffset(offsetof(PackedVertex, normal)));
  glVertexAttribPointer(2, 4, GL_HALF_FLOAT, GL_FALSE, sizeof(PackedVertex),
                        ByteOffset(offsetof(PackedVertex, color)));
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glGenBuffers(1, &indices_);
  // The vertex array records this binding, so it must be made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  if (mesh.wideIndices().empty()) {
    UploadIndices(mesh.shortIndices());
  } else {
    UploadIndices(mesh.wideIndices());
    indexType_ = GL_UNSIGNED_INT;
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint i = 0; i < kInstanceVec4s; ++i) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    // Divisor 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  PointInstances(0);
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  // Once the context is gone these names mean nothing, or could belong to objects of a newer
  // context.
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
