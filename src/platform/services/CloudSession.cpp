/*
 * Stores the sign-in as one JSON object and checks server addresses. Save writes a temporary file
 * and renames it over the old one, so Load finds a whole session, old or new.
 */
#include "platform/services/CloudSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/JsonText.h"
#include "platform/services/UrlOpener.h"

namespace inkleap {

using nlohmann::json;

namespace {

constexpr mode_t OWNER_ONLY = 0600;

// A missing key or a value of the wrong type leaves `out` as it was: a revision stored as the text
// "7" loads as 0.
template <class T>
void Read(const json& j, const char* key, T& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->get<std::string>();
  } else {
    if (it->is_number_integer()) out = it->get<T>();
  }
}

}  // namespace

void CloudSession::SignOut() {
  id.clear();
  name.clear();
  token.clear();
  expiresAt = 0;
  revision = 0;
}

Result<CloudSession> CloudSession::Load(const std::filesystem::path& file) {
  CloudSession session;
  std::error_code ec;
  // With the error code this does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(file, ec)) return session;
  struct stat info {};
  // The mask 077 picks the group and other bits: 0644 leaves 044 and is tightened, 0600 leaves 0.
  if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) ::chmod(file.c_str(), OWNER_ONLY);
  std::ifstream in(file);
  if (!in) return Error{"cannot read " + file.string()};
  std::stringstream text;
  text << in.rdbuf();
  const json j = ParseJsonOrDiscarded(text.str());
  if (!j.is_object()) return Error{file.string() + " is not a JSON object"};
  Read(j, "server", session.server);
  Read(j, "id", session.id);
  Read(j, "name", session.name);
  Read(j, "token", session.token);
  Read(j, "expiresAt", session.expiresAt);
  Read(j, "revision", session.revision);
  return session;
}

Result<void> CloudSession::Save(const std::filesystem::path& file) const {
  const std::string text =
      json{{"server", server}, {"id", id}, {"name", name}, {"token", token}, {"expiresAt", expiresAt}, {"revision", revision}}
          .dump(-1, ' ', false, json::error_handler_t::replace) +
      "\n";
  // Kept in the same directory, so the rename stays within one file system.
  const std::filesystem::path temporary = file.string() + ".new";
  ::unlink(temporary.c_str());
  // O_EXCL insists on creating the file, so the owner-only mode applies from the start; hence the
  // unlink before it.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY);
  if (fd < 0) return Error{"cannot write " + temporary.string()};
  // Data is flushed before the rename, so a crash cannot leave the final name on unwritten
  // contents.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return Error{"cannot write " + file.string()};
  }
  return {};
}

Result<std::string> NormalizeServerAddress(std::string_view url) {
  std::string address(url);
  while (!address.empty() && (address.back() == ' ' || address.back() == '/')) address.pop_back();
  while (!address.empty() && address.front() == ' ') address.erase(address.begin());
  // Checked after trimming, since request paths bring their own leading slash.
  if (Result<void> checked = CheckWebAddress(address); !checked) return Error{checked.ErrorMessage()};
  if (address.find_first_of("?#") != std::string::npos) return Error{"a server address has no query or fragment"};
  return address;
}

}  // namespace inkleap
