/*
 * Runs the server's SQL, handing db_ a lambda per transaction and carrying the result out through
 * a captured local. Uniqueness and revision rules are enforced by the statements themselves: a
 * write that meets a conflict changes no row, and the count of changed rows tells the caller what
 * happened. CreateSchema must have run before the operations that use its tables. Times come in as
 * arguments, so the clock is the caller's.
 */
#include "CloudStore.h"

#include <array>

namespace inkleap::cloud {
namespace {

// These values are stored in hardest_marks.kind, so changing them would change the meaning of rows
// already written.
constexpr int PLAYED = 0;
constexpr int PASSED = 1;

// Portable DDL: TEXT, BIGINT and INTEGER columns, primary keys and unique constraints only.
constexpr std::array<const char*, 8> SCHEMA = {
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, "
    "password_hash TEXT NOT NULL, created_at BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
    "expires_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account_id)",
    "CREATE TABLE IF NOT EXISTS records (account_id TEXT PRIMARY KEY, revision BIGINT NOT NULL, body TEXT NOT NULL, "
    "updated_at BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS invites (code TEXT PRIMARY KEY, account_id TEXT NOT NULL UNIQUE, "
    "created_at BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS invite_accepts (account_id TEXT PRIMARY KEY, code TEXT NOT NULL, "
    "accepted_at BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS hardest_marks (account_id TEXT NOT NULL, level INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, PRIMARY KEY (account_id, level, kind))",
    "CREATE TABLE IF NOT EXISTS sign_in_failures (subject TEXT PRIMARY KEY, window_start BIGINT NOT NULL, "
    "failures BIGINT NOT NULL)",
};

}  // namespace

// Running it again is harmless to existing tables, but IF NOT EXISTS also leaves them as they are:
// a column added to SCHEMA does not reach a database that already has the table.
void CloudStore::CreateSchema() {
  db_.Transact(SqlAccess::Write, [](SqlTransaction& t) {
    for (const char* statement : SCHEMA) t.Run(statement);
  });
}

std::optional<Account> CloudStore::CreateAccount(const Account& account, const std::string& nameKey,
                                                 const std::string& passwordHash, int64_t now) {
  bool created = false;
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
    // ON CONFLICT names no column, so it covers both the id and name_key. A clash inserts nothing
    // and leaves changed at 0.
    created = t.Run("INSERT INTO accounts (id, name, name_key, password_hash, created_at) VALUES ($1, $2, $3, $4, $5) "
                    "ON CONFLICT DO NOTHING",
                    {account.id, account.name, nameKey, passwordHash, now})
                  .changed == 1;
  });
  if (!created) return std::nullopt;
  return account;
}

std::optional<AccountLogin> CloudStore::FindLogin(const std::string& nameKey) {
  std::optional<AccountLogin> login;
  db_.Transact(SqlAccess::Read, [&](SqlTransaction& t) {
    SqlResult r = t.Run("SELECT id, name, password_hash FROM accounts WHERE name_key = $1", {nameKey});
    if (!r.rows.empty()) login = AccountLogin{{r.rows[0].Text(0), r.rows[0].Text(1)}, r.rows[0].Text(2)};
  });
  return login;
}

void CloudStore::AddSession(const std::string& tokenHash, const std::string& accountId, int64_t expiresAt,
                            int64_t now) {
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
    // A session ends at expires_at itself: with 1000 it is found at 999, but at 1000 FindSession
    // no longer returns it and this delete may drop it. The two comparisons must stay opposites,
    // or a live session could be deleted.
    t.Run("DELETE FROM sessions WHERE account_id = $1 AND expires_at <= $2", {accountId, now});
    t.Run("INSERT INTO sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3)",
          {tokenHash, accountId, expiresAt});
  });
}

std::optional<Account> CloudStore::FindSession(const std::string& tokenHash, int64_t now) {
  std::optional<Account> account;
  db_.Transact(SqlAccess::Read, [&](SqlTransaction& t) {
    SqlResult r = t.Run("SELECT a.id, a.name FROM sessions s JOIN accounts a ON a.id = s.account_id "
                        "WHERE s.token_hash = $1 AND s.expires_at > $2",
                        {tokenHash, now});
    if (!r.rows.empty()) account = Account{r.rows[0].Text(0), r.rows[0].Text(1)};
  });
  return account;
}

// An unknown hash deletes nothing and is no error.
void CloudStore::DeleteSession(const std::string& tokenHash) {
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) { t.Run("DELETE FROM sessions WHERE token_hash = $1", {tokenHash}); });
}

std::optional<StoredRecord> CloudStore::GetRecord(const std::string& accountId) {
  std::optional<StoredRecord> record;
  db_.Transact(SqlAccess::Read, [&](SqlTransaction& t) {
    SqlResult r = t.Run("SELECT revision, body FROM records WHERE account_id = $1", {accountId});
    if (!r.rows.empty()) record = StoredRecord{r.rows[0].Int(0), r.rows[0].Text(1)};
  });
  return record;
}

// The caller names the revision it last saw. With replaces 4, a row at 4 becomes 5 and the outcome
// is {true, 5}; a row already at 6 stays untouched and the outcome is {false, 6}.
PutOutcome CloudStore::PutRecord(const std::string& accountId, int64_t replaces, const std::string& body, int64_t now) {
  PutOutcome outcome;
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
    // The condition is part of the write itself, so two writers of one revision cannot both win.
    int64_t changed = 0;
    // Zero means the caller expects no record, so only an insert may succeed; an existing row
    // makes it change nothing.
    if (replaces == 0) {
      changed = t.Run("INSERT INTO records (account_id, revision, body, updated_at) VALUES ($1, 1, $2, $3) "
                      "ON CONFLICT DO NOTHING",
                      {accountId, body, now})
                    .changed;
    } else {
      changed = t.Run("UPDATE records SET revision = revision + 1, body = $3, updated_at = $4 "
                      "WHERE account_id = $1 AND revision = $2",
                      {accountId, replaces, body, now})
                    .changed;
    }
    if (changed == 1) {
      outcome = PutOutcome{true, replaces + 1};
      return;
    }
    // Read in the same transaction as the refused write. A revision of 0 here means there was no
    // record to replace, so a new attempt would have to pass 0.
    SqlResult r = t.Run("SELECT revision FROM records WHERE account_id = $1", {accountId});
    outcome = PutOutcome{false, r.rows.empty() ? 0 : r.rows[0].Int(0)};
  });
  return outcome;
}

// Each attempt inserts a candidate and then reads back the account's code. The insert does nothing
// if the account already has a code, and the read returns the old one; it also does nothing if the
// candidate belongs to another account, and then the read finds no row and the loop draws again.
// newCode is therefore called even for an account that has its code.
std::string CloudStore::InviteCode(const std::string& accountId, const std::function<std::string()>& newCode,
                                   int64_t now) {
  std::string code;
  for (int attempt = 0; attempt < 8 && code.empty(); ++attempt) {
    const std::string candidate = newCode();
    db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
      t.Run("INSERT INTO invites (code, account_id, created_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
            {candidate, accountId, now});
      SqlResult r = t.Run("SELECT code FROM invites WHERE account_id = $1", {accountId});
      if (!r.rows.empty()) code = r.rows[0].Text(0);
    });
  }
  // Eight clashes in a row end in the same exception type that Healthy treats as a database that
  // does not answer.
  if (code.empty()) throw SqlUnavailable("no free invite code");
  return code;
}

std::optional<Account> CloudStore::InviteOwner(const std::string& code) {
  std::optional<Account> owner;
  db_.Transact(SqlAccess::Read, [&](SqlTransaction& t) {
    SqlResult r = t.Run("SELECT a.id, a.name FROM invites i JOIN accounts a ON a.id = i.account_id WHERE i.code = $1",
                        {code});
    if (!r.rows.empty()) owner = Account{r.rows[0].Text(0), r.rows[0].Text(1)};
  });
  return owner;
}

// account_id is the primary key of invite_accepts, so an account accepts one invite in all, not
// one per code: a second, different code gives AlreadyAccepted. Unknown and own codes are sorted
// out before the insert and do not use up that one acceptance.
AcceptOutcome CloudStore::AcceptInvite(const std::string& code, const std::string& accountId, int64_t now) {
  AcceptOutcome outcome = AcceptOutcome::UnknownCode;
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
    SqlResult owner = t.Run("SELECT account_id FROM invites WHERE code = $1", {code});
    if (owner.rows.empty()) {
      outcome = AcceptOutcome::UnknownCode;
    } else if (owner.rows[0].Text(0) == accountId) {
      outcome = AcceptOutcome::OwnCode;
    } else {
      const int64_t changed = t.Run("INSERT INTO invite_accepts (account_id, code, accepted_at) VALUES ($1, $2, $3) "
                                    "ON CONFLICT DO NOTHING",
                                    {accountId, code, now})
                                  .changed;
      outcome = changed == 1 ? AcceptOutcome::Accepted : AcceptOutcome::AlreadyAccepted;
    }
  });
  return outcome;
}

// A pass writes the played mark as well, so the players who passed a level are always among those
// who played it. Repeats add no row, and a later call without a pass does not take an earlier pass
// away.
void CloudStore::MarkHardest(const std::string& accountId, int level, bool passed) {
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
    const char* mark = "INSERT INTO hardest_marks (account_id, level, kind) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING";
    t.Run(mark, {accountId, int64_t{level}, int64_t{PLAYED}});
    if (passed) t.Run(mark, {accountId, int64_t{level}, int64_t{PASSED}});
  });
}

// The primary key allows one row per account, level and kind, so COUNT(*) counts players. Levels
// without marks stay at 0, and levels must not be negative, since it sizes the vector.
std::vector<HardestFigure> CloudStore::HardestFigures(int levels, const std::optional<std::string>& excludeAccount) {
  std::vector<HardestFigure> figures(static_cast<size_t>(levels));
  db_.Transact(SqlAccess::Read, [&](SqlTransaction& t) {
    SqlResult r = t.Run("SELECT level, kind, COUNT(*) FROM hardest_marks GROUP BY level, kind");
    for (const SqlRow& row : r.rows) {
      const int64_t level = row.Int(0);
      // MarkHardest stores any level it is given, so rows outside the range are skipped here
      // before they become an index.
      if (level < 1 || level > levels) continue;
      HardestFigure& figure = figures[static_cast<size_t>(level - 1)];
      (row.Int(1) == PASSED ? figure.passed : figure.played) = row.Int(2);
    }
    // Only the passes are reduced: with 5 passed and 8 played, excluding an account that passed
    // gives 4 and 8. The subtraction relies on the count above having included that account's row.
    if (!excludeAccount) return;
    SqlResult own = t.Run("SELECT level FROM hardest_marks WHERE account_id = $1 AND kind = $2",
                          {*excludeAccount, int64_t{PASSED}});
    for (const SqlRow& row : own.rows) {
      const int64_t level = row.Int(0);
      if (level >= 1 && level <= levels) --figures[static_cast<size_t>(level - 1)].passed;
    }
  });
  return figures;
}

// The window is fixed from its first failure and does not slide. With 900 s, a failure at 1000
// opens it, one at 1500 makes the count 2, and one at 1900 starts a new window with count 1. Both
// CASE expressions see the row as it was before the update, so they agree on whether the window is
// over. Being one statement, it loses no failure to a separate read and write.
void CloudStore::AddSignInFailure(const std::string& subject, int64_t now, int64_t windowSeconds) {
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) {
    t.Run("INSERT INTO sign_in_failures (subject, window_start, failures) VALUES ($1, $2, 1) "
          "ON CONFLICT (subject) DO UPDATE SET "
          "failures = CASE WHEN sign_in_failures.window_start <= $3 THEN 1 ELSE sign_in_failures.failures + 1 END, "
          "window_start = CASE WHEN sign_in_failures.window_start <= $3 THEN $2 ELSE sign_in_failures.window_start END",
          {subject, now, now - windowSeconds});
  });
}

// With a window opened at 1000, 900 s long, and a limit of 5, five failures give a wait of 600 at
// 1300 and of 0 at 1900, the moment AddSignInFailure starts afresh. A subject without a row need
// not wait.
int64_t CloudStore::SignInWait(const std::string& subject, int64_t now, int64_t windowSeconds, int64_t limit) {
  int64_t wait = 0;
  db_.Transact(SqlAccess::Read, [&](SqlTransaction& t) {
    SqlResult r = t.Run("SELECT window_start, failures FROM sign_in_failures WHERE subject = $1", {subject});
    if (r.rows.empty()) return;
    const int64_t windowEnd = r.rows[0].Int(0) + windowSeconds;
    if (r.rows[0].Int(1) >= limit && windowEnd > now) wait = windowEnd - now;
  });
  return wait;
}

// The whole row goes, so the next failure opens a new window with count 1.
void CloudStore::ClearSignInFailures(const std::string& subject) {
  db_.Transact(SqlAccess::Write, [&](SqlTransaction& t) { t.Run("DELETE FROM sign_in_failures WHERE subject = $1", {subject}); });
}

// Only SqlUnavailable becomes false; any other exception passes through to the caller.
bool CloudStore::Healthy() {
  try {
    db_.Transact(SqlAccess::Read, [](SqlTransaction& t) { t.Run("SELECT 1"); });
    return true;
  } catch (const SqlUnavailable&) {
    return false;
  }
}

}  // namespace inkleap::cloud
