// inkleap-sim fix-ropes LEVEL: gives every rope of the level file its standard end pins (the end
// segment's hinge, the hinge of the body below, the top hook's second hinge) and rewrites the file
// in the format's stable form.

#include <ostream>

#include "objects/mechanisms/FixHingJoin.h"
#include "SimCommands.h"

namespace inkleap::sim {

int RunFixRopes(const SimArgs& args, std::ostream& out, std::ostream& err) {
  return RewriteLevel(args, out, err, [](LevelContent& content) { return FixHingJoin::Fix2(content); },
                      "rope hinges set");
}

}  // namespace inkleap::sim
