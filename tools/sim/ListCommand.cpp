// inkleap-sim list: every catalogue level and its file, one a line.

#include <ostream>

#include "SimCommands.h"
#include "SimLevels.h"

namespace inkleap::sim {

int RunList(const SimArgs& args, std::ostream& out, std::ostream& err) {
  Result<LevelCatalogue> catalogue = OpenCatalogue(LevelsFolder(args));
  if (!catalogue) {
    err << "inkleap-sim: " << catalogue.ErrorMessage() << "\n";
    return 1;
  }
  for (const LevelEntry& entry : catalogue->Entries()) out << entry.Name() << " " << entry.file.string() << "\n";
  return 0;
}

}  // namespace inkleap::sim
