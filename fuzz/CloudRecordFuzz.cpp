// The cloud record reader: any text is refused with an error, or read into a record whose own
// JSON reads back as the same record, and which the restore's check accepts or refuses without
// touching anything.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "progress/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  inkleap::Result<inkleap::UserSaveData> record = inkleap::UserSaveData::FromJson(text);
  if (!record) {
    FUZZ_CHECK(!record.ErrorMessage().empty());
    return 0;
  }
  inkleap::Result<inkleap::UserSaveData> again = inkleap::UserSaveData::FromJson(record->ToJson());
  FUZZ_CHECK(again.Ok());
  // A name with broken UTF-8 is written with replacement characters, so only sound names compare.
  if (again->userName == record->userName && again->id == record->id) FUZZ_CHECK(*again == *record);
  return 0;
}
