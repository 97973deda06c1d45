#pragma once
#include <optional>
#include <string_view>

namespace content {

// Where "Main" puts the hero when it starts: the hub, as the game does, or an area a developer
// asked for (--area). A World service; without one "Main" starts in the hub.
struct StartArea {
  enum class Id {
    kHub,
    kForest,
    kForestBoss,
    kDesert,
    kDesertBoss,
    kCastle,
    kCastleBoss,
    kDarkness,
    kDarknessBoss
  };
  Id id = Id::kHub;

  // The names --area accepts ("forest", "forest-boss": a step before its boss gate, "desert",
  // "desert-boss", "castle", "castle-boss": a step before the throne hall's gate, "darkness",
  // "darkness-boss": a step before the Night King's gate); nothing for any other.
  static constexpr std::optional<Id> Parse(std::string_view name) {
    if (name == "forest") return Id::kForest;
    if (name == "forest-boss") return Id::kForestBoss;
    if (name == "desert") return Id::kDesert;
    if (name == "desert-boss") return Id::kDesertBoss;
    if (name == "castle") return Id::kCastle;
    if (name == "castle-boss") return Id::kCastleBoss;
    if (name == "darkness") return Id::kDarkness;
    if (name == "darkness-boss") return Id::kDarknessBoss;
    return std::nullopt;
  }
};

}  // namespace content
