/*
 * Checks which web addresses may be opened and how they reach the desktop. The address rule is
 * tried first on its own, then through the recording opener, then through the desktop opener,
 * which starts a real program: a small script that notes its arguments in a file the test waits
 * for.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/RecordingUrlOpener.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

TEST(UrlOpener, OnlyHttpAndHttpsAddressesWithAHostPass) {
  struct Case {
    std::string url;
    bool ok;
  };
  // The long address exceeds the limit by the 20 characters of its prefix. Shell characters such
  // as ; and $ pass, because the desktop opener hands the address over without a shell.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.inkleap.game", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/a#b", true},
      {"https://example.com/?q=a;b&c=$(id)`x`'\"", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"market://details?id=com.inkleap.game", false},
      {"--help https://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://ex\xc3\xa4mple.com", false},
      {"https://example.com/" + std::string(MAX_WEB_ADDRESS, 'a'), false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckWebAddress(c.url).Ok(), c.ok) << c.url;
  }
}

TEST(UrlOpener, TheRecordingOpenerRefusesWhatTheDesktopWouldAndKeepsTheRest) {
  test::LogCapture log;
  RecordingUrlOpener urls;
  EXPECT_FALSE(urls.Open("file:///etc/passwd").Ok());
  EXPECT_TRUE(urls.Open("https://example.com/").Ok());
  EXPECT_EQ(urls.Opened(), (std::vector<std::string>{"https://example.com/"}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("refused"), std::string::npos);
}

// A stand-in for xdg-open that writes its argument count and first argument to `out`.
std::filesystem::path FakeOpener(const std::filesystem::path& dir, const std::filesystem::path& out) {
  const std::filesystem::path script = dir / "fake-open";
  // The script writes to a .part file and then renames it, so the result file appears with its
  // full contents and a waiting reader can't see half of it.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
                        << out.string() << ".part' '" << out.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

std::string WaitForFile(const std::filesystem::path& file) {
  // Waits about 5 s at most (500 x 10 ms). If the file doesn't come the result is empty, and the
  // caller's comparison fails instead of hanging.
  for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UrlOpener, TheDesktopOpenerHandsTheAddressOverAsOneUntouchedArgument) {
  test::ScratchDirectory dir("inkleap-urls");
  const std::filesystem::path out = dir / "argv";
  DesktopUrlOpener opener(FakeOpener(dir.Path(), out).string());

  test::LogCapture log;
  EXPECT_FALSE(opener.Open("file:///etc/passwd").Ok());
  // A shell would split this at ; and run touch, with ${IFS} standing for the space that an
  // address may not contain. The file `pwned` would then give it away.
  const std::string url = "https://example.com/?q=a;touch${IFS}" + (dir / "pwned").string() + "&r=$(id)`id`";
  ASSERT_TRUE(opener.Open(url).Ok());
  EXPECT_EQ(WaitForFile(out), "1\n" + url);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned")) << "no shell read the address";

  // A program that can't be started must be reported by Open itself.
  DesktopUrlOpener missing((dir / "no-such-program").string());
  EXPECT_FALSE(missing.Open("https://example.com/").Ok());
}

}  // namespace
}  // namespace inkleap
