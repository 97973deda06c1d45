// Load on a running valdrune-server: clients sign in, read, update and ask the time at a fixed total
// rate; prints requests per second and latency percentiles per kind of request. Latency is counted
// from when each request was due, so a stalled server cannot hide its stalls by slowing the clients.
//
//   valdrune-server-load http://127.0.0.1:8790 [--rate 1000] [--seconds 10] [--clients 16]
#include <httplib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// kKinds is the number of kinds: it sizes the arrays and wraps the request cycle, so it stays
// last, and kNames follows the same order.
enum Kind { kSignIn, kRead, kUpdate, kTime, kKinds };
constexpr std::array<const char*, kKinds> kNames = {"sign-in", "read", "update", "server-time"};

// Each client thread fills its own, so recording needs no lock; main merges them after the joins.
// Failed requests leave a latency here too.
struct Samples {
  std::array<std::vector<double>, kKinds> ms;
  int failures = 0;
};

// The generator is seeded with the client's number, so each run produces the same ids and later
// runs sign in to accounts made by earlier ones, if the server kept them.
std::string RandomCustomId(std::mt19937_64& rng) {
  static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string id(32, '0');
  for (char& c : id) c = kChars[rng() % 36];
  return id;
}

// True only for status 200; a lost connection counts as a failure as well. Signing in replaces the
// caller's ticket, which later reads and updates send.
bool Send(httplib::Client& http, Kind kind, const std::string& customId, std::string& ticket) {
  const httplib::Headers auth = {{"Authorization", "Bearer " + ticket}};
  const auto ok = [](const httplib::Result& res) { return res && res->status == 200; };
  switch (kind) {
    case kSignIn: {
      auto res = http.Post("/v1/login", json{{"customId", customId}, {"createAccount", true}}.dump(),
                           "application/json");
      // A failed sign-in leaves the previous ticket in place for the requests that follow.
      if (ok(res)) ticket = json::parse(res->body)["ticket"];
      return ok(res);
    }
    case kRead:
      return ok(http.Get("/v1/data", auth));
    case kUpdate:
      return ok(http.Post("/v1/data", auth, R"({"set": {"seen": "1"}})", "application/json"));
    default:
      return ok(http.Get("/v1/time"));
  }
}

void RunClient(const std::string& url, double perSecond, Clock::time_point start, Clock::time_point end,
               unsigned seed, Samples& out) {
  httplib::Client http(url);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  std::mt19937_64 rng(seed);
  const std::string customId = RandomCustomId(rng);
  std::string ticket;
  // Signs in ahead of the schedule, unmeasured, so the connection and a ticket exist before the
  // first timed request.
  Send(http, kSignIn, customId, ticket);
  const auto interval = std::chrono::duration<double>(1.0 / perSecond);
  for (long i = 0;; ++i) {
    // Reckoned from the common start and not from the previous request, so delays do not add up.
    // At 1000 per second over 16 clients the interval is 16 ms, and request 5 is due at 80 ms.
    const auto due = start + std::chrono::duration_cast<Clock::duration>(interval * static_cast<double>(i));
    if (due >= end) break;
    // Returns at once when the time has passed, so a client that fell behind sends back to back
    // until it catches up.
    std::this_thread::sleep_until(due);
    const Kind kind = static_cast<Kind>(i % kKinds);
    const bool ok = Send(http, kind, customId, ticket);
    // A request due at 16 ms, sent at 50 and answered at 55 counts as 39 ms, not 5.
    out.ms[kind].push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
    if (!ok) ++out.failures;
  }
}

// Sorts the caller's vector in place. With 200 values p = 0.5 picks index 100, and p = 1.0 gives
// 200, which is capped to 199, the maximum. No values give 0.
double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// Takes the whole text or nothing: "10s", "0", negative numbers and values too large for an int
// are refused.
bool Number(const char* text, int& out) {
  const auto end = text + std::char_traits<char>::length(text);
  const auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: valdrune-server-load URL [--rate N] [--seconds N] [--clients N]\n");
    return 2;
  }
  int rate = 1000, seconds = 10, clients = 16;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    int* target = name == "--rate"      ? &rate
                  : name == "--seconds" ? &seconds
                  : name == "--clients" ? &clients
                                        : nullptr;
    if (!target || !Number(argv[i + 1], *target)) {
      std::fprintf(stderr, "valdrune-server-load: bad option %s %s\n", argv[i], argv[i + 1]);
      return 2;
    }
  }
  // Sized before any thread starts and not resized afterwards, because the threads hold references
  // to its elements.
  std::vector<Samples> samples(static_cast<size_t>(clients));
  std::vector<std::thread> threads;
  // The 200 ms lead gives the clients time to connect and sign in, so they share one start.
  const auto start = Clock::now() + std::chrono::milliseconds(200);
  const auto end = start + std::chrono::seconds(seconds);
  for (int c = 0; c < clients; ++c)
    threads.emplace_back(RunClient, std::string(argv[1]), static_cast<double>(rate) / clients, start, end,
                         static_cast<unsigned>(c + 1), std::ref(samples[static_cast<size_t>(c)]));
  for (auto& t : threads) t.join();

  Samples all;
  size_t total = 0;
  for (auto& s : samples) {
    all.failures += s.failures;
    for (int k = 0; k < kKinds; ++k) {
      all.ms[k].insert(all.ms[k].end(), s.ms[k].begin(), s.ms[k].end());
      total += s.ms[k].size();
    }
  }
  std::printf("%zu requests in %d s: %.0f per second, %d failed\n", total, seconds,
              static_cast<double>(total) / seconds, all.failures);
  // The percentiles of the kinds cannot be combined into one for all requests, so the raw values
  // are pooled and sorted again.
  std::vector<double> every;
  for (int k = 0; k < kKinds; ++k) {
    every.insert(every.end(), all.ms[k].begin(), all.ms[k].end());
    std::printf("  %-12s p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms\n", kNames[k], Percentile(all.ms[k], 0.5),
                Percentile(all.ms[k], 0.99), Percentile(all.ms[k], 1.0));
  }
  std::printf("  %-12s p50 %6.2f ms  p99 %6.2f ms\n", "all", Percentile(every, 0.5), Percentile(every, 0.99));
  // A single failed request makes the exit status 1, so a script can tell.
  return all.failures == 0 ? 0 : 1;
}
