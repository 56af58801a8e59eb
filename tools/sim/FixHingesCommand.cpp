// inkleap-sim fix-hinges LEVEL: resets the stale connected anchors of the level file's hinges and
// rewrites the file in the format's stable form, so the diff shows only what changed.

#include <fstream>
#include <ostream>

#include "objects/mechanisms/FixHingJoin.h"
#include "play/format/LevelFileIO.h"
#include "SimCommands.h"
#include "SimLevels.h"

namespace inkleap::sim {

int RewriteLevel(const SimArgs& args, std::ostream& out, std::ostream& err, const std::function<int(LevelContent&)>& fix,
                 std::string_view what) {
  Result<LevelCatalogue> catalogue = OpenCatalogue(LevelsFolder(args));
  if (!catalogue) {
    err << "inkleap-sim: " << catalogue.ErrorMessage() << "\n";
    return 1;
  }
  Result<LevelEntry> entry = catalogue->Find(args.levels.front());
  if (!entry) {
    err << "inkleap-sim: " << entry.ErrorMessage() << "\n";
    return 1;
  }
  Result<LevelFile> level = LoadLevelFile(entry->file);
  if (!level) {
    err << "inkleap-sim: " << level.ErrorMessage() << "\n";
    return 1;
  }
  const int changed = fix(level->content);
  if (changed > 0) {
    // Written beside the file and moved over it, so a failed write never leaves half a level.
    const std::filesystem::path temporary = entry->file.string() + ".tmp";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << SerializeLevelFile(level.Value());
      if (!file) {
        err << "inkleap-sim: cannot write " << temporary.string() << "\n";
        return 1;
      }
    }
    std::error_code error;
    std::filesystem::rename(temporary, entry->file, error);
    if (error) {
      err << "inkleap-sim: cannot replace " << entry->file.string() << ": " << error.message() << "\n";
      return 1;
    }
  }
  out << entry->Name() << ": " << changed << " " << what << (changed > 0 ? ", file rewritten" : ", file unchanged")
      << "\n";
  return 0;
}

int RunFixHinges(const SimArgs& args, std::ostream& out, std::ostream& err) {
  return RewriteLevel(args, out, err, [](LevelContent& content) { return FixHingJoin::Load(content); },
                      "hinge anchors reset");
}

}  // namespace inkleap::sim
