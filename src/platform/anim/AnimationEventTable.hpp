#pragma once
#include <cassert>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {

// The animation events a component answers, by name, declared once per class:
//
//   const platform::AnimationEventTable& MainPlayerController::AnimationEvents() const {
//     static const platform::AnimationEventTable table{
//         platform::AnimationEventTable::Of<MainPlayerController>({
//             {"ANM_AttackStart", &MainPlayerController::ANM_AttackStart}, ...})};
//     return table;
//   }
class AnimationEventTable {
 public:
  using Method = std::function<void(Component&)>;
  struct Entry {
    std::string name;
    Method call;
  };

  explicit AnimationEventTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  template <class T>
  static AnimationEventTable Of(std::initializer_list<std::pair<const char*, void (T::*)()>> methods);

  // -1 when the table has no such event.
  int Find(std::string_view name) const;
  void Call(int index, Component& receiver) const { entries_[static_cast<size_t>(index)].call(receiver); }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};

template <class T>
AnimationEventTable AnimationEventTable::Of(
    std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
  std::vector<Entry> entries;
  entries.reserve(methods.size());
  // Named pairs, not structured bindings: the web build's compiler cannot capture those.
  for (const auto& named : methods) {
    entries.push_back(Entry{named.first, [method = named.second](Component& c) {
                              assert(dynamic_cast<T*>(&c) &&
                                     "event table used by a component of another class");
                              (static_cast<T&>(c).*method)();
                            }});
  }
  return AnimationEventTable(std::move(entries));
}

}  // namespace platform
