/*
 * Checks scheduled notifications from the stored list up to the post on screen.
 * NotificationSchedule keeps the list in a PreferenceStore, LocalNotifications moves entries that
 * have come due from it to a poster, and RunNotifyDue is given a data directory instead of an open
 * store. Time comes from a ScriptedClock or from fixed dates, so due moments are exact. The
 * posters are test doubles: one records its posts and the other fails them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/notify/LocalNotifications.h"
#include "platform/notify/NotificationSchedule.h"
#include "platform/notify/NotifyDue.h"
#include "platform/notify/RecordingPoster.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/services/ScriptedClock.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

// The entries differ only in id, hour and title, so the order and equality checks rest on those
// three.
LocalNotification At(int id, int hour, const char* title = "t") {
  return {id, DateTime::Utc(2026, 1, 2, hour, 0, 0), std::string(title), std::string("m"), Color::White()};
}

std::vector<int> Ids(const std::vector<LocalNotification>& list) {
  std::vector<int> ids;
  for (const LocalNotification& n : list) ids.push_back(n.id);
  return ids;
}

class NotificationScheduleTest : public ::testing::Test {
 protected:
  // Declared before `store_` because the store opens a file inside this directory; members are
  // destroyed in reverse, so the store goes first.
  test::ScratchDirectory dir_;
  std::unique_ptr<PreferenceStore> store_ = PreferenceStore::Open(dir_ / "prefs.sqlite3").Value();
};

TEST_F(NotificationScheduleTest, KeepsOneEntryPerIdInDueOrderAndSurvivesTheStore) {
  NotificationSchedule schedule(*store_);
  schedule.Set(At(10, 15));
  schedule.Set(At(999, 9));
  // Replacing an entry also moves it: id 10 goes from 15:00 to 8:00 and now comes ahead of 999 at
  // 9:00.
  schedule.Set(At(10, 8, "again"));  // replaces the first 10
  EXPECT_EQ(Ids(schedule.Pending()), (std::vector<int>{10, 999}));
  EXPECT_EQ(schedule.Pending().front().title, "again");

  // The path is copied because the store it comes from is destroyed on the next line. `schedule`
  // was built on that store, so from here on only `reopened` is used.
  const std::filesystem::path file = store_->File();
  store_.reset();
  store_ = PreferenceStore::Open(file).Value();
  NotificationSchedule reopened(*store_);
  EXPECT_EQ(reopened.Pending(), (std::vector<LocalNotification>{At(10, 8, "again"), At(999, 9)}));
  EXPECT_TRUE(reopened.Cancel(999));
  EXPECT_FALSE(reopened.Cancel(999));
  reopened.CancelAll();
  EXPECT_TRUE(reopened.Pending().empty());
  // Clearing the list removes the key itself instead of storing an empty list.
  EXPECT_FALSE(store_->HasKey(NotificationSchedule::KEY));
}

TEST_F(NotificationScheduleTest, TakesOnlyWhatIsDue) {
  NotificationSchedule schedule(*store_);
  schedule.Set(At(1, 8));
  schedule.Set(At(2, 9));
  schedule.Set(At(3, 10));
  // The limit is inclusive: an entry due at exactly 9:00:00 is taken. Taking also removes, which
  // leaves only id 3, and that one is still not due at 9:59:59.
  EXPECT_EQ(Ids(schedule.TakeDue(DateTime::Utc(2026, 1, 2, 9, 0, 0))), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ids(schedule.Pending()), (std::vector<int>{3}));
  EXPECT_TRUE(schedule.TakeDue(DateTime::Utc(2026, 1, 2, 9, 59, 59)).empty());
}

TEST_F(NotificationScheduleTest, AStoredListThatCannotBeReadIsEmpty) {
  // Text that is not JSON, or is not an array, gives an empty list. Inside an array a bad entry is
  // dropped alone: id 1 has text for its time and goes, while id 2 stays. Id 3 differs from id 2
  // only in its id and its huge time, which is refused.
  const struct {
    const char* stored;
    std::vector<int> ids;
  } cases[] = {
      {"not json", {}},
      {"{\"id\":1}", {}},
      {"[{\"id\":1,\"fire\":\"soon\",\"title\":\"t\",\"message\":\"m\"}, "
       "{\"id\":2,\"fire\":1767312000,\"title\":\"t\",\"message\":\"m\"}]",
       {2}},
      {"[{\"id\":3,\"fire\":99999999999999,\"title\":\"t\",\"message\":\"m\"}]", {}},
  };
  NotificationSchedule schedule(*store_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    test::LogCapture log;
    // Written behind the schedule's back, so Pending has to read the store again each time for the
    // cases to differ.
    store_->SetString(NotificationSchedule::KEY, c.stored);
    EXPECT_EQ(Ids(schedule.Pending()), c.ids);
  }
}

// A poster whose posts all fail.
class RefusingPoster final : public INotificationPoster {
 public:
  void Post(const LocalNotification&, Done done) override { answers_.push_back(std::move(done)); }
  void CloseAll() override {}
  // Failures are delivered here and not inside Post, so a caller sees a post as under way until it
  // polls or flushes.
  void Poll() override {
    for (Done& done : answers_) done(Error{"no notification service"});
    answers_.clear();
  }
  bool Flush(double) override {
    Poll();
    return true;
  }

 private:
  std::vector<Done> answers_;
};

TEST_F(NotificationScheduleTest, PostsOnceWhenDueAndClosesWhatItShowedOnCancelAll) {
  ScriptedClock clock(DateTime::Local(2026, 1, 2, 8, 0, 0));
  RecordingPoster poster(clock);
  LocalNotifications notifications(*store_, clock, poster);
  // Due 90 seconds after 8:00:00. The poll at 89 seconds posts nothing, the one at 90 posts at
  // 8:01:30, and the extra poll after it must not post again.
  notifications.Schedule(10, 90.0, "It has been a while", "Play now!", Color::White());
  notifications.Poll();
  clock.AdvanceSeconds(89.0);
  notifications.Poll();
  EXPECT_TRUE(poster.Posted().empty());
  clock.AdvanceSeconds(1.0);
  notifications.Poll();
  notifications.Poll();
  ASSERT_EQ(poster.Posted().size(), 1u);
  EXPECT_EQ(poster.Posted()[0].notification.title, "It has been a while");
  EXPECT_EQ(poster.Posted()[0].postedLocal, DateTime::Local(2026, 1, 2, 8, 1, 30));
  EXPECT_TRUE(notifications.Pending().empty());
  notifications.CancelAll();
  EXPECT_EQ(poster.CloseAllCount(), 1);
}

TEST_F(NotificationScheduleTest, AFailedPostIsDroppedByTheGameAndKeptByALaterRun) {
  ScriptedClock clock(DateTime::Local(2026, 1, 2, 8, 0, 0));
  RefusingPoster poster;
  for (const auto onFailure : {LocalNotifications::OnFailure::Drop, LocalNotifications::OnFailure::KeepForLater}) {
    test::LogCapture log;
    LocalNotifications notifications(*store_, clock, poster, onFailure);
    notifications.Schedule(10, -1.0, "t", "m", Color::White());
    EXPECT_EQ(notifications.PostDue(), 1);
    // FailedPosts and Pending are settled only once the poster has answered, so the flush has to
    // come before both checks.
    EXPECT_TRUE(poster.Flush(0));
    EXPECT_EQ(notifications.FailedPosts(), 1);
    EXPECT_EQ(notifications.Pending().size(), onFailure == LocalNotifications::OnFailure::Drop ? 0u : 1u);
    // Both rounds share `store_`, so an entry left behind would show up in the next round's count.
    notifications.CancelAll();
  }
}

}  // namespace
}  // namespace inkleap

namespace inkleap {
namespace {

TEST(NotifyDue, LeavesTheStoreToARunningGame) {
  test::ScratchDirectory dir;
  {
    std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(dir / "prefs.sqlite3").Value();
    NotificationSchedule(*store).Set({10, DateTime::Utc(2020, 1, 1), "It has been a while", "Play now!",
                                      Color::White()});
  }
  // The lock lasts as long as `game`, which must therefore stay alive across the RunNotifyDue
  // call.
  Result<DataDirectoryLock> game = DataDirectoryLock::Take(dir.Path());
  ASSERT_TRUE(game);
  std::ostringstream out, err;
  EXPECT_EQ(RunNotifyDue(dir.Path(), out, err), 0);
  EXPECT_NE(out.str().find("the game is running"), std::string::npos);
  std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(dir / "prefs.sqlite3").Value();
  // The entry was due in 2020, so a run that did take due entries would have removed it.
  EXPECT_EQ(NotificationSchedule(*store).Pending().size(), 1u) << "nothing was taken from the running game";
}

}  // namespace
}  // namespace inkleap
