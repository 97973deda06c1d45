#include "platform/services/HttpBackend.hpp"

#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/services/MainLoopQueue.hpp"

namespace platform {

namespace {

using nlohmann::json;

// The answer's body as a JSON object, or a discarded value.
json ObjectOf(const HttpBackend::Reply& reply) {
  json body = json::parse(reply.body, nullptr, false);
  return body.is_object() ? body : json(json::value_t::discarded);
}

BackendClient::Error Unexpected(const char* what) {
  return {std::string("the back-end answered something unexpected to ") + what};
}

// Why a request did not succeed, or nothing when the answer is a 200.
std::optional<BackendClient::Error> Failure(const HttpBackend::Reply& reply, const std::string& url) {
  if (reply.status == 0)
    return BackendClient::Error{"the back-end at " + url + " cannot be reached: " + reply.failure};
  if (reply.status == 200) return std::nullopt;
  if (reply.status == 401)
    return BackendClient::Error{"the back-end does not know this session; sign in again"};
  if (reply.status == 429)
    return BackendClient::Error{"the back-end is busy; retry after " + (reply.retryAfter.empty()
                                                                            ? std::string("a while")
                                                                            : reply.retryAfter + " s")};
  const json body = ObjectOf(reply);
  const auto error = body.is_object() ? body.find("error") : body.end();
  const std::string why = body.is_object() && error != body.end() && error->is_string()
                              ? error->get<std::string>()
                              : std::string("no reason given");
  return BackendClient::Error{"the back-end refused the request (status " + std::to_string(reply.status) +
                              "): " + why};
}

bool IsText(const json& body, const char* field) {
  const auto it = body.find(field);
  return it != body.end() && it->is_string();
}

// A map of text values, as the back-end sends player data; false when it is anything else.
bool ReadPlayerData(const json& value, BackendClient::PlayerData& out) {
  if (!value.is_object()) return false;
  for (const auto& [key, text] : value.items()) {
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
  worker_ = std::thread([this] { Work(); });
}

HttpBackend::~HttpBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  if (http_) http_->stop();  // a request in flight ends now instead of at its timeout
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
    busy_ = true;
    lock.unlock();
    Reply reply = Perform(request);
    lock.lock();
    if (stopping_) return;  // the game is closing: nobody is left to tell
    queue_->Post([reply = std::move(reply), interpret = std::move(interpret)] { interpret(reply); });
    busy_ = false;
    lock.unlock();
    answered_.notify_all();
  }
}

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
  httplib::Result result = request.method == "GET"
                               ? http_->Get(request.path.c_str(), headers)
                               : http_->Post(request.path.c_str(), headers, request.body, "application/json");
  if (!result) {
    reply.failure = httplib::to_string(result.error());
    return reply;
  }
  reply.status = result->status;
  reply.body = result->body;
  reply.retryAfter = result->get_header_value("Retry-After");
  return reply;
}

void HttpBackend::LoginWithCustomID(const std::string& customId, bool createAccount,
                                    std::function<void(const LoginResult&)> onResult, OnError onError) {
  Request request{
      "POST", "/v1/login", json{{"customId", customId}, {"createAccount", createAccount}}.dump(), {}};
  Send(std::move(request), [session = session_, url = desc_.url, onResult = std::move(onResult),
                            onError = std::move(onError)](const Reply& reply) {
    if (auto failure = Failure(reply, url)) return onError(*failure);
    const json body = ObjectOf(reply);
    const auto created = body.is_object() ? body.find("newlyCreated") : body.end();
    if (!body.is_object() || created == body.end() || !created->is_boolean() || !IsText(body, "ticket") ||
        !IsText(body, "playerId") || body["ticket"].get_ref<const std::string&>().empty())
      return onError(Unexpected("the sign-in"));
    // The session is in place before the game hears of it, so its next request is signed in.
    session->ticket = body["ticket"].get<std::string>();
    onResult(LoginResult{created->get<bool>(), body["playerId"].get<std::string>()});
  });
}

void HttpBackend::GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) {
  Send(Request{"GET", "/v1/data", {}, session_->ticket},
       [session = session_, url = desc_.url, onResult = std::move(onResult),
        onError = std::move(onError)](const Reply& reply) {
         if (reply.status == 401) session->ticket.clear();
         if (auto failure = Failure(reply, url)) return onError(*failure);
         const json body = ObjectOf(reply);
         PlayerData data;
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
           return std::ranges::find(keys, entry.first) != keys.end();
         };
         if (!body.is_object() || !body.contains("removed") || !ReadPlayerData(body["removed"], removed) ||
             !std::ranges::all_of(removed, asked))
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
         if (!body.is_object() || time == body.end() || !time->is_number_integer())
           return onError(Unexpected("the server time request"));
         onResult(ServerTime(std::chrono::milliseconds(time->get<int64_t>())));
       });
}

}  // namespace platform
