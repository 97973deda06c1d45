#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// Scene builders by name: what a scene editor's saved scenes are to the engine.
class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;

  void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  const Builder* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Every registered name, in alphabetical order (for messages that list them).
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
  }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace platform
