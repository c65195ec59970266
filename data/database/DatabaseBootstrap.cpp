/*
 * Brings the working teams and players files into line with the built-in ones, then opens them as
 * a TeamDatabase. run first calls refreshCopy for both files, which writes only where the contents
 * differ. If opening throws RecordFileError, both are copied unconditionally and opened a second
 * time; another such failure becomes a DatabaseError, so there is a single retry.
 */
#include "data/database/DatabaseBootstrap.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "core/support/FileIO.h"
#include "core/support/Log.h"

namespace tv {

namespace {

std::vector<std::uint8_t> readBuiltIn(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, &error);
    if (!bytes) throw DatabaseError("Built-in database file " + path.string() + " cannot be read: " + error);
    // A RecordFile opened for writing takes a zero length as a new file and would give it a
    // header, hiding the loss of all records.
    if (bytes->empty()) throw DatabaseError("Built-in database file " + path.string() + " is empty");
    return std::move(*bytes);
}

void copyTo(const std::filesystem::path& working, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (!writeFileAtomic(working, bytes, &error)) {
        throw DatabaseError("Database copy " + working.string() + " cannot be written: " + error);
    }
}

}  // namespace

DatabaseBootstrap::DatabaseBootstrap(Files builtIn, Files working)
    : builtIn_(std::move(builtIn)), working_(std::move(working)) {}

bool DatabaseBootstrap::refreshCopy(const std::filesystem::path& builtIn, const std::filesystem::path& working,
                                    std::string_view staleMessage) {
    const std::vector<std::uint8_t> shipped = readBuiltIn(builtIn);
    std::error_code ec;
    if (std::filesystem::exists(working, ec)) {
        // Same size first, so a large stale copy is not read in vain.
        const auto size = std::filesystem::file_size(working, ec);
        // A failed size query or an unreadable copy counts as stale, so it is replaced instead of
        // stopping the start.
        if (!ec && size == shipped.size()) {
            const std::optional<std::vector<std::uint8_t>> current = readFileBytes(working);
            if (current && *current == shipped) return false;
        }
        Log::get().warn(std::string(staleMessage) + " (" + working.string() + ")");
    }
    // A missing working file comes straight here without the warning.
    copyTo(working, shipped);
    return true;
}

std::unique_ptr<TeamDatabase> DatabaseBootstrap::run() {
    refreshCopy(builtIn_.teams, working_.teams, "DELETING OLD TEAMS DATABASE");
    refreshCopy(builtIn_.players, working_.players, "DELETING OLD PLAYER DATABASE");
    try {
        return std::make_unique<TeamDatabase>(working_.teams, working_.players);
    } catch (const RecordFileError& first) {
        Log::get().warn(std::string("Database copy cannot be opened, copying it again: ") + first.what());
    }
    // refreshCopy would skip a file whose bytes already match, so the retry writes both directly.
    copyTo(working_.teams, readBuiltIn(builtIn_.teams));
    copyTo(working_.players, readBuiltIn(builtIn_.players));
    try {
        return std::make_unique<TeamDatabase>(working_.teams, working_.players);
    } catch (const RecordFileError& second) {
        throw DatabaseError(std::string("The team database cannot be opened: ") + second.what());
    }
}

}  // namespace tv
