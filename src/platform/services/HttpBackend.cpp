/*
 * Turns back-end calls into HTTP requests that run one at a time in the order sent, and brings
 * their answers back through the MainLoopQueue. A call builds a Request and a closure; Send queues
 * the pair, the transport fills a Reply, and the posted job runs the closure, which calls onResult
 * or onError. Under Emscripten the transport is the browser's fetch, each finished one starting
 * the next; elsewhere it is a worker thread using httplib, sharing the job list and flags under a
 * mutex. The closures reach the session's ticket through session_, which the sign-in fills and a
 * 401 to a data request clears.
 */
#include "platform/services/HttpBackend.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>
#else
#include <httplib.h>
#endif

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/services/MainLoopQueue.hpp"

namespace platform {

namespace {

using nlohmann::json;

// The answer's body as a JSON object, or a discarded value.
json ObjectOf(const HttpBackend::Reply& reply) {
  // With the last argument false, malformed JSON gives a discarded value instead of an exception.
  // An array or a bare number is turned into the same, so callers need only test is_object().
  json body = json::parse(reply.body, nullptr, false);
  return body.is_object() ? body : json(json::value_t::discarded);
}

BackendClient::Error Unexpected(const char* what) {
  return {std::string("the back-end answered something unexpected to ") + what};
}

// Why a request did not succeed, or nothing when the answer is a 200.
std::optional<BackendClient::Error> Failure(const HttpBackend::Reply& reply, const std::string& url) {
  // Status 0 stands for no HTTP answer at all; `failure` then holds the transport's own words.
  if (reply.status == 0)
    return BackendClient::Error{"the back-end at " + url + " cannot be reached: " + reply.failure};
  // No other 2xx counts as success: a 204 would fall through to the refusal at the end.
  if (reply.status == 200) return std::nullopt;
  if (reply.status == 401)
    return BackendClient::Error{"the back-end does not know this session; sign in again"};
  if (reply.status == 429)
    return BackendClient::Error{"the back-end is busy; retry after " + (reply.retryAfter.empty()
                                                                            ? std::string("a while")
                                                                            : reply.retryAfter + " s")};
  const json body = ObjectOf(reply);
  const auto error = body.is_object() ? body.find("error") : body.end();
  // A 403 with the body {"error": "banned"} ends in "(status 403): banned"; a body that is no
  // object, or whose error is not text, ends in "no reason given".
  const std::string why = body.is_object() && error != body.end() && error->is_string()
                              ? error->get<std::string>()
                              : std::string("no reason given");
  return BackendClient::Error{"the back-end refused the request (status " + std::to_string(reply.status) +
                              "): " + why};
}

// A field of the wrong type counts as missing, so reading it as a string after this test cannot
// throw.
bool IsText(const json& body, const char* field) {
  const auto it = body.find(field);
  return it != body.end() && it->is_string();
}

// A map of text values, as the back-end sends player data; false when it is anything else.
bool ReadPlayerData(const json& value, BackendClient::PlayerData& out) {
  if (!value.is_object()) return false;
  for (const auto& [key, text] : value.items()) {
    // One value that is not text rejects the whole map. `out` may then already hold earlier
    // entries, so callers must drop it on false.
    if (!text.is_string()) return false;
    out.emplace(key, text.get<std::string>());
  }
  return true;
}

// "http://" or "https://" and a host, and nothing httplib would take for another scheme.
bool IsHttpAddress(const std::string& url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme) && url.size() > scheme.size() &&
        url.find('/', scheme.size()) == std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

#ifdef __EMSCRIPTEN__

namespace {

// A header's value in fetch's "Name: value\r\n" block, or empty.
std::string HeaderValue(emscripten_fetch_t* fetch, std::string_view name) {
  // The extra byte is room for the terminating zero that fetch writes after the headers.
  std::string block(emscripten_fetch_get_response_headers_length(fetch) + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, block.data(), block.size());
  for (size_t line = 0; line < block.size();) {
    // The last line may have no "\r\n"; find then gives npos, min cuts it to the block's end, and
    // the step of two below ends the loop.
    const size_t end = std::min(block.find("\r\n", line), block.size());
    const std::string_view text(block.data() + line, end - line);
    const size_t colon = text.find(':');
    // Header names are compared without regard to case, as HTTP demands: "retry-after: 30" matches
    // "Retry-After" and gives "30".
    if (colon != std::string_view::npos && colon == name.size() &&
        std::equal(name.begin(), name.end(), text.begin(),
                   [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
      const size_t value = text.find_first_not_of(' ', colon + 1);
      return value == std::string_view::npos ? "" : std::string(text.substr(value));
    }
    line = end + 2;
  }
  return {};
}

}  // namespace

HttpBackend::HttpBackend(MainLoopQueue& queue, Desc desc)
    : queue_(&queue), desc_(std::move(desc)), addressValid_(IsHttpAddress(desc_.url)) {}

HttpBackend::~HttpBackend() {
  if (!fetch_) return;
  fetch_->userData = nullptr;  // the game is closing: nobody is left to tell
  emscripten_fetch_close(fetch_);
}

void HttpBackend::Send(Request request, Interpret interpret) {
  jobs_.emplace_back(std::move(request), std::move(interpret));
  // A running fetch starts the next job itself when it ends, so only an idle client needs a push
  // here.
  if (!fetch_) StartNext();
}

void HttpBackend::StartNext() {
  while (!jobs_.empty()) {
    // The job stays at the front of the list until Fetched removes it, which keeps the request and
    // its body alive while the fetch runs.
    const Request& request = jobs_.front().first;
    // With a bad address the loop fails the waiting jobs one after another. The errors still go
    // through the queue, so no callback runs inside the request call.
    if (!addressValid_) {
      Reply reply;
      reply.failure = "\"" + desc_.url + "\" is not an http://host[:port] or https://host[:port] address";
      queue_->Post([reply, interpret = std::move(jobs_.front().second)] { interpret(reply); });
      jobs_.pop_front();
      continue;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The init above zeroed the struct, so leaving out the last byte keeps the method's name
    // terminated.
    std::strncpy(attr.requestMethod, request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Fetch knows a single timeout for the whole exchange, so the two limits are added up.
    attr.timeoutMSecs = static_cast<unsigned long>((desc_.connectTimeout + desc_.readTimeout).count());
    static const std::string kJson = "application/json";
    static const std::string kAuthorization = "Authorization";
    // Names and values alternate in this list, and the null pointer pushed last marks its end.
    headers_ = {"Content-Type", kJson.c_str()};
    const std::string bearer = "Bearer " + request.ticket;
    if (!request.ticket.empty()) headers_.insert(headers_.end(), {kAuthorization.c_str(), bearer.c_str()});
    headers_.push_back(nullptr);
    attr.requestHeaders = headers_.data();
    attr.requestData = request.body.empty() ? nullptr : request.body.data();
    attr.requestDataSize = request.body.size();
    attr.userData = this;
    attr.onsuccess = &HttpBackend::OnFetched;
    attr.onerror = &HttpBackend::OnFetchFailed;
    // The request's text is copied when it starts, so the locals above may go.
    fetch_ = emscripten_fetch(&attr, (desc_.url + request.path).c_str());
    return;
  }
}

void HttpBackend::OnFetched(emscripten_fetch_t* fetch) {
  if (auto* self = static_cast<HttpBackend*>(fetch->userData)) return self->Fetched(fetch, true);
  emscripten_fetch_close(fetch);
}

// A status other than 2xx arrives here too: that is an answer, only no answer at all is a failure.
void HttpBackend::OnFetchFailed(emscripten_fetch_t* fetch) {
  if (auto* self = static_cast<HttpBackend*>(fetch->userData))
    return self->Fetched(fetch, fetch->status != 0);
  emscripten_fetch_close(fetch);
}

void HttpBackend::Fetched(emscripten_fetch_t* fetch, bool answered) {
  Reply reply;
  if (answered) {
    reply.status = fetch->status;
    reply.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    reply.retryAfter = HeaderValue(fetch, "Retry-After");
  } else {
    // The browser says no more than this (a refused connection, a timeout or a CORS refusal alike).
    reply.failure =
        std::string("the browser's request failed") + (fetch->statusText[0] ? ": " : "") + fetch->statusText;
  }
  // Closing frees the fetch together with its data, so everything needed has been copied into the
  // reply by now.
  emscripten_fetch_close(fetch);
  fetch_ = nullptr;
  // The closure is only posted here. When it runs, its job has left the list, so a new request
  // made from a callback joins the end like any other.
  queue_->Post([reply = std::move(reply), interpret = std::move(jobs_.front().second)] { interpret(reply); });
  jobs_.pop_front();
  StartNext();
}

#else

HttpBackend::HttpBackend(MainLoopQueue& queue, Desc desc) : queue_(&queue), desc_(std::move(desc)) {
  if (IsHttpAddress(desc_.url)) http_ = std::make_unique<httplib::Client>(desc_.url);
  if (http_ && http_->is_valid()) {
    http_->set_connection_timeout(desc_.connectTimeout);
    http_->set_read_timeout(desc_.readTimeout);
    http_->set_write_timeout(desc_.readTimeout);
    http_->set_tcp_nodelay(true);  // a request's header and body would otherwise wait on each other's ACK
  } else {
    http_.reset();  // every request then fails, saying the address is wrong
  }
  // The thread starts last because Work reads http_ and desc_ without taking the lock.
  worker_ = std::thread([this] { Work(); });
}

HttpBackend::~HttpBackend() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep. Jobs still waiting are dropped without an answer.
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  if (http_) http_->stop();  // a request in flight ends now instead of at its timeout
  // The worker uses the members until it returns, so they may be destroyed only after this join.
  worker_.join();
}

void HttpBackend::Send(Request request, Interpret interpret) {
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace_back(std::move(request), std::move(interpret));
  }
  wake_.notify_one();
}

void HttpBackend::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    auto [request, interpret] = std::move(jobs_.front());
    jobs_.pop_front();
    // Raised in the same locked stretch that takes the job off, so AwaitAnswers never sees an
    // empty list and an idle worker while a request is under way.
    busy_ = true;
    // The request runs without the lock; otherwise Send would block its caller for as long as the
    // network takes.
    lock.unlock();
    Reply reply = Perform(request);
    lock.lock();
    if (stopping_) return;  // the game is closing: nobody is left to tell
    // Posting under the lock, right after the stopping_ test, means nothing is posted once the
    // destructor has set the flag. It also comes before busy_ falls, so the answer is in the queue
    // when AwaitAnswers wakes.
    queue_->Post([reply = std::move(reply), interpret = std::move(interpret)] { interpret(reply); });
    busy_ = false;
    lock.unlock();
    answered_.notify_all();
  }
}

// Blocks until no job is waiting or running. The answers have then been posted to the queue, but
// this call does not run their callbacks.
void HttpBackend::AwaitAnswers() {
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

HttpBackend::Reply HttpBackend::Perform(const Request& request) {
  Reply reply;
  if (!http_) {
    reply.failure = "\"" + desc_.url + "\" is not an http://host[:port] or https://host[:port] address";
    return reply;
  }
  httplib::Headers headers;
  if (!request.ticket.empty()) headers.emplace("Authorization", "Bearer " + request.ticket);
  // Any method other than GET goes out as a POST with a JSON body; the calls below use just these
  // two.
  httplib::Result result = request.method == "GET"
                               ? http_->Get(request.path.c_str(), headers)
                               : http_->Post(request.path.c_str(), headers, request.body, "application/json");
  // A false result means no HTTP answer arrived. A 404 or 500 is an answer and goes on with its
  // status, for Failure to explain.
  if (!result) {
    reply.failure = httplib::to_string(result.error());
    return reply;
  }
  reply.status = result->status;
  reply.body = result->body;
  reply.retryAfter = result->get_header_value("Retry-After");
  return reply;
}

#endif

void HttpBackend::LoginWithCustomID(const std::string& customId, bool createAccount,
                                    std::function<void(const LoginResult&)> onResult, OnError onError) {
  // The empty last field is the ticket: signing in sends no Authorization header, even if an
  // earlier session exists.
  Request request{
      "POST", "/v1/login", json{{"customId", customId}, {"createAccount", createAccount}}.dump(), {}};
  // The closure captures the session and a copy of the address rather than `this`, as it runs
  // later from the main loop's queue.
  Send(std::move(request), [session = session_, url = desc_.url, onResult = std::move(onResult),
                            onError = std::move(onError)](const Reply& reply) {
    if (auto failure = Failure(reply, url)) return onError(*failure);
    const json body = ObjectOf(reply);
    const auto created = body.is_object() ? body.find("newlyCreated") : body.end();
    // An empty ticket is refused as well, because an empty one stands for no session here and
    // would be sent without an Authorization header.
    if (!body.is_object() || created == body.end() || !created->is_boolean() || !IsText(body, "ticket") ||
        !IsText(body, "playerId") || body["ticket"].get_ref<const std::string&>().empty())
      return onError(Unexpected("the sign-in"));
    // The session is in place before the game hears of it, so its next request is signed in.
    session->ticket = body["ticket"].get<std::string>();
    onResult(LoginResult{created->get<bool>(), body["playerId"].get<std::string>()});
  });
}

void HttpBackend::GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) {
  // The ticket is copied at the time of the call, so a request queued before the sign-in's closure
  // has run goes out without the new ticket.
  Send(Request{"GET", "/v1/data", {}, session_->ticket},
       [session = session_, url = desc_.url, onResult = std::move(onResult),
        onError = std::move(onError)](const Reply& reply) {
         // Cleared before onError runs, so the handler already finds the session without its
         // ticket.
         if (reply.status == 401) session->ticket.clear();
         if (auto failure = Failure(reply, url)) return onError(*failure);
         const json body = ObjectOf(reply);
         PlayerData data;
         // A player without data must still be answered with an empty "data" object; a missing
         // field is an error, not an empty result.
         if (!body.is_object() || !body.contains("data") || !ReadPlayerData(body["data"], data))
           return onError(Unexpected("the player data request"));
         onResult(data);
       });
}

void HttpBackend::RemoveUserDataKeys(const std::vector<std::string>& keys, OnRemoved onResult,
                                     OnError onError) {
  Send(Request{"POST", "/v1/data", json{{"remove", keys}}.dump(), session_->ticket},
       [session = session_, url = desc_.url, keys, onResult = std::move(onResult),
        onError = std::move(onError)](const Reply& reply) {
         if (reply.status == 401) session->ticket.clear();
         if (auto failure = Failure(reply, url)) return onError(*failure);
         const json body = ObjectOf(reply);
         PlayerData removed;
         const auto asked = [&keys](const auto& entry) {
           return std::find(keys.begin(), keys.end(), entry.first) != keys.end();
         };
         // Fewer keys than asked for are fine, foreign ones are not: after asking for "a" and "b",
         // an answer with only "a" is passed on, but one that also holds "c" is rejected whole.
         if (!body.is_object() || !body.contains("removed") || !ReadPlayerData(body["removed"], removed) ||
             !std::all_of(removed.begin(), removed.end(), asked))
           return onError(Unexpected("the removal"));
         onResult(removed);
       });
}

void HttpBackend::GetTime(std::function<void(ServerTime)> onResult, OnError onError) {
  Send(Request{"GET", "/v1/time", {}, session_->ticket},
       [url = desc_.url, onResult = std::move(onResult), onError = std::move(onError)](const Reply& reply) {
         if (auto failure = Failure(reply, url)) return onError(*failure);
         const json body = ObjectOf(reply);
         const auto time = body.is_object() ? body.find("time") : body.end();
         // The time must be a whole number of milliseconds since the Unix epoch, so 86400000 is
         // exactly one day after it; text or a fraction is refused.
         if (!body.is_object() || time == body.end() || !time->is_number_integer())
           return onError(Unexpected("the server time request"));
         onResult(ServerTime(std::chrono::milliseconds(time->get<int64_t>())));
       });
}

}  // namespace platform
