#include <unistd.h>

#include <gtest/gtest.h>

#include "ForkPool.h"

namespace inkleap::sim {
namespace {

// Answers come back in the order of the pieces, whatever the number of children (more children
// than pieces included), and large answers cross the pipes whole.
TEST(ForkMapTest, AnswersInOrderForAnyNumberOfChildren) {
  for (int jobs : {1, 3, 16}) {
    const auto answers = ForkMap(7, jobs, [](size_t i) { return std::string(100000 + i, char('a' + i)); });
    ASSERT_EQ(answers.size(), 7u) << jobs;
    for (size_t i = 0; i < answers.size(); ++i) {
      ASSERT_TRUE(answers[i].has_value()) << jobs << " " << i;
      EXPECT_EQ(*answers[i], std::string(100000 + i, char('a' + i))) << jobs << " " << i;
    }
  }
}

// A child that dies loses its own answers only; the others' still arrive.
TEST(ForkMapTest, AChildThatDiesLeavesItsAnswersEmpty) {
  const auto answers = ForkMap(4, 2, [](size_t i) {
    if (i == 1) _exit(3);
    return std::to_string(i);
  });
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], "0");
  EXPECT_FALSE(answers[1].has_value());
  EXPECT_EQ(answers[2], "2");
  EXPECT_FALSE(answers[3].has_value());  // the same child would have played it
}

}  // namespace
}  // namespace inkleap::sim
