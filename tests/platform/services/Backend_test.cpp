#include <gtest/gtest.h>

#include "platform/services/BackendClient.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/services/UnconfiguredBackend.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::BackendClient;

TEST(MainLoopQueue, PostedCallsRunOnTheNextFrameInOrder) {
  testworld::TestWorld tw;
  auto& queue = platform::MainLoopQueue::Of(tw.world());
  // Asking the same world twice must give the same queue, or posted calls could land in one that
  // no frame drains.
  EXPECT_EQ(&queue, &platform::MainLoopQueue::Of(tw.world()));
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(3); });  // waits for the frame after
  });
  queue.Post([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  tw.StepFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  tw.StepFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(queue.Empty());
}

TEST(UnconfiguredBackend, EveryRequestFailsLaterOnTheMainLoop) {
  platform::EngineDesc engine;
  // The back-end is built by this function from the world it will serve, so its errors go to that
  // world's queue.
  engine.backend = [](platform::World& w) {
    return std::make_unique<platform::UnconfiguredBackend>(platform::MainLoopQueue::Of(w));
  };
  testworld::TestWorld tw(1, std::move(engine));
  BackendClient& client = BackendClient::Of(tw.world());
  ASSERT_NE(dynamic_cast<platform::UnconfiguredBackend*>(&client), nullptr);
  int errors = 0;
  int results = 0;
  auto onError = [&](const BackendClient::Error& e) {
    // The message must name the setting that is absent, so that the reader knows what to
    // configure.
    EXPECT_NE(e.message.find("VALDRUNE_BACKEND_URL"), std::string::npos);
    ++errors;
  };
  client.LoginWithCustomID(
      "id", true, [&](const BackendClient::LoginResult&) { ++results; }, onError);
  client.GetUserData([&](const BackendClient::PlayerData&) { ++results; }, onError);
  client.RemoveUserDataKeys(
      {"Hoten"}, [&](const BackendClient::PlayerData&) { ++results; }, onError);
  client.GetTime([&](BackendClient::ServerTime) { ++results; }, onError);
  EXPECT_EQ(errors, 0);  // never inside the request call
  tw.StepFrames(1);
  // One error for each of the four requests, all within a single frame.
  EXPECT_EQ(errors, 4);
  EXPECT_EQ(results, 0);
  EXPECT_FALSE(client.IsClientLoggedIn());
}

}  // namespace
