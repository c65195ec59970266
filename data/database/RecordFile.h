#pragma once
// Base of the binary files of fixed-size records (database and league teams): a version
// header, then records back to back, every number big-endian, text fields as fixed-width
// UTF-16 padded with NUL units. A file that is not exactly what its format says (other
// version, other kind, cut-off record) is refused on open; no read goes past the end.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/support/FileIO.h"
#include "data/database/RecordFileVersion.h"

namespace tv {

// A refused or failed record file operation. The message names the file.
class RecordFileError : public std::runtime_error {
public:
    enum class Kind {
        Io,           // the system refused to open, read, write or flush
        EndOfFile,    // a read would go past the end
        BadVersion,   // version byte other than the one version read
        BadKind,      // file-kind code of another kind of file
        BadLength,    // header cut off, or the file ends inside a record
        BadRecord,    // a field holds a value the record cannot have
    };

    RecordFileError(Kind kind, const std::filesystem::path& file, const std::string& problem);

    Kind kind() const { return kind_; }
    const std::filesystem::path& file() const { return file_; }
    const std::string& problem() const { return problem_; }

private:
    Kind kind_;
    std::filesystem::path file_;
    std::string problem_;
};

// What a subclass's files look like in their one readable version.
struct RecordFileFormat {
    std::string_view kindName;  // "teams", for messages
    int version = 0;            // the version byte written and accepted
    int headerSize = 1;         // 1, or 3 with a kind code
    int recordSize = 1;
    int kindCode = -1;          // 16-bit code after the version byte; -1 when the header has none
    bool allowTrailingBytes = false;  // a cut-off last record is ignored instead of refused

    // The one readable layout of a database file kind: its newest version, behind a kind code.
    static RecordFileFormat newest(std::string_view kindName, const RecordFileVersionInfo& version, int kindCode) {
        RecordFileFormat format;
        format.kindName = kindName;
        format.version = version.number;
        format.headerSize = version.headerSize;
        format.recordSize = version.recordSize;
        format.kindCode = kindCode;
        return format;
    }
};

// How a record file is opened: files that are only read (the database, a league's teams
// and players once made) are opened read-only, so a read-only data folder still reads.
enum class RecordFileAccess {
    ReadWrite,  // created when missing; an empty file gets the header
    ReadOnly,   // must exist and hold at least the header; every write is refused
};

class RecordFile {
public:
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    virtual ~RecordFile();

    const std::filesystem::path& path() const { return path_; }
    const RecordFileFormat& format() const { return format_; }
    int version() const { return format_.version; }
    int headerSize() const { return format_.headerSize; }
    int recordSize() const { return format_.recordSize; }
    int count() const { return count_; }
    bool isOpen() const { return file_ != nullptr; }
    bool isReadOnly() const { return access_ == RecordFileAccess::ReadOnly; }

    // Positions at headerSize + index * recordSize + offset.
    void seekRecord(int index, int offset = 0);

    // Text before the first NUL unit (all maxChars units when there is none); always
    // advances by 2 * maxChars bytes.
    std::string readString(int maxChars);
    // Throws std::invalid_argument before writing anything when text needs more than
    // maxChars UTF-16 units or is not valid UTF-8.
    void writeString(int maxChars, std::string_view text);
    // The check writeString makes before writing: throws std::invalid_argument when text
    // does not fit a field of maxChars characters.
    static void checkString(int maxChars, std::string_view text);

    std::uint8_t readU8();
    std::int8_t readS8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    void writeU8(std::uint8_t value);
    void writeS8(std::int8_t value);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);

    // Pushes buffered writes to the system; throws RecordFileError on failure.
    void flush();
    // Reports a failure to the log instead of throwing. Further use throws.
    void close();

protected:
    // Opens path for reading and writing, creating it when missing (ReadWrite: an empty file
    // gets the header and count 0), or for reading only (ReadOnly: a missing or empty file
    // is refused). The header is checked and the records counted.
    RecordFile(std::filesystem::path path, const RecordFileFormat& format,
               RecordFileAccess access = RecordFileAccess::ReadWrite);

    // Grows the count when a write appended a record.
    void setCount(int count) { count_ = count; }
    std::int64_t fileLength() const { return length_; }
    [[noreturn]] void fail(RecordFileError::Kind kind, const std::string& problem) const;

private:
    void readBytes(std::uint8_t* out, std::size_t size);
    void writeBytes(const std::uint8_t* data, std::size_t size);
    void syncPosition(bool forWrite);
    void requireOpen() const;

    std::filesystem::path path_;
    RecordFileFormat format_;
    RecordFileAccess access_;
    UniqueFile file_;  // owned from the open on, so a refusal in the constructor closes it
    std::int64_t length_ = 0;    // current file length in bytes
    std::int64_t position_ = 0;  // where the next read or write happens
    std::int64_t streamPosition_ = -1;  // where the stream stands; -1 unknown
    bool lastWasWrite_ = false;
    int count_ = 0;
};

}  // namespace tv
