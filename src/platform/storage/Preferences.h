#pragma once

#include <string>

// Small values that the game remembers between runs, in "preferences.json" of the data folder. A key that is absent,
// or holds another type, reads as 0 or empty.
namespace platform::Preferences {

bool has(const std::string& key);
int getInt(const std::string& key);
float getFloat(const std::string& key);
std::string getString(const std::string& key);

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

// A failure of either goes to the log. A damaged file loads as no preferences.
void load();
void save();

} // namespace platform::Preferences
