/*
 * Turns every request into the same error through Fail, dropping the result callbacks unused.
 */
#include "platform/services/UnconfiguredBackend.hpp"

#include "platform/services/MainLoopQueue.hpp"

namespace platform {

void UnconfiguredBackend::Fail(OnError onError) const {
  // Posting means the caller's request returns before onError runs, as with a real answer. The
  // closure owns onError and does not capture this, so it does not depend on the client still
  // existing.
  queue_->Post([onError = std::move(onError)] {
    if (onError) onError(Error{"no game back-end configured in this build (VALDRUNE_BACKEND_URL is empty)"});
  });
}

void UnconfiguredBackend::LoginWithCustomID(const std::string&, bool, std::function<void(const LoginResult&)>,
                                            OnError onError) {
  Fail(std::move(onError));
}

void UnconfiguredBackend::GetUserData(std::function<void(const PlayerData&)>, OnError onError) {
  Fail(std::move(onError));
}

void UnconfiguredBackend::RemoveUserDataKeys(const std::vector<std::string>&, OnRemoved, OnError onError) {
  Fail(std::move(onError));
}

void UnconfiguredBackend::GetTime(std::function<void(ServerTime)>, OnError onError) {
  Fail(std::move(onError));
}

}  // namespace platform
