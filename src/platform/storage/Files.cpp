#include "platform/storage/Files.h"

#include "platform/base/Text.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

namespace platform::Files {
namespace {

namespace fs = std::filesystem;

std::string currentDataFolder;
bool waitsForDisk = true;

[[noreturn]] void fail(std::string_view action, const std::string& path) {
    throw FileError(format("cannot {} {}: {}", action, path, std::strerror(errno)));
}

// Takes over a folder name that SDL allocated, and drops its final separator.
std::string takeFolder(char* name, std::string_view what) {
    if (!name)
        throw FileError(format("cannot find {}: {}", what, SDL_GetError()));
    const std::string folder = fs::path(name).parent_path();
    SDL_free(name);
    return folder;
}

class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number_ >= 0)
            close(number_);
    }
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_ = -1;
};

// Opens the unfinished file at `path` for this writer alone, or gives a descriptor that is not open. Another copy of
// the game that writes the same file waits its turn, and a file that a writer before it has renamed into place is left
// alone.
Descriptor openAlone(const std::string& path) {
    for (;;) {
        Descriptor file(path, O_WRONLY | O_CREAT);
        if (!file.isOpen())
            return file;
        while (flock(file.number(), LOCK_EX) != 0)
            if (errno != EINTR)
                return Descriptor();
        struct stat opened {
        }, named{};
        if (fstat(file.number(), &opened) != 0 || (stat(path.c_str(), &named) != 0 && errno != ENOENT))
            return Descriptor();
        if (named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            return S_ISREG(opened.st_mode) && ftruncate(file.number(), 0) != 0 ? Descriptor() : std::move(file);
    }
}

// Opens the unfinished file as `openAlone` does. A data folder that was deleted while the game ran is made again, so
// that the game's progress still reaches the disk; no other folder is made.
Descriptor openUnfinished(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    if (Descriptor file = openAlone(path);
        file.isOpen() || errno != ENOENT || folder != (fs::path(currentDataFolder) / "").parent_path())
        return file;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return openAlone(path);
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return !waitsForDisk || fsync(file.number()) == 0;
}

} // namespace

const std::string& dataFolder() {
    if (currentDataFolder.empty())
        setDataFolder("");
    return currentDataFolder;
}

void setDataFolder(const std::string& path) {
    const std::string folder =
        path.empty() ? takeFolder(SDL_GetPrefPath(nullptr, "Vessandrix"), "the data folder") : path;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FileError(format("cannot use {} as the data folder: {}", folder, error.message()));
    currentDataFolder = folder;
}

std::string dataPath(std::string_view name) {
    return fs::path(dataFolder()) / name;
}

const std::string& assetsFolder() {
    static const std::string folder = takeFolder(SDL_GetBasePath(), "the program's folder") + "/assets";
    return folder;
}

std::string assetPath(std::string_view name) {
    return fs::path(assetsFolder()) / name;
}

std::vector<std::string> listAssets(std::string_view folder, std::string_view extension) {
    std::error_code error;
    const fs::recursive_directory_iterator entries(assetPath(folder), error);
    if (error)
        throw FileError(format("cannot read {}: {}", assetPath(folder), error.message()));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries)
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            names.push_back(entry.path().lexically_relative(assetsFolder()));
    std::ranges::sort(names);
    return names;
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen())
        fail("read", path);
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = ::read(file.number(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            fail("read", path);
    }
    return bytes;
}

void write(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    const Descriptor file = openUnfinished(temporary);
    if (!file.isOpen())
        fail("write", temporary);
    // The file stays open until it is in place, so that no other writer takes it over halfway.
    if (!writeAll(file, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        errno = cause;
        fail("write", path);
    }
}

void setWaitsForDisk(bool value) {
    waitsForDisk = value;
}

std::string moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; exists(aside); ++number)
        aside = format("{}.damaged-{}", path, number);
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        fail("move aside", path);
    return aside;
}

} // namespace platform::Files
