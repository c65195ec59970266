/*
 * Gives buffered access to a file made of a short header and equal-sized records, with big-endian
 * integers and fixed-width UTF-16 text. The constructor opens or creates the file, checks the
 * header and derives the record count from the length. After that, seekRecord sets only a logical
 * position; readBytes and writeBytes, where the typed readers and writers end up, move the stream
 * there through syncPosition and then advance it. The logical position, the stream's own position
 * and the known length must stay in step. File problems are thrown through fail, while bad
 * arguments raise std::invalid_argument.
 */
#include "data/database/RecordFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/support/Log.h"
#include "data/database/Utf16.h"

namespace tv {

namespace {

std::string describe(const std::filesystem::path& file, const std::string& problem) {
    return file.string() + ": " + problem;
}

// Must be called straight after the failing call, before another library call can change errno.
std::string systemError() { return std::strerror(errno); }

}  // namespace

// what() gives the path and the problem joined; the parts are also kept singly, so a caller can
// branch on the kind.
RecordFileError::RecordFileError(Kind kind, const std::filesystem::path& file, const std::string& problem)
    : std::runtime_error(describe(file, problem)), kind_(kind), file_(file), problem_(problem) {}

RecordFile::RecordFile(std::filesystem::path path, const RecordFileFormat& format, RecordFileAccess access)
    : path_(std::move(path)), format_(format), access_(access) {
    // The header is one version byte, followed by a two-byte kind code if the format has one. So a
    // kind code goes with a header size of exactly 3, and the version must fit in a byte.
    if (format_.headerSize < 1 || format_.recordSize < 1 || format_.version < 0 || format_.version > 255 ||
        (format_.kindCode >= 0) != (format_.headerSize == 3)) {
        throw std::invalid_argument("Record file format is inconsistent.");
    }
    if (isReadOnly()) {
        file_.reset(std::fopen(path_.c_str(), "rb"));
        if (!file_) fail(RecordFileError::Kind::Io, "cannot open for reading: " + systemError());
    } else {
        std::error_code ec;
        const bool exists = std::filesystem::exists(path_, ec);
        // "r+b" keeps the contents but needs an existing file; "w+b" creates one and would empty a
        // file already there.
        file_.reset(std::fopen(path_.c_str(), exists ? "r+b" : "w+b"));
        if (!file_) fail(RecordFileError::Kind::Io, "cannot open for reading and writing: " + systemError());
    }
    if (fseeko(file_.get(), 0, SEEK_END) != 0) fail(RecordFileError::Kind::Io, "cannot seek: " + systemError());
    length_ = ftello(file_.get());
    if (length_ < 0) fail(RecordFileError::Kind::Io, "cannot tell its length: " + systemError());
    // Finding the length leaves the stream at the end. Recording that makes the first header read
    // seek back to 0.
    streamPosition_ = length_;

    if (length_ == 0 && isReadOnly()) {
        fail(RecordFileError::Kind::BadLength, "the " + std::string(format_.kindName) + " file is empty");
    }
    // An empty writable file is a new one: it gets its header at once and holds no records. A
    // read-only one cannot be given a header and was refused above.
    if (length_ == 0) {
        writeU8(static_cast<std::uint8_t>(format_.version));
        if (format_.kindCode >= 0) writeU16(static_cast<std::uint16_t>(format_.kindCode));
        flush();
        count_ = 0;
        return;
    }

    const std::string kind(format_.kindName);
    // Checked before the header is read, so a short file is reported as BadLength and not as a
    // plain end of file.
    if (length_ < format_.headerSize) {
        fail(RecordFileError::Kind::BadLength, "the " + kind + " file header is cut off (" +
                                                   std::to_string(length_) + " of " +
                                                   std::to_string(format_.headerSize) + " bytes)");
    }
    position_ = 0;
    const int version = readU8();
    if (version != format_.version) {
        fail(RecordFileError::Kind::BadVersion, "unsupported " + kind + " file version " + std::to_string(version) +
                                                    " (only version " + std::to_string(format_.version) +
                                                    " is read)");
    }
    if (format_.kindCode >= 0) {
        const int code = readU16();
        if (code != format_.kindCode) {
            fail(RecordFileError::Kind::BadKind, "file-kind code " + std::to_string(code) + " is not that of a " +
                                                     kind + " file (" + std::to_string(format_.kindCode) + ")");
        }
    }
    // With a 3-byte header and 211-byte records, 500 bytes leave a body of 497: two records and a
    // rest of 75. That rest is an error unless the format allows trailing bytes, which are then
    // left out of the count.
    const std::int64_t body = length_ - format_.headerSize;
    const std::int64_t records = body / format_.recordSize;
    const std::int64_t rest = body % format_.recordSize;
    if (rest != 0 && !format_.allowTrailingBytes) {
        fail(RecordFileError::Kind::BadLength, "the file ends inside record " + std::to_string(records) + " (" +
                                                   std::to_string(rest) + " of " +
                                                   std::to_string(format_.recordSize) + " bytes)");
    }
    if (records > std::numeric_limits<int>::max()) {
        fail(RecordFileError::Kind::BadLength, "too many records (" + std::to_string(records) + ")");
    }
    count_ = static_cast<int>(records);
}

RecordFile::~RecordFile() { close(); }

// Never returns, and callers rely on that: they go on without a check of their own after calling
// it.
void RecordFile::fail(RecordFileError::Kind kind, const std::string& problem) const {
    throw RecordFileError(kind, path_, problem);
}

void RecordFile::requireOpen() const {
    if (!file_) fail(RecordFileError::Kind::Io, "the file is closed");
}

// Touches neither the stream nor the count; a position past the end shows up at the next read or
// write. With a 3-byte header and 211-byte records, index 2 gives 3 + 2 * 211 = 425. The product
// is formed in 64 bits so that large files do not overflow an int.
void RecordFile::seekRecord(int index, int offset) {
    if (index < 0 || offset < 0) throw std::invalid_argument("Record index and offset cannot be negative.");
    position_ = static_cast<std::int64_t>(format_.headerSize) +
                static_cast<std::int64_t>(index) * format_.recordSize + offset;
}

// Seeks only when the position or the direction has changed, so reading a record field by field
// needs one seek at most and keeps the stream's buffer useful.
void RecordFile::syncPosition(bool forWrite) {
    // A stream must be positioned between a read and a write in either order.
    if (streamPosition_ == position_ && lastWasWrite_ == forWrite) return;
    if (fseeko(file_.get(), position_, SEEK_SET) != 0) fail(RecordFileError::Kind::Io, "cannot seek: " + systemError());
    streamPosition_ = position_;
    lastWasWrite_ = forWrite;
}

void RecordFile::readBytes(std::uint8_t* out, std::size_t size) {
    requireOpen();
    // Testing against the known length first means that a read past the end consumes nothing and
    // leaves the position where it was. Ending exactly at the length is allowed.
    if (position_ + static_cast<std::int64_t>(size) > length_) {
        fail(RecordFileError::Kind::EndOfFile, "unexpected end of file reading " + std::to_string(size) +
                                                   " bytes at offset " + std::to_string(position_) + " of " +
                                                   std::to_string(length_));
    }
    syncPosition(false);
    const std::size_t got = std::fread(out, 1, size, file_.get());
    if (got != size) {
        // After a short transfer the stream's place is uncertain. No logical position equals -1,
        // so the next access has to seek.
        streamPosition_ = -1;
        fail(std::feof(file_.get()) ? RecordFileError::Kind::EndOfFile : RecordFileError::Kind::Io,
             "read failed at offset " + std::to_string(position_));
    }
    position_ += static_cast<std::int64_t>(size);
    streamPosition_ = position_;
}

void RecordFile::writeBytes(const std::uint8_t* data, std::size_t size) {
    requireOpen();
    if (isReadOnly()) fail(RecordFileError::Kind::Io, "the file is open for reading only");
    // A position equal to the length is an append and passes.
    if (position_ > length_) {
        // A hole before the write would be read back as zero records nobody wrote.
        fail(RecordFileError::Kind::Io, "write at offset " + std::to_string(position_) + " past the end (" +
                                            std::to_string(length_) + ")");
    }
    syncPosition(true);
    // The bytes may only reach the stream's buffer here, so a full disk can first show up in flush
    // or close.
    const std::size_t put = std::fwrite(data, 1, size, file_.get());
    if (put != size) {
        streamPosition_ = -1;
        fail(RecordFileError::Kind::Io, "write failed at offset " + std::to_string(position_) + ": " + systemError());
    }
    position_ += static_cast<std::int64_t>(size);
    streamPosition_ = position_;
    // The length follows appended bytes at once, which lets them be read back; the record count is
    // not changed here.
    if (position_ > length_) length_ = position_;
}

// Reads the whole field, so the position advances by 2 * maxChars however short the text is. The
// text ends at the first zero unit, or at the field's end when it fills the width and has no
// terminator.
std::string RecordFile::readString(int maxChars) {
    if (maxChars < 0) throw std::invalid_argument("Text field width cannot be negative.");
    std::string bytes(static_cast<std::size_t>(maxChars) * 2, '\0');
    readBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    std::u16string units;
    for (int i = 0; i < maxChars; ++i) {
        const auto hi = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * i)]);
        const auto lo = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * i + 1)]);
        const auto unit = static_cast<char16_t>((hi << 8) | lo);
        if (unit == 0) break;
        units += unit;
    }
    return utf16ToUtf8(units);
}

// The width counts UTF-16 units, not characters: one outside the basic plane takes two.
void RecordFile::checkString(int maxChars, std::string_view text) {
    if (maxChars < 0) throw std::invalid_argument("Text field width cannot be negative.");
    const std::size_t length = utf16Length(text);
    if (length > static_cast<std::size_t>(maxChars)) {
        throw std::invalid_argument("String '" + std::string(text) + "' too long (" + std::to_string(length) +
                                    "). Max allowed: " + std::to_string(maxChars));
    }
}

void RecordFile::writeString(int maxChars, std::string_view text) {
    // This limit is what keeps the loop below inside the buffer.
    checkString(maxChars, text);
    const std::u16string units = utf8ToUtf16(text);
    // The zero fill ends a short text and wipes what a longer one left in the field.
    std::string bytes(static_cast<std::size_t>(maxChars) * 2, '\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        bytes[2 * i] = static_cast<char>(units[i] >> 8);
        bytes[2 * i + 1] = static_cast<char>(units[i] & 0xFF);
    }
    writeBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::uint8_t RecordFile::readU8() {
    std::uint8_t b = 0;
    readBytes(&b, 1);
    return b;
}

// Keeps the bit pattern, so the byte 0xFF reads as -1.
std::int8_t RecordFile::readS8() { return static_cast<std::int8_t>(readU8()); }

std::uint16_t RecordFile::readU16() {
    std::array<std::uint8_t, 2> b{};
    readBytes(b.data(), b.size());
    // The bytes 0x01 0x2C give 256 + 44 = 300.
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

std::uint32_t RecordFile::readU32() {
    std::array<std::uint8_t, 4> b{};
    readBytes(b.data(), b.size());
    return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
           (static_cast<std::uint32_t>(b[2]) << 8) | static_cast<std::uint32_t>(b[3]);
}

void RecordFile::writeU8(std::uint8_t value) { writeBytes(&value, 1); }

void RecordFile::writeS8(std::int8_t value) { writeU8(static_cast<std::uint8_t>(value)); }

// Each cast keeps the low eight bits, so 300 is stored as 0x01 0x2C, the order readU16 expects.
void RecordFile::writeU16(std::uint16_t value) {
    const std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    writeBytes(b.data(), b.size());
}

void RecordFile::writeU32(std::uint32_t value) {
    const std::array<std::uint8_t, 4> b{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    writeBytes(b.data(), b.size());
}

// Hands buffered bytes to the operating system. A read-only file has none, but a closed one is
// refused in either mode.
void RecordFile::flush() {
    requireOpen();
    if (isReadOnly()) return;
    if (std::fflush(file_.get()) != 0) fail(RecordFileError::Kind::Io, "cannot flush: " + systemError());
}

// Logs a failure instead of throwing, since the destructor calls it. A second call does nothing.
void RecordFile::close() {
    if (!file_) return;
    // Ownership is given up first because the handle is invalid after fclose even if that fails,
    // and must not be closed again.
    std::FILE* file = file_.release();
    if (std::fclose(file) != 0) Log::get().error(describe(path_, "closing failed: " + systemError()));
}

}  // namespace tv
