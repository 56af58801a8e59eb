// inkleap-sim sturdy [LEVEL ...]: how forgiving a level is (Sturdy.h); a line per level:
// "normal/7: 7/8 sturdy (fails: turned +5°)". A level that only its exact hint wins is a pixel hunt.

#include <ostream>
#include <string>

#include "ForkPool.h"
#include "SimCommands.h"
#include "Sturdy.h"

namespace inkleap::sim {

int RunSturdy(const SimArgs& args, std::ostream& out, std::ostream& err) {
  const int jobs = args.jobs > 0 ? args.jobs : DefaultJobs();
  Result<int> failed = ForEachLevel(LevelsFolder(args), args.levels, out, [&](const SimLevel& level) -> Result<void> {
    Result<SturdyCount> count = CountSturdy(level, args.seed, args.seconds, jobs);
    if (!count) return Error{count.ErrorMessage()};
    out << level.name << ": " << count->wins << "/" << count->of << " sturdy";
    std::string fails;
    for (const std::string& fail : count->fails) fails += (fails.empty() ? "" : ", ") + fail;
    if (!fails.empty()) out << " (fails: " << fails << ")";
    out << "\n";
    return {};
  });
  if (!failed) {
    err << "inkleap-sim: " << failed.ErrorMessage() << "\n";
    return 1;
  }
  return *failed == 0 ? 0 : 1;
}

}  // namespace inkleap::sim
