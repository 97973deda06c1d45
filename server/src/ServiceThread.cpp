#include "ServiceThread.hpp"

#include <stdexcept>

namespace server {

ServiceThread::ServiceThread(BackendService& service, const std::string& host, int port)
    : service_(service), port_(service.Bind(host, port)) {
  if (port_ < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  thread_ = std::thread([this] { service_.Run(); });
  // Stopping before the accept loop has begun would be lost, so wait for it.
  while (!service_.IsRunning()) std::this_thread::yield();
}

ServiceThread::~ServiceThread() {
  service_.Stop();
  thread_.join();
}

}  // namespace server
