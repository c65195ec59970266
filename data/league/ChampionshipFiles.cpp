/*
 * Keeps a league's small save files on disk and reads them back; the object holds only the folder
 * path, so each call works on the files as they are then. Results grow at the end of their file
 * through appendResults and are read back in file order by loadResults, while writeInfo and
 * writeSettings replace a whole file through writeFileAtomic. Binary numbers are big-endian in
 * both directions, so a writer and its reader must change together. A failed write is logged,
 * copied to the optional error string and returned as false, whereas readSettings throws on a file
 * it cannot use.
 */
#include "data/league/ChampionshipFiles.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/support/FileIO.h"
#include "core/support/Log.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

// The cast to a signed type matters: bytes FF FE give -2, not 65534, which is how loadResults can
// recognise negative numbers and reject them.
std::int16_t readS16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((p[0] << 8) | p[1]));
}

// Stores the low 16 bits, high byte first: 300 becomes 01 2C. Values must fit a signed 16-bit
// number, since 32768 would be read back as -32768.
void putS16(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v & 0xff);
}

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

std::map<int, MatchResult> ChampionshipFiles::loadResults(int fixtureCount) const {
    std::map<int, MatchResult> results;
    const fs::path file = path(kResults);
    std::error_code ec;
    if (!fs::exists(file, ec)) return results;
    std::string readError;
    const auto bytes = readFileBytes(file, &readError);
    if (!bytes) {
        Log::get().warn(readError + "; the league's results are not applied");
        return results;
    }
    const std::string where = file.string() + ": ";
    // Integer division counts whole records only: a file of 20 bytes has 3 records, and the 2
    // bytes left over are reported below.
    const std::size_t records = bytes->size() / kResultSize;
    if (bytes->size() % kResultSize != 0) {
        Log::get().warn(where + "the last record is cut off (" + std::to_string(bytes->size() % kResultSize) +
                        " of 6 bytes) and is dropped");
    }
    for (std::size_t i = 0; i < records; ++i) {
        const std::uint8_t* record = bytes->data() + i * kResultSize;
        const int number = readS16(record);
        MatchResult result;
        result.homeGoals = readS16(record + 2);
        result.awayGoals = readS16(record + 4);
        // A bad record is skipped without ending the loop, because the fixed record size still
        // tells where the next one starts.
        if (number < 0 || number >= fixtureCount) {
            Log::get().warn(where + "record " + std::to_string(i) + " names fixture " + std::to_string(number) +
                            ", which the league does not have; skipped");
            continue;
        }
        if (result.homeGoals < 0 || result.awayGoals < 0) {
            Log::get().warn(where + "record " + std::to_string(i) + " has negative goals for fixture #" +
                            std::to_string(number) + "; skipped");
            continue;
        }
        // The file is append-only, so a fixture stored twice has two records. The assignment below
        // lets the later one win, which makes the order of records in the file significant.
        if (results.count(number)) {
            Log::get().warn("Warning: report already exists for fixture #" + std::to_string(number));
        }
        results[number] = result;
    }
    return results;
}

bool ChampionshipFiles::appendResult(const Fixture& fixture, std::string* error) const {
    return appendResults({&fixture}, error);
}

bool ChampionshipFiles::appendResults(const std::vector<const Fixture*>& fixtures, std::string* error) const {
    const fs::path file = path(kResults);
    std::vector<std::uint8_t> records(fixtures.size() * kResultSize);
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        // A fixture without a result is written as a default MatchResult, so results must be set
        // on the fixtures before they are passed in.
        const MatchResult result = fixtures[i]->result().value_or(MatchResult{});
        std::uint8_t* record = records.data() + i * kResultSize;
        putS16(record, fixtures[i]->number());
        putS16(record + 2, result.homeGoals);
        putS16(record + 4, result.awayGoals);
    }
    // An empty list succeeds without opening, creating or repairing the file.
    if (records.empty()) return true;

    // Reads errno, so it has to run straight after the failed call, before anything else can
    // change errno.
    const auto fail = [&](const std::string& what) {
        const std::string text = "cannot " + what + " " + file.string() + ": " + std::strerror(errno);
        Log::get().warn(text);
        setError(error, text);
        return false;
    };
    // Opened without O_TRUNC, so the stored records survive, and without O_APPEND, so the write
    // position is the one set by the seeks below.
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!fd) return fail("open");
    const off_t length = ::lseek(fd.get(), 0, SEEK_END);
    if (length < 0) return fail("seek in");
    // Keep the records aligned: a cut-off record left by an earlier failure goes.
    const off_t whole = length - length % kResultSize;
    if (whole != length && ::ftruncate(fd.get(), whole) != 0) return fail("repair");
    // Cutting a file does not move the write position. With a length of 20, whole is 18; without
    // this seek the records would start at 20, behind two zero bytes, and all of them would be
    // read misaligned.
    if (::lseek(fd.get(), whole, SEEK_SET) < 0) return fail("seek in");
    // Every result goes in one write, so a match day is stored whole or not at all; on a
    // failure the file is cut back to what it held before.
    const auto undo = [&] {
        // The truncation may change errno, but fail still has to report the error that caused the
        // undo.
        const int saved = errno;
        [[maybe_unused]] const int undone = ::ftruncate(fd.get(), whole);
        errno = saved;
    };
    std::size_t done = 0;
    // write may take fewer bytes than asked for, so the loop goes on from done; an interruption by
    // a signal is simply retried.
    while (done < records.size()) {
        const ssize_t n = ::write(fd.get(), records.data() + done, records.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            undo();
            return fail("append to");
        }
        done += static_cast<std::size_t>(n);
    }
    // A successful write may only have reached the system's cache, so success is reported only
    // after the flush.
    if (flushToDisk(fd.get()) != 0) {
        undo();
        return fail("flush");
    }
    if (!fd.close()) return fail("close");
    return true;
}

namespace {
std::int64_t nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// Takes the newest modification time of the four files and passes over those that stat cannot
// read. "info" is left out on purpose: rewriting that summary must not make the league look more
// recently saved.
std::int64_t ChampionshipFiles::lastSaved() const {
    std::optional<std::int64_t> newest;
    for (const char* name : {kTeams, kPlayers, kSettings, kResults}) {
        struct stat st {};
        if (::stat(path(name).c_str(), &st) != 0) continue;
        // Seconds and nanoseconds are joined into milliseconds: 5 s and 250000000 ns give 5250.
        const std::int64_t millis =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        // For the first file found, value_or yields its own time, so no artificial starting value
        // is needed.
        newest = std::max(newest.value_or(millis), millis);
    }
    return newest.value_or(nowMillis());
}

// Lays out 13 bytes: the version, eight bytes of time, four bytes of match days. 300 match days
// end the file as 00 00 01 2C. readInfo depends on these offsets and on kInfoSize.
bool ChampionshipFiles::writeInfo(std::int32_t matchDaysPlayed, std::string* error,
                                  std::optional<std::int64_t> savedAt) const {
    const std::int64_t now = savedAt.value_or(nowMillis());
    std::vector<std::uint8_t> bytes;
    bytes.push_back(1);
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(now) >> shift));
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(matchDaysPlayed) >> shift));
    std::string why;
    if (writeFileAtomic(path(kInfo), bytes, &why)) return true;
    Log::get().warn("could not save the league's progress: " + why);
    setError(error, why);
    return false;
}

// Needs only a path, so an "info" file can be read without a ChampionshipFiles object. Bytes after
// the thirteenth are ignored, and the version is handed on unchecked.
std::optional<SaveInfo> ChampionshipFiles::readInfo(const fs::path& file, std::string* error) {
    const auto bytes = readFileBytes(file, error);
    if (!bytes) return std::nullopt;
    if (bytes->size() < static_cast<std::size_t>(kInfoSize)) {
        setError(error, file.string() + ": cut short (" + std::to_string(bytes->size()) + " of " +
                            std::to_string(kInfoSize) + " bytes)");
        return std::nullopt;
    }
    const std::uint8_t* p = bytes->data();
    SaveInfo info;
    info.version = p[0];
    std::uint64_t time = 0;
    // Gathers the bytes in an unsigned value, where shifting is well defined for every bit
    // pattern, and converts to signed only at the end.
    for (int i = 1; i <= 8; ++i) time = (time << 8) | p[i];
    info.savedAt = static_cast<std::int64_t>(time);
    std::uint32_t days = 0;
    for (int i = 9; i <= 12; ++i) days = (days << 8) | p[i];
    info.matchDaysPlayed = static_cast<std::int32_t>(days);
    return info;
}

bool ChampionshipFiles::writeSettings(const ChampionshipSettings& settings, std::string* error) const {
    std::string why;
    if (writeFileAtomic(path(kSettings), settings.toJson(), &why)) return true;
    Log::get().warn("could not save the league's settings: " + why);
    setError(error, why);
    return false;
}

ChampionshipSettings ChampionshipFiles::readSettings() const {
    const fs::path file = path(kSettings);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and leads to
    // the read error below instead of silently giving the defaults.
    if (!fs::exists(fs::symlink_status(file, ec))) {
        Log::get().warn(file.string() + " is missing; the league plays with the default settings");
        return ChampionshipSettings::createFromDefaults();
    }
    std::string readError;
    const auto text = readFileText(file, &readError);
    if (!text) throw ChampionshipError("Error parsing file: " + file.string() + " (" + readError + ")");
    if (auto settings = ChampionshipSettings::fromJson(*text, file.string())) return *settings;
    throw ChampionshipError("Error parsing file: " + file.string());
}

}  // namespace tv
