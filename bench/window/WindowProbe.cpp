// Launches a windowed program on the X display in DISPLAY and measures it from outside:
//   first-frame-ms   launch until the screen first shows something where the window opens
//   change-ms        launch until the screen has changed from that first picture in a quarter of
//                    the polled pixels or more (a loading screen giving way to the menu); "none"
//   cpu-percent      the process's CPU time (user + system, all threads) between two moments
//   peak-rss-mb      the process's peak resident memory, read at the end of that span
// then asks the program to quit (SIGTERM, SIGKILL after 5 s).
//
//   inkleap-window-probe [--from S] [--to S] -- COMMAND [ARGS...]
//
// The screen is polled every millisecond along the middle row and column of the window's area
// (the top-left WIDTH x HEIGHT of the screen, from --size, 540 x 960 by default); the first poll
// that differs from the screen before the launch is the first frame. Polling goes on until the
// change, or the end of the span.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  double from = 3.0;
  double to = 13.0;
  int width = 540;
  int height = 960;
  std::vector<char*> command;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return std::nullopt;
    if (arg == "--from") {
      options.from = std::atof(argv[++i]);
    } else if (arg == "--to") {
      options.to = std::atof(argv[++i]);
    } else if (arg == "--size" && i + 2 < argc) {
      options.width = std::atoi(argv[++i]);
      options.height = std::atoi(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  for (; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty() || options.to <= options.from) return std::nullopt;
  options.command.push_back(nullptr);
  return options;
}

// The middle row and column of the window's area, as pixel values.
std::vector<unsigned long> Sample(Display* display, int width, int height) {
  std::vector<unsigned long> pixels;
  const Window root = DefaultRootWindow(display);
  if (XImage* row = XGetImage(display, root, 0, height / 2, width, 1, AllPlanes, ZPixmap)) {
    for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(row, x, 0));
    XDestroyImage(row);
  }
  if (XImage* column = XGetImage(display, root, width / 2, 0, 1, height, AllPlanes, ZPixmap)) {
    for (int y = 0; y < height; ++y) pixels.push_back(XGetPixel(column, 0, y));
    XDestroyImage(column);
  }
  return pixels;
}

// User plus system CPU seconds of a process (all its threads) from /proc.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0.0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int index = 3; fields >> field; ++index) {  // field 3 is the state
    if (index == 14) utime = std::stoull(field);
    if (index == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// VmHWM of a process, in MB.
double PeakRssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0.0;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 500; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: inkleap-window-probe [--from S] [--to S] [--size W H] -- COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "inkleap-window-probe: cannot open the display\n");
    return 1;
  }
  const std::vector<unsigned long> before = Sample(display, options->width, options->height);

  const Clock::time_point launched = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    execvp(options->command[0], options->command.data());
    std::perror("inkleap-window-probe: exec");
    _exit(127);
  }
  auto since = [&] { return std::chrono::duration<double>(Clock::now() - launched).count(); };

  std::optional<double> firstFrame;
  std::optional<double> change;
  std::vector<unsigned long> first;
  std::optional<double> cpuFrom;
  const auto at = [&](double seconds) {
    return launched + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  };
  while (!change && since() < options->to) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "inkleap-window-probe: the program ended before the span did\n");
      return 1;
    }
    if (!cpuFrom && since() >= options->from) cpuFrom = CpuSeconds(pid);
    const std::vector<unsigned long> now = Sample(display, options->width, options->height);
    if (!firstFrame) {
      if (now != before) {
        firstFrame = since();
        first = now;
      }
    } else if (now.size() == first.size()) {
      size_t differing = 0;
      for (size_t i = 0; i < now.size(); ++i) differing += now[i] != first[i] ? 1 : 0;
      if (differing * 4 >= now.size()) change = since();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(firstFrame ? 5 : 1));
  }
  std::this_thread::sleep_until(at(options->from));
  if (!cpuFrom) cpuFrom = CpuSeconds(pid);
  std::this_thread::sleep_until(at(options->to));
  const double cpuTo = CpuSeconds(pid);
  const double peak = PeakRssMb(pid);
  Stop(pid);
  XCloseDisplay(display);

  if (firstFrame) std::printf("first-frame-ms %.0f\n", *firstFrame * 1000.0);
  else std::printf("first-frame-ms none\n");
  if (change) std::printf("change-ms %.0f\n", *change * 1000.0);
  else std::printf("change-ms none\n");
  std::printf("cpu-percent %.1f\n", 100.0 * (cpuTo - *cpuFrom) / (options->to - options->from));
  std::printf("peak-rss-mb %.1f\n", peak);
  return 0;
}
