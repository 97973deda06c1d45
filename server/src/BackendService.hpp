#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "RateLimiter.hpp"
#include "Store.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

struct ServiceSettings {
  std::chrono::seconds sessionLifetime = std::chrono::hours(24);
  double requestsPerSecond = 20;  // per client address, refilled continuously
  double requestBurst = 40;       // requests one address may send at once
  size_t maxBodyBytes = 16 * 1024;
  int threads = 8;
  std::string adminKey;                 // empty: the admin routes are off
  std::string tlsCertFile, tlsKeyFile;  // both set: HTTPS
  bool accessLog = false;               // method, path, status and address; never bodies or headers
  // The one web page origin ("https://game.example") whose scripts may call the player routes
  // (the web build from another address); empty: no cross-origin headers, browsers refuse them.
  std::string allowedOrigin;
  // The server clock; tests move it to expire sessions.
  std::function<std::chrono::system_clock::time_point()> clock = [] {
    return std::chrono::system_clock::now();
  };
};

// The game back-end over HTTP/JSON: sign-in with a custom id, the player's key-value data, the
// session check and the server time, plus the operators' compensation route when an admin key is set.
class BackendService {
 public:
  // Throws std::runtime_error when the TLS files cannot be loaded.
  BackendService(Store& store, ServiceSettings settings);
  ~BackendService();
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  // The bound port (a free one for port 0), or -1 when the address cannot be bound.
  int Bind(const std::string& host, int port);
  // Serves until Stop; false when it could not start.
  bool Run();
  bool IsRunning() const;
  void Stop();

 private:
  using Route = void (BackendService::*)(const httplib::Request&, httplib::Response&);
  std::function<void(const httplib::Request&, httplib::Response&)> Bound(Route route);
  void Routes();
  void CrossOriginRoutes();
  void AdminRoutes();
  void Login(const httplib::Request& req, httplib::Response& res);
  void ReadData(const httplib::Request& req, httplib::Response& res);
  void UpdateData(const httplib::Request& req, httplib::Response& res);
  void Session(const httplib::Request& req, httplib::Response& res);
  void Time(const httplib::Request& req, httplib::Response& res);
  void GrantHoten(const httplib::Request& req, httplib::Response& res);
  void RevokeHoten(const httplib::Request& req, httplib::Response& res);
  void ShowPlayer(const httplib::Request& req, httplib::Response& res);
  // The signed-in player of the request's ticket; answers 401 and gives nothing otherwise.
  std::optional<std::string> Authenticate(const httplib::Request& req, httplib::Response& res);
  bool AuthenticateAdmin(const httplib::Request& req, httplib::Response& res);
  int64_t NowMs() const;

  Store& store_;
  ServiceSettings settings_;
  RateLimiter limiter_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace server
