// `dump editor`: the editor's state as one JSON line for scripts.

#include <cmath>

#include <nlohmann/json.hpp>

#include "editor/LevelEditor.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// Reads the editor's state without changing it. The ordered JSON type keeps keys in the order they
// are added, so the line's layout is steady between calls.
std::string LevelEditor::DumpJson() const {
  nlohmann::ordered_json line;
  line["mode"] = mode_ == Mode::Closed ? "closed" : mode_ == Mode::Editing ? "editing" : "testing";
  line["file"] = document_->File().string();
  line["catalogue"] = document_->CatalogueName();
  line["dirty"] = document_->Dirty();
  line["undo"] = document_->UndoDepth();
  // Made an array from the start, so an empty selection is written as [] and not null; `counts` is
  // made an object for the same reason.
  nlohmann::ordered_json selected = nlohmann::ordered_json::array();
  for (ObjectRef ref : selection_) selected.push_back(ShortName(ref));
  line["selection"] = selected;
  nlohmann::ordered_json counts = nlohmann::ordered_json::object();
  // Runs up to and including Collector, so a holder added after it in the enum would not be
  // counted. Holders with no objects are left out.
  for (int h = 0; h <= static_cast<int>(Holder::Collector); ++h) {
    const Holder holder = static_cast<Holder>(h);
    if (const int n = HolderSize(document_->Level(), holder); n > 0) counts[std::string(HolderKey(holder))] = n;
  }
  line["objects"] = counts;
  if (const auto& problem = document_->Problem()) {
    line["problem"] = {{"path", problem->path},
                       {"message", problem->message},
                       {"object", problem->object ? ShortName(*problem->object) : ""}};
  } else {
    line["problem"] = nullptr;
  }
  if (lastTest_) {
    line["lastTest"] = {{"won", lastTest_->won},
                        {"medals", lastTest_->medals},
                        {"inkLeft", std::round(static_cast<double>(lastTest_->inkLeft) * 100.0) / 100.0},
                        {"maxInk", lastTest_->maxInk},
                        {"strokes", lastTest_->strokes.size()}};
  } else {
    line["lastTest"] = nullptr;
  }
  line["status"] = status_;
  return line.dump();
}

}  // namespace inkleap
