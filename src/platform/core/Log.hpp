#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// The diagnostic log. Info lines are the game's own diagnostics and are written only while the
// switch is on; errors (bad data from outside, broken scene wiring) are always written.
class Log {
 public:
  enum class Level { kInfo, kError };
  using Sink = std::function<void(Level, std::string_view)>;

  Log();

  void SetEnabled(bool on) { enabled_ = on; }
  bool IsEnabled() const { return enabled_; }
  void Info(std::string_view line);
  void Error(std::string_view line);

  // Replaces where lines go (stderr by default). Tests and the in-game console use this.
  void SetSink(Sink sink);
  // The most recent lines, newest last, kept whatever the sink; tests read them.
  const std::deque<std::string>& Recent() const { return recent_; }
  bool Contains(std::string_view fragment) const;

 private:
  void Write(Level level, std::string_view line);

  bool enabled_ = false;
  Sink sink_;
  std::deque<std::string> recent_;
  std::mutex mutex_;
};

}  // namespace platform
