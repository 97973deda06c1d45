#pragma once

// The renderer's GLSL, kept to what OpenGL ES 3.0 also accepts (apart from the version line).
namespace platform::shaders {

extern const char* const kMeshVertex;
// The lit fragment text has no version line: it follows one of the two preludes.
extern const char* const kMeshFragment;
extern const char* const kShadowedPrelude;
extern const char* const kUnshadowedPrelude;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace platform::shaders
