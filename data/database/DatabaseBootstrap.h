#pragma once
// Prepares the working copy of the database in the data directory and opens it. The
// working copy is replaced whenever it differs from the built-in files (so a program
// update brings its new database), copied when missing, and copied afresh once more when
// it cannot be opened.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "data/database/TeamDatabase.h"

namespace tv {

// The database cannot be prepared; the message says which file and why.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DatabaseBootstrap {
public:
    struct Files {
        std::filesystem::path teams;
        std::filesystem::path players;
    };

    // builtIn: the read-only files shipped with the program; working: their copies.
    DatabaseBootstrap(Files builtIn, Files working);

    // Throws DatabaseError when the copies cannot be made or opened.
    std::unique_ptr<TeamDatabase> run();

    // Makes working an exact copy of builtIn unless it already is one (same size and bytes);
    // logs staleMessage when it replaces a differing copy. Returns true when it copied.
    // Throws DatabaseError when the built-in file cannot be read or the copy fails.
    static bool refreshCopy(const std::filesystem::path& builtIn, const std::filesystem::path& working,
                            std::string_view staleMessage);

private:
    Files builtIn_;
    Files working_;
};

}  // namespace tv
