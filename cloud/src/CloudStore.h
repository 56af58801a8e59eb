#pragma once
// Everything the server keeps, as operations over one SQL database: accounts, sessions, the one
// cloud record of each profile, invite codes, the hardest levels' marks and the sign-in failure
// counts. Each operation is one transaction; times are Unix seconds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SqlDatabase.h"

namespace inkleap::cloud {

struct Account {
  std::string id;
  std::string name;
};

// An account as sign-in sees it.
struct AccountLogin {
  Account account;
  std::string passwordHash;
};

struct StoredRecord {
  int64_t revision = 0;
  std::string body;
};

// What a conditional write did: stored as `revision`, or refused because the stored revision
// (`revision`) is not the one the write replaces.
struct PutOutcome {
  bool stored = false;
  int64_t revision = 0;
};

enum class AcceptOutcome { Accepted, AlreadyAccepted, UnknownCode, OwnCode };

// Players who played and who passed one hardest level.
struct HardestFigure {
  int64_t passed = 0;
  int64_t played = 0;
};

class CloudStore {
 public:
  explicit CloudStore(SqlDatabase& database) : db_(database) {}

  // Creates the tables that do not exist yet.
  void CreateSchema();

  // A new account; nullopt when `nameKey` (the folded name) is taken.
  std::optional<Account> CreateAccount(const Account& account, const std::string& nameKey,
                                       const std::string& passwordHash, int64_t now);
  std::optional<AccountLogin> FindLogin(const std::string& nameKey);

  // Keeps a session (only its token's hash), dropping the account's sessions that have expired.
  void AddSession(const std::string& tokenHash, const std::string& accountId, int64_t expiresAt, int64_t now);
  // The account of an unexpired session.
  std::optional<Account> FindSession(const std::string& tokenHash, int64_t now);
  void DeleteSession(const std::string& tokenHash);

  std::optional<StoredRecord> GetRecord(const std::string& accountId);
  // Stores `body` as revision `replaces` + 1 when the stored revision is `replaces` (0: no record).
  PutOutcome PutRecord(const std::string& accountId, int64_t replaces, const std::string& body, int64_t now);

  // The account's invite code, made with `newCode` the first time (a code already in use is
  // drawn again).
  std::string InviteCode(const std::string& accountId, const std::function<std::string()>& newCode, int64_t now);
  std::optional<Account> InviteOwner(const std::string& code);
  AcceptOutcome AcceptInvite(const std::string& code, const std::string& accountId, int64_t now);

  // Marks a hardest level played (and passed); each mark counts once per account.
  void MarkHardest(const std::string& accountId, int level, bool passed);
  // Levels 1..levels; the passes of `excludeAccount` (when given) are left out.
  std::vector<HardestFigure> HardestFigures(int levels, const std::optional<std::string>& excludeAccount);

  // Sign-in failures of one subject ("name:…" or "address:…") within a window of `windowSeconds`.
  void AddSignInFailure(const std::string& subject, int64_t now, int64_t windowSeconds);
  // Seconds until `subject` may try again (0: now) with at most `limit` failures per window.
  int64_t SignInWait(const std::string& subject, int64_t now, int64_t windowSeconds, int64_t limit);
  void ClearSignInFailures(const std::string& subject);

  // Whether the database answers.
  bool Healthy();

 private:
  SqlDatabase& db_;
};

}  // namespace inkleap::cloud
