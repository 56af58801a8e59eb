#include "ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace inkleap::cloud {
namespace {

bool ReadInt(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/inkleap-cloud";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/inkleap-cloud";
  return "inkleap-cloud-data";
}

}  // namespace

std::string ServerUsage() {
  return "usage: inkleap-cloud [--data DIR | --postgres URL] [--host ADDR] [--port N]\n"
         "                     [--cert FILE --key FILE] [--threads N] [--connections N]\n"
         "                     [--password-cost interactive|moderate|test] [--session-seconds S]\n"
         "                     [--sign-in-limit N] [--trusted-proxy ADDR] [--hardest-levels N]\n"
         "  --data DIR        keep everything in DIR/cloud.sqlite3 (default $XDG_DATA_HOME/inkleap-cloud)\n"
         "  --postgres URL    keep everything in PostgreSQL (libpq URI or key=value string)\n"
         "  --host, --port    where to listen (default 127.0.0.1:8080; port 0 takes a free one)\n"
         "  --cert, --key     serve HTTPS with this PEM certificate and key\n"
         "  --password-cost   Argon2id work per password (default interactive; test is for test runs only)\n"
         "  --session-seconds how long a sign-in lasts (default 2592000, 30 days)\n"
         "  --sign-in-limit   failed sign-ins per name in 15 minutes (default 5; per address 6 times that)\n"
         "  --trusted-proxy   the proxy's address, whose X-Forwarded-For names the client\n"
         "  --hardest-levels  hardest levels counted (default 18)\n";
}

ParsedOptions ParseServerOptions(int argc, const char* const* argv) {
  ServerOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      o.help = true;
      continue;
    }
    if (i + 1 >= argc) return {std::nullopt, std::string(flag) + " needs a value"};
    const std::string_view value = argv[++i];
    int64_t number = 0;
    const auto needNumber = [&](int64_t low, int64_t high) -> ParsedOptions {
      return {std::nullopt, std::string(flag) + " needs a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", not " + std::string(value)};
    };
    if (flag == "--data") {
      o.dataDir = value;
    } else if (flag == "--postgres") {
      o.postgresUrl = value;
    } else if (flag == "--host") {
      o.host = value;
    } else if (flag == "--port") {
      if (!ReadInt(value, 0, 65535, number)) return needNumber(0, 65535);
      o.port = static_cast<int>(number);
    } else if (flag == "--cert") {
      o.certFile = value;
    } else if (flag == "--key") {
      o.keyFile = value;
    } else if (flag == "--threads") {
      if (!ReadInt(value, 1, 1024, number)) return needNumber(1, 1024);
      o.threads = static_cast<int>(number);
    } else if (flag == "--connections") {
      if (!ReadInt(value, 1, 256, number)) return needNumber(1, 256);
      o.connections = static_cast<int>(number);
    } else if (flag == "--password-cost") {
      const std::optional<PasswordCost> cost = ParsePasswordCost(value);
      if (!cost) return {std::nullopt, "--password-cost is interactive, moderate or test, not " + std::string(value)};
      o.settings.passwordCost = *cost;
    } else if (flag == "--session-seconds") {
      if (!ReadInt(value, 1, int64_t{10} * 365 * 24 * 3600, number)) return needNumber(1, int64_t{10} * 365 * 24 * 3600);
      o.settings.sessionSeconds = number;
    } else if (flag == "--sign-in-limit") {
      if (!ReadInt(value, 1, 1000, number)) return needNumber(1, 1000);
      o.settings.signInFailuresPerName = number;
      o.settings.signInFailuresPerAddress = number * 6;
    } else if (flag == "--trusted-proxy") {
      o.settings.trustedProxy = value;
    } else if (flag == "--hardest-levels") {
      if (!ReadInt(value, 1, 1000, number)) return needNumber(1, 1000);
      o.settings.hardestLevels = static_cast<int>(number);
    } else {
      return {std::nullopt, "unknown option " + std::string(flag)};
    }
  }
  if (!o.dataDir.empty() && !o.postgresUrl.empty()) return {std::nullopt, "give --data or --postgres, not both"};
  if (o.certFile.empty() != o.keyFile.empty()) return {std::nullopt, "--cert and --key go together"};
  if (o.dataDir.empty() && o.postgresUrl.empty()) o.dataDir = DefaultDataDir();
  return {o, ""};
}

}  // namespace inkleap::cloud
