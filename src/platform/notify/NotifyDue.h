#pragma once
// `inkleap --notify-due`: posts the local notifications that have come due while the game was
// closed, through the desktop's notification service, and exits. A desktop timer starts it (see
// SystemdUserTimer). A notification that cannot be shown stays scheduled for the next run. While
// a game runs on the data directory (its lock is taken) there is nothing to do: the game posts.

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace inkleap {

// Longest wait for the desktop to answer the posts, seconds (the run holds the data directory's
// lock meanwhile).
inline constexpr double NOTIFY_DUE_WAIT_SECONDS = 5.0;

// Posts what is due in the data directory `dataDir` (the default one when none is given). Prints
// one line per notification shown to `out` and failures to `err`; returns the exit code: 0 when
// everything due was shown (or nothing was due), 1 when something could not be.
int RunNotifyDue(const std::optional<std::filesystem::path>& dataDir, std::ostream& out, std::ostream& err);

}  // namespace inkleap
