#pragma once
// What the server accepts as a cloud record: the fields the game writes, each of its own JSON type
// (docs/cloud.md lists them). Fields it does not know are kept, so a later game may add some.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace inkleap::cloud {

// Why `record` is not a cloud record of profile `profileId`, or nullopt when it is one.
std::optional<std::string> CheckRecord(const nlohmann::json& record, const std::string& profileId);

}  // namespace inkleap::cloud
