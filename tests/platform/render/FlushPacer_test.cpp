#include "platform/render/FlushPacer.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FlushPacerTest, PiecesFillTheBudgetThenAFlushIsDue) {
  FlushPacer pacer(1000);
  EXPECT_EQ(pacer.NextPiece(100, 25), 10);
  EXPECT_FALSE(pacer.Drew(100, 4));
  EXPECT_EQ(pacer.NextPiece(100, 25), 6);  // what is left of the budget
  EXPECT_TRUE(pacer.Drew(100, 6));
  EXPECT_EQ(pacer.NextPiece(100, 3), 3);  // never more than there are
}

TEST(FlushPacerTest, AMeshLargerThanTheBudgetStillDrawsOneCopyAtATime) {
  FlushPacer pacer(1000);
  EXPECT_EQ(pacer.NextPiece(5000, 4), 1);
  EXPECT_TRUE(pacer.Drew(5000, 1));
  EXPECT_EQ(pacer.NextPiece(0, 4), 4);  // an empty mesh costs nothing
}

}  // namespace
}  // namespace platform
