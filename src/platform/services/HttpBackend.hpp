#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/BackendClient.hpp"

namespace httplib {
class Client;
}
struct emscripten_fetch_t;

namespace platform {

class MainLoopQueue;

// The game back-end over HTTP/JSON (valdrune-server). Requests run one after another on a worker
// thread of their own (in a web page: through the browser's fetch, which needs no thread), so a
// back-end that is down or slow never holds up a frame; every answer, result or error, is handed
// to the main loop. Anything but the expected answer (no connection, a
// timeout, a refusal, garbage) ends in the error callback with a message saying what happened.
class HttpBackend final : public BackendClient {
 public:
  struct Desc {
    std::string url;  // "http://host:port" or "https://host[:port]"
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds readTimeout{5000};
  };

  HttpBackend(MainLoopQueue& queue, Desc desc);
  ~HttpBackend() override;
  HttpBackend(const HttpBackend&) = delete;
  HttpBackend& operator=(const HttpBackend&) = delete;

  void LoginWithCustomID(const std::string& customId, bool createAccount,
                         std::function<void(const LoginResult&)> onResult, OnError onError) override;
  void GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) override;
  // Answers what the server itself took out in this request: acting on that, never on a value
  // read earlier, a compensation is collected at most once and in full, even by two clients of
  // one account. An answer naming a key that was not asked for is unexpected.
  void RemoveUserDataKeys(const std::vector<std::string>& keys, OnRemoved onResult, OnError onError) override;
  // True from a successful sign-in until the back-end refuses the session.
  bool IsClientLoggedIn() const override { return !session_->ticket.empty(); }
  void GetTime(std::function<void(ServerTime)> onResult, OnError onError) override;

#ifndef __EMSCRIPTEN__
  // Blocks until every request sent so far has its answer waiting on the main loop. Headless runs
  // call it at the start of each frame, so a scripted run sees each answer on the frame after its
  // request, every time, however fast the frames go. (A page never blocks, and never runs headless.)
  void AwaitAnswers();
#endif

  struct Reply {
    int status = 0;  // 0 when no answer arrived
    std::string body;
    std::string retryAfter;  // of a 429
    std::string failure;     // why no answer arrived
  };

 private:
  struct Request {
    std::string method, path, body, ticket;
  };
  struct Session {
    std::string ticket;  // touched on the main loop only
  };
  using Interpret = std::function<void(const Reply&)>;

  // Sends on the worker; `interpret` runs on the main loop with the reply.
  void Send(Request request, Interpret interpret);

  MainLoopQueue* queue_;
  Desc desc_;
  std::shared_ptr<Session> session_ = std::make_shared<Session>();
#ifdef __EMSCRIPTEN__
  // The next request waiting, once the one in flight has its answer.
  void StartNext();
  void Fetched(emscripten_fetch_t* fetch, bool answered);
  static void OnFetched(emscripten_fetch_t* fetch);
  static void OnFetchFailed(emscripten_fetch_t* fetch);

  bool addressValid_ = false;
  std::deque<std::pair<Request, Interpret>> jobs_;  // the front one is in flight while fetch_ is set
  emscripten_fetch_t* fetch_ = nullptr;
  std::vector<const char*> headers_;  // the request in flight's, as fetch takes them
#else
  void Work();
  Reply Perform(const Request& request);

  std::unique_ptr<httplib::Client> http_;  // used by the worker only (stop() aside)

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  bool busy_ = false;  // the worker is between taking a job and posting its answer
  std::deque<std::pair<Request, Interpret>> jobs_;
  bool stopping_ = false;
  std::thread worker_;
#endif
};

}  // namespace platform
