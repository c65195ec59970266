/*
 * Maps resource names to files below an assets root and chooses the folder for the program's data.
 * Both folders sit in one State behind one mutex; a setter can replace them, otherwise the first
 * use works out a default and keeps it. A name goes through relativeName(), assetPath() joins it
 * to the root and looks for a regular file, and readAsset() loads the bytes.
 */
#include "platform/files/Files.h"

#include "core/support/FileIO.h"
#include "core/support/GameConfig.h"
#include "core/support/Log.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace tv::files {

namespace fs = std::filesystem;

namespace {

// A local static is created on first use, so the mutex is ready even for calls made while other
// globals are being set up.
std::mutex& filesMutex() {
    static std::mutex mutex;
    return mutex;
}

bool isDirectory(const fs::path& path) {
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // directory.
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

fs::path executableDir() {
    std::error_code ec;
    // On Linux this link names the running program, so the result does not depend on the current
    // directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

// The name as a path below the root, or nullopt when it could leave the root.
std::optional<fs::path> relativeName(std::string_view name) {
    // System calls end a path at the first zero byte, so the file opened would differ from the
    // name checked here.
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path relative;
    std::size_t begin = 0;
    // Goes part by part and drops empty ones and ".": "fonts//./a.fnt" becomes "fonts/a.fnt", and
    // "/a" becomes "a". After the last part begin is past the size, which ends the loop.
    while (begin <= name.size()) {
        std::size_t end = name.find('/', begin);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(begin, end - begin);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") relative /= fs::path(std::string(part));
        begin = end + 1;
    }
    // Names such as "", "/" and "." leave no part at all.
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    return relative;
}

struct State {
    std::optional<fs::path> assetsRoot;
    std::optional<fs::path> dataDir;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

fs::path defaultAssetsRoot() {
    // An empty variable counts as unset. A set one is used without checking that the folder
    // exists, as is the last fallback below.
    if (const char* env = std::getenv("TORVANTA_ASSETS_DIR"); env && *env) return fs::path(env);
    if (const fs::path exeDir = executableDir(); !exeDir.empty() && isDirectory(exeDir / "assets")) {
        return exeDir / "assets";
    }
#ifdef TORVANTA_BUILD_ASSETS
    if (isDirectory(TORVANTA_BUILD_ASSETS)) return fs::path(TORVANTA_BUILD_ASSETS);
#endif
#ifdef TORVANTA_SOURCE_ASSETS
    return fs::path(TORVANTA_SOURCE_ASSETS);
#else
    return fs::path("assets");
#endif
}

fs::path assetsRoot() {
    std::lock_guard lock(filesMutex());
    State& s = state();
    // Runs with the mutex held, which is not recursive, so defaultAssetsRoot() must not call
    // assetsRoot() or setAssetsRoot().
    if (!s.assetsRoot) s.assetsRoot = defaultAssetsRoot();
    // Returned by value, so the caller's path stays good after the lock is released, even if the
    // root is replaced.
    return *s.assetsRoot;
}

void setAssetsRoot(fs::path root) {
    std::lock_guard lock(filesMutex());
    state().assetsRoot = std::move(root);
}

std::optional<fs::path> assetPath(std::string_view name) {
    const std::optional<fs::path> relative = relativeName(name);
    if (!relative) return std::nullopt;
    fs::path path = assetsRoot() / *relative;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

bool assetExists(std::string_view name) { return assetPath(name).has_value(); }

std::optional<std::vector<std::uint8_t>> readAsset(std::string_view name, std::string* error) {
    // assetPath() returns nullopt for a refused name and for a missing file alike; testing the
    // name first lets the error tell them apart.
    if (!relativeName(name)) {
        if (error) *error = "refused resource name \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    const std::optional<fs::path> path = assetPath(name);
    if (!path) {
        if (error) {
            *error = "missing resource \"" + std::string(name) + "\" in " + assetsRoot().string();
        }
        return std::nullopt;
    }
    return readFileBytes(*path, error);
}

fs::path defaultDataDir() {
    std::string folder = ".";
    folder += GameConfig::productName;
    // HOME comes before the account's entry in the user database. The folder is only named here,
    // not created.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / folder;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return fs::path(entry->pw_dir) / folder;
    }
    // No home at all (a stripped-down service account): keep the files beside the work dir.
    Log::get().warnf("No home directory found; using %s in the current directory", folder.c_str());
    return fs::path(folder);
}

fs::path dataDir() {
    std::lock_guard lock(filesMutex());
    State& s = state();
    if (!s.dataDir) s.dataDir = defaultDataDir();
    return *s.dataDir;
}

void setDataDir(fs::path dir) {
    std::lock_guard lock(filesMutex());
    state().dataDir = std::move(dir);
}

}  // namespace tv::files
