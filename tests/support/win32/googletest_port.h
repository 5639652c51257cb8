// Included before anything else wherever GoogleTest is compiled for Windows. Its Notification class
// needs std::mutex, which this compiler lacks. Only GoogleTest's tests of itself use that class, so
// an empty one serves; its locks are Windows' own and stay.
#pragma once

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

struct Notification {
  void WaitForNotification() {}
};

}  // namespace testing::internal
