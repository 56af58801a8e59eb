/*
 * Turns the command line into ServerOptions, or into an error message with no options. Arguments
 * are read from left to right, each value being checked as it is met, and the first bad one ends
 * the parse. Rules that join two flags wait until all are read, so flag order does not matter to
 * them. A repeated flag keeps its last value.
 */
#include "ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace inkleap::cloud {
namespace {

// The whole text must be a number in range, both ends included: 80x fails because parsing stops
// before the x, and a leading plus sign or space fails too. On failure out is left as it was.
bool ReadInt(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

// The flags that take a value (the rest are --help and --version).
bool IsValueFlag(std::string_view flag) {
  // Must agree with the branches in ParseServerOptions: a flag listed only here would be accepted
  // and ignored with its value, and one missing here would be refused as unknown before its branch
  // is reached.
  for (std::string_view known : {"--data", "--postgres", "--host", "--port", "--cert", "--key", "--threads",
                                 "--connections", "--password-cost", "--session-seconds", "--sign-in-limit",
                                 "--trusted-proxy", "--hardest-levels"}) {
    if (flag == known) return true;
  }
  return false;
}

// The XDG base directory rules: a relative XDG_DATA_HOME is invalid and ignored.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/inkleap-cloud";
  // An empty HOME counts as unset, or the path would start at the file system's root.
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/inkleap-cloud";
  // With neither variable usable, the directory is relative to where the server was started.
  return "inkleap-cloud-data";
}

}  // namespace

std::string ServerUsage() {
  // The defaults are plain text here, so a changed default must be changed in this list too. The
  // per-address figure follows the factor of 6 used for --sign-in-limit.
  return "usage: inkleap-cloud [FLAG ...]\n"
         "  --data DIR             keep everything in DIR/cloud.sqlite3 (default $XDG_DATA_HOME/inkleap-cloud)\n"
         "  --postgres URL         keep everything in PostgreSQL (libpq URI or key=value string)\n"
         "  --host ADDR            the address to listen on (default 127.0.0.1)\n"
         "  --port N               the port to listen on (default 8080; 0 takes a free one)\n"
         "  --cert FILE            serve HTTPS with this PEM certificate (with --key)\n"
         "  --key FILE             the certificate's PEM private key (with --cert)\n"
         "  --threads N            worker threads (default 16)\n"
         "  --connections N        database connections (default 8)\n"
         "  --password-cost KIND   Argon2id work per password: interactive (default), moderate, test (test runs only)\n"
         "  --session-seconds S    how long a sign-in lasts (default 2592000, 30 days)\n"
         "  --sign-in-limit N      failed sign-ins per name in 15 minutes (default 5; per address 6 times that)\n"
         "  --trusted-proxy ADDR   the proxy's address, whose X-Forwarded-For names the client\n"
         "  --hardest-levels N     hardest levels counted (default 18)\n"
         "  --version              print the server's version and exit\n"
         "  --help, -h             print this list and exit\n";
}

ParsedOptions ParseServerOptions(int argc, const char* const* argv) {
  ServerOptions o;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after --help and --version, so an unknown flag behind them is still an
      // error.
      o.help = true;
      continue;
    }
    if (flag == "--version") {
      o.version = true;
      continue;
    }
    if (!IsValueFlag(flag)) return {std::nullopt, "unknown flag " + std::string(flag)};
    // Has to come before the read below, which would otherwise run past the last argument.
    if (i + 1 >= argc) return {std::nullopt, std::string(flag) + " needs a value"};
    // Moves i past the value, so the loop does not read it as a flag; even a value that starts
    // with dashes is taken as it stands.
    const std::string_view value = argv[++i];
    int64_t number = 0;
    // Builds the refusal for a number out of range. It takes the same bounds as the ReadInt call
    // beside it, so the two pairs must be changed together.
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
      // The upper limit is ten years of 365 days, 315360000 seconds.
      if (!ReadInt(value, 1, int64_t{10} * 365 * 24 * 3600, number)) return needNumber(1, int64_t{10} * 365 * 24 * 3600);
      o.settings.sessionSeconds = number;
    } else if (flag == "--sign-in-limit") {
      if (!ReadInt(value, 1, 1000, number)) return needNumber(1, 1000);
      o.settings.signInFailuresPerName = number;
      // One flag sets both limits: 7 per name gives 42 per address.
      o.settings.signInFailuresPerAddress = number * 6;
    } else if (flag == "--trusted-proxy") {
      o.settings.trustedProxy = value;
    } else if (flag == "--hardest-levels") {
      if (!ReadInt(value, 1, 1000, number)) return needNumber(1, 1000);
      o.settings.hardestLevels = static_cast<int>(number);
    }
  }
  // An empty value counts as not given, both here and in the next two checks.
  if (!o.dataDir.empty() && !o.postgresUrl.empty()) return {std::nullopt, "give --data or --postgres, not both"};
  // True when exactly one of the two is set; both or neither is fine.
  if (o.certFile.empty() != o.keyFile.empty()) return {std::nullopt, "--cert and --key go together"};
  // The default applies only when no storage was named, so dataDir stays empty with --postgres.
  if (o.dataDir.empty() && o.postgresUrl.empty()) o.dataDir = DefaultDataDir();
  return {o, ""};
}

}  // namespace inkleap::cloud
