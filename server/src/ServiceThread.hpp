#pragma once
#include <string>
#include <thread>

#include "BackendService.hpp"

namespace server {

// A bound service answering on a thread of its own, stopped and joined with its scope.
class ServiceThread {
 public:
  // Binds host:port (0: a free port) and returns once requests are being accepted; throws
  // std::runtime_error when the address cannot be bound.
  ServiceThread(BackendService& service, const std::string& host, int port);
  ~ServiceThread();
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

  int port() const { return port_; }

 private:
  BackendService& service_;
  int port_;
  std::thread thread_;
};

}  // namespace server
