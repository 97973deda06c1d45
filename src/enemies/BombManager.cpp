/*
 * Waits out m_Interval, then queues one delayed BombsSet for each mine. Those calls carry no
 * argument, so the two shared indices tell each call which mine goes to which place.
 */
#include "enemies/BombManager.hpp"

#include <algorithm>
#include <cassert>

#include "enemies/BombController.hpp"
#include "platform/core/Clock.hpp"

namespace enemies {
namespace {
constexpr float kFirstLay = 0.1f;  // seconds after the wave starts
constexpr float kLayGap = 0.3f;    // seconds between two mines
}  // namespace

void BombManager::Awake() {
  assert(std::find(m_Bombs.begin(), m_Bombs.end(), nullptr) == m_Bombs.end() &&
         std::find(m_BombsTra.begin(), m_BombsTra.end(), nullptr) == m_BombsTra.end() &&
         "BombManager: an entry of m_Bombs or m_BombsTra is unset");
}

void BombManager::FixedUpdate() {
  m_timer += time().DeltaTime();
  if (m_timer < m_Interval) return;
  m_traIdx = 0;
  m_timer = 0;
  // Three mines are laid 0.1, 0.4 and 0.7 s after the wave starts. The last must be down before
  // the next wave resets the indices.
  for (size_t i = 0; i < m_Bombs.size(); ++i)
    Invoke(&BombManager::BombsSet, kFirstLay + kLayGap * static_cast<float>(i));
  m_setIdx = 0;
  m_traIdx = 0;
}

void BombManager::BombsSet() {
  // With more mines than places, the surplus mines are neither moved nor armed.
  if (m_setIdx < static_cast<int>(m_Bombs.size()) && m_traIdx < static_cast<int>(m_BombsTra.size())) {
    BombController& mine = *m_Bombs[static_cast<size_t>(m_setIdx)];
    mine.transform().SetPosition(m_BombsTra[static_cast<size_t>(m_traIdx)]->position());
    mine.PUB_Exec();
  }
  ++m_setIdx;
  ++m_traIdx;
}

}  // namespace enemies
