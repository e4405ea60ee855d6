#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file could not be read or written, or does not hold what it should. The message names the file and the fault.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

// The persistent data folder. Choosing one makes it when it is missing; an empty path chooses the user's own.
const std::string& dataFolder();
void setDataFolder(const std::string& path);
std::string dataPath(std::string_view name);

// The read-only folder of packaged assets.
const std::string& assetsFolder();
std::string assetPath(std::string_view name);
// The names, relative to the assets folder and sorted, of the files below `folder` that end in `extension`.
std::vector<std::string> listAssets(std::string_view folder, std::string_view extension);

bool exists(const std::string& path);

// These throw FileError.
std::string read(const std::string& path);
// Whole or not at all: when it fails or is interrupted, the file keeps what it held.
void write(const std::string& path, std::string_view bytes);
// Whether `write` waits until the bytes are on the disk, as it does at first. That guards against a loss of power only.
void setWaitsForDisk(bool value);
// Renames a damaged file to a name that no file has, and returns the new path.
std::string moveAside(const std::string& path);

} // namespace Files
} // namespace platform
