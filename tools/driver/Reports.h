#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The running game as JSON, for outside scripts.
namespace game {

using Json = nlohmann::ordered_json;

Json reportInterface();
Json reportState();
Json reportCity();

// Writes a number, flag, text or enumeration of the player record. A dot reaches into a record: "jobData.dayWork".
void setPlayerField(const std::string& field, const std::string& value);

} // namespace game
