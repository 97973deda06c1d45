/*
 * Plays back scripted answers through the main loop queue. A request is recorded first, then takes
 * the front of its own answer queue, and its callback is wrapped and posted rather than called
 * directly. Server data and login state change during the request itself, so a test can see them
 * before the callback runs.
 */
#include "support/ScriptedBackend.hpp"

#include "platform/services/MainLoopQueue.hpp"

namespace testworld {
namespace {

// The closure owns the answer and both callbacks, because it runs after the request has returned.
// Exactly one callback is called.
template <class T, class OnResult>
std::function<void()> Reply(std::optional<T> answer, OnResult onResult,
                            platform::BackendClient::OnError onError) {
  return [answer = std::move(answer), onResult = std::move(onResult), onError = std::move(onError)] {
    if (answer)
      onResult(*answer);
    else
      onError(platform::BackendClient::Error{"scripted failure"});
  };
}

// Returns false and leaves out untouched when nothing is scripted, which callers turn into
// silence: neither callback is ever posted.
template <class T>
bool TakeNext(std::deque<T>& answers, T& out) {
  if (answers.empty()) return false;
  out = std::move(answers.front());
  answers.pop_front();
  return true;
}

}  // namespace

void ScriptedBackend::Deliver(std::function<void()> call) {
  queue_->Post(std::move(call));
}

void ScriptedBackend::LoginWithCustomID(const std::string& customId, bool createAccount,
                                        std::function<void(const LoginResult&)> onResult, OnError onError) {
  loginRequests_.push_back({customId, createAccount});
  Answer<LoginResult> answer;
  if (!TakeNext(logins_, answer)) return;
  // A scripted failure also clears an earlier login, while an unscripted request leaves the flag
  // as it was.
  loggedIn_ = answer.has_value();
  Deliver(Reply(std::move(answer), std::move(onResult), std::move(onError)));
}

void ScriptedBackend::GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) {
  ++userDataRequests_;
  bool succeeds = false;
  if (!TakeNext(userData_, succeeds)) return;
  Answer<PlayerData> answer;
  // Copies the data now, so changes made before delivery don't reach this answer.
  if (succeeds) answer = serverData;
  Deliver(Reply(std::move(answer), std::move(onResult), std::move(onError)));
}

void ScriptedBackend::RemoveUserDataKeys(const std::vector<std::string>& keys, OnRemoved onResult,
                                         OnError onError) {
  removeRequests_.push_back(keys);
  bool succeeds = false;
  if (!TakeNext(removals_, succeeds)) return;
  Answer<PlayerData> removed;
  if (succeeds) removed = TakeOut(keys);
  Deliver(Reply(std::move(removed), std::move(onResult), std::move(onError)));
}

platform::BackendClient::PlayerData ScriptedBackend::TakeOut(const std::vector<std::string>& keys) {
  PlayerData removed;
  // Extracting an absent key yields an empty node, which is skipped; a key listed twice is
  // therefore taken once.
  for (const auto& key : keys)
    if (auto entry = serverData.extract(key)) removed.insert(std::move(entry));
  return removed;
}

void ScriptedBackend::GetTime(std::function<void(ServerTime)> onResult, OnError onError) {
  Answer<ServerTime> answer;
  if (!TakeNext(times_, answer)) return;
  Deliver(Reply(std::move(answer), std::move(onResult), std::move(onError)));
}

}  // namespace testworld
