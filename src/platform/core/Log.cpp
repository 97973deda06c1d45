/*
 * Keeps the latest kRecentLines lines and hands each line to the sink under the same lock.
 */
#include "platform/core/Log.hpp"

#include <cstdio>

namespace platform {
namespace {
constexpr size_t kRecentLines = 256;
}

Log::Log() {
  // A string_view need not end in a null, so the length is passed as the precision.
  sink_ = [](Level level, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", level == Level::kError ? "error: " : "", static_cast<int>(line.size()),
                 line.data());
  };
}

void Log::Info(std::string_view line) {
  if (enabled_) Write(Level::kInfo, line);
}

void Log::Error(std::string_view line) {
  Write(Level::kError, line);
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

bool Log::Contains(std::string_view fragment) const {
  for (const auto& line : recent_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Write(Level level, std::string_view line) {
  // Held while the sink runs, so a sink must not log or call SetSink on this log: the mutex is not
  // recursive.
  std::lock_guard lock(mutex_);
  recent_.emplace_back(line);
  if (recent_.size() > kRecentLines) recent_.pop_front();
  if (sink_) sink_(level, line);
}

}  // namespace platform
