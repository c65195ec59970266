/*
 * Converts nlohmann::json values to the compact dialect and back. Writing is one recursion over
 * the value, which leaves quotes off wherever the reader will still restore the same string.
 * Reading checks the whole text for well-formed UTF-8 first and then runs a recursive-descent
 * parser with a single forward cursor. Both directions depend on each other's rules: a change to
 * which strings are written bare must match how the parser classifies bare tokens, or a string
 * could come back as another type. Bad input ends in a MinimalJsonError carrying a line and
 * column.
 */
#include "core/support/MinimalJson.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tv {

namespace {

constexpr int kMaxDepth = 256;  // deeper input is refused rather than overflowing the stack

bool isIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); }

// An empty string is no identifier, so it gets written as a pair of quotes; a bare empty token
// could not be read back.
bool isIdentifier(std::string_view s) {
    if (s.empty() || !isIdentStart(s.front())) return false;
    for (char c : s) {
        if (!isIdentChar(c)) return false;
    }
    return true;
}

void writeQuoted(std::string& out, std::string_view s) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (char ch : s) {
        // Unsigned, because with a signed char the bytes of multi-byte UTF-8 characters would be
        // negative and fall into the control character branch below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xf];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void writeName(std::string& out, const std::string& name) {
    // Unlike a value, a name may be the bare word true or null, because parseObject() takes a bare
    // name as text without interpreting it.
    if (isIdentifier(name)) {
        out += name;
    } else {
        writeQuoted(out, name);
    }
}

void writeString(std::string& out, const std::string& s) {
    // The three words would be read back as a boolean or null, so as strings they need quotes.
    // Number-like text such as 12 is quoted as well, since an identifier cannot start with a
    // digit.
    if (isIdentifier(s) && s != "true" && s != "false" && s != "null") {
        out += s;
    } else {
        writeQuoted(out, s);
    }
}

void newline(std::string& out, bool pretty, int depth) {
    if (!pretty) return;
    out += '\n';
    out.append(static_cast<std::size_t>(depth), '\t');
}

// Here depth sets only the indentation. Children are written at depth + 1 and the closing bracket
// at depth, so it lines up with the line that opened it. Without pretty no whitespace is written:
// an object with member a holding the array 1, 2 becomes {a:[1,2]}.
void writeValue(std::string& out, const nlohmann::json& v, bool pretty, int depth) {
    switch (v.type()) {
        case nlohmann::json::value_t::object: {
            // Empty containers stay on one line even in pretty mode.
            if (v.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                newline(out, pretty, depth + 1);
                writeName(out, it.key());
                out += pretty ? ": " : ":";
                writeValue(out, it.value(), pretty, depth + 1);
            }
            newline(out, pretty, depth);
            out += '}';
            return;
        }
        case nlohmann::json::value_t::array: {
            if (v.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            bool first = true;
            for (const auto& element : v) {
                if (!first) out += ',';
                first = false;
                newline(out, pretty, depth + 1);
                writeValue(out, element, pretty, depth + 1);
            }
            newline(out, pretty, depth);
            out += ']';
            return;
        }
        case nlohmann::json::value_t::string:
            writeString(out, v.get_ref<const std::string&>());
            return;
        case nlohmann::json::value_t::binary:
        case nlohmann::json::value_t::discarded:
            throw std::invalid_argument("a binary or discarded JSON value cannot be written");
        default:
            out += v.dump();  // null, booleans and numbers as standard JSON
            return;
    }
}

// Where the first byte lies that does not belong to well-formed UTF-8 (no overlong forms,
// no surrogates, nothing above U+10FFFF); npos when there is none.
std::size_t firstBadUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t cp = 0;
        // The smallest code point that needs this many bytes; a smaller result means an overlong
        // form.
        std::uint32_t least = 0;
        if ((b & 0xe0) == 0xc0) {
            length = 2, cp = b & 0x1fu, least = 0x80;
        } else if ((b & 0xf0) == 0xe0) {
            length = 3, cp = b & 0x0fu, least = 0x800;
        } else if ((b & 0xf8) == 0xf0) {
            length = 4, cp = b & 0x07u, least = 0x10000;
        } else {
            // Either a continuation byte with no lead byte before it, or 0xf8 and above, which
            // starts no UTF-8 sequence.
            return i;
        }
        // The sequence is cut off by the end of the text; this test also keeps the loop below
        // within bounds.
        if (text.size() - i < length) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xc0) != 0x80) return i;
            // Each continuation byte adds six bits: for c3 a9, cp starts as 3 and becomes 0xe9.
            // The pair c0 80 would give 0, which is below least and is refused.
            cp = (cp << 6) | (c & 0x3fu);
        }
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return i;
        i += length;
    }
    return std::string_view::npos;
}

// Holds one pass over one text. The parse methods share pos_ and leave it just behind what they
// consumed, so the order of calls is the grammar. Failures throw from any depth, and the partly
// built values are discarded as the stack unwinds.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    nlohmann::json parseDocument() {
        // Every string must stay writable: nlohmann refuses to print text that is not UTF-8.
        const std::size_t bad = firstBadUtf8(text_);
        if (bad != std::string_view::npos) {
            static const char* const kHex = "0123456789abcdef";
            const auto b = static_cast<unsigned char>(text_[bad]);
            failAt(bad, std::string("the text is not UTF-8 (byte 0x") + kHex[b >> 4] + kHex[b & 0xf] + ")");
        }
        skipSpace();
        if (atEnd()) fail("empty text, expected a value");
        nlohmann::json value = parseValue(0);
        skipSpace();
        // One text holds exactly one value: in the text 1 2 the second number is an error.
        if (!atEnd()) fail("unexpected text after the value");
        return value;
    }

private:
    [[noreturn]] void failAt(std::size_t pos, const std::string& message) const {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < pos && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw MinimalJsonError(message, line, column);
    }
    [[noreturn]] void fail(const std::string& message) const { failAt(pos_, message); }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Must not be called at the end of the text; callers test atEnd() first.
    char peek() const { return text_[pos_]; }

    void skipSpace() {
        while (!atEnd()) {
            const char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    // These characters end a bare token. Others do not, so a bare value may contain dots, dashes
    // or slashes, while one with a space or colon needs quotes.
    static bool isDelimiter(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':' || c == '{' || c == '}' ||
               c == '[' || c == ']' || c == '"';
    }

    void expect(char c, const char* what) {
        skipSpace();
        if (atEnd()) fail(std::string("unexpected end of text, expected ") + what);
        if (peek() != c) fail(std::string("expected ") + what + describeHere());
        ++pos_;
    }

    std::string describeHere() const {
        if (atEnd()) return " at the end of the text";
        const char c = peek();
        if (static_cast<unsigned char>(c) < 0x20) return " before a control character";
        return std::string(" before '") + c + "'";
    }

    nlohmann::json parseValue(int depth) {
        // The outermost value has depth 0, so 256 nested arrays are accepted and the 257th is
        // refused.
        if (depth >= kMaxDepth) fail("values nested too deeply");
        skipSpace();
        if (atEnd()) fail("unexpected end of text, expected a value");
        const char c = peek();
        if (c == '{') return parseObject(depth);
        if (c == '[') return parseArray(depth);
        // A quoted value returns here, before the keyword and number tests, so "true" and "12" in
        // quotes remain strings.
        if (c == '"') return parseQuoted();
        const std::size_t start = pos_;
        const std::string_view token = bareToken();
        // Nothing was consumed, so a delimiter stands where a value should be, as between the
        // commas of [1,,2].
        if (token.empty()) fail("expected a value" + describeHere());
        if (token == "true") return true;
        if (token == "false") return false;
        if (token == "null") return nullptr;
        // The fallback order decides the type: 12 is a number, while 12ab and 007 are not valid
        // JSON numbers and become strings.
        if (auto number = parseNumber(token, start)) return *number;
        return std::string(token);
    }

    std::string_view bareToken() {
        const std::size_t start = pos_;
        while (!atEnd() && !isDelimiter(peek())) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    nlohmann::json parseObject(int depth) {
        // Remembered so that an unclosed object is reported at its opening brace, which is easier
        // to find than the end of the text.
        const std::size_t open = pos_;
        ++pos_;  // '{'
        nlohmann::json object = nlohmann::json::object();
        for (;;) {
            skipSpace();
            if (atEnd()) failAt(open, "object is not closed");
            // Also reached after a comma, which is what allows a trailing comma. A comma straight
            // after the opening brace still fails, because it yields an empty member name.
            if (peek() == '}') {
                ++pos_;
                return object;
            }
            std::string name;
            if (peek() == '"') {
                name = parseQuoted();
            } else {
                const std::string_view token = bareToken();
                if (token.empty()) fail("expected a member name" + describeHere());
                name = std::string(token);
            }
            expect(':', "':' after a member name");
            // A repeated name overwrites the earlier member, so the last one wins.
            object[name] = parseValue(depth + 1);
            skipSpace();
            if (atEnd()) failAt(open, "object is not closed");
            if (peek() == ',') {
                ++pos_;
            } else if (peek() != '}') {
                fail("expected ',' or '}'" + describeHere());
            }
        }
    }

    nlohmann::json parseArray(int depth) {
        const std::size_t open = pos_;
        ++pos_;  // '['
        nlohmann::json array = nlohmann::json::array();
        for (;;) {
            skipSpace();
            if (atEnd()) failAt(open, "array is not closed");
            // As in parseObject(), testing for the end at the top of the loop accepts both [] and
            // [1,].
            if (peek() == ']') {
                ++pos_;
                return array;
            }
            array.push_back(parseValue(depth + 1));
            skipSpace();
            if (atEnd()) failAt(open, "array is not closed");
            if (peek() == ',') {
                ++pos_;
            } else if (peek() != ']') {
                fail("expected ',' or ']'" + describeHere());
            }
        }
    }

    unsigned hex4() {
        // Keeps the loop in bounds. The subtraction cannot wrap, since pos_ never passes the end
        // of the text.
        if (text_.size() - pos_ < 4) fail("incomplete \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_];
            // Makes room for the next digit: 00e9 goes through 0, 0, 0xe and ends as 0xe9.
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                fail("bad hex digit in \\u escape");
            }
            ++pos_;
        }
        return value;
    }

    // The reverse of the decoding in firstBadUtf8(): 0xe9 becomes c3 a9. The caller has already
    // combined or refused surrogates, so cp is a valid code point here.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    std::string parseQuoted() {
        const std::size_t open = pos_;
        ++pos_;  // '"'
        std::string out;
        for (;;) {
            if (atEnd()) failAt(open, "string is not closed");
            // Delimiters have no meaning inside quotes, and raw line breaks and tabs are copied as
            // they are.
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) failAt(open, "string is not closed");
            // pos_ is already past the backslash, so this is the backslash itself; errors found
            // after reading more digits still point there.
            const std::size_t escape = pos_ - 1;
            const char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = hex4();
                    if (cp >= 0xd800 && cp <= 0xdbff) {
                        if (text_.size() - pos_ < 2 || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') {
                            failAt(escape, "high surrogate without its low half");
                        }
                        pos_ += 2;
                        const std::uint32_t low = hex4();
                        if (low < 0xdc00 || low > 0xdfff) failAt(escape, "high surrogate without its low half");
                        // Each half carries ten bits: d83d and de00 give 0x10000 + 0xf400 + 0x200
                        // = 0x1f600.
                        cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                    } else if (cp >= 0xdc00 && cp <= 0xdfff) {
                        failAt(escape, "low surrogate without its high half");
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default: failAt(escape, std::string("unknown escape \\") + e);
            }
        }
    }

    // A standard JSON number, or nothing (the token is then a bare string).
    std::optional<nlohmann::json> parseNumber(std::string_view t, std::size_t start) const {
        std::size_t i = 0;
        // Advances i over a run of digits and returns its length, so 0 means that a required digit
        // is missing.
        const auto digits = [&] {
            const std::size_t from = i;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
            return i - from;
        };
        if (i < t.size() && t[i] == '-') ++i;
        const std::size_t intStart = i;
        const std::size_t intDigits = digits();
        // Refuses a lone minus sign and leading zeros: 0 and -0.5 pass, 007 and -01 stay strings.
        if (intDigits == 0 || (intDigits > 1 && t[intStart] == '0')) return std::nullopt;
        bool integral = true;
        if (i < t.size() && t[i] == '.') {
            ++i;
            if (digits() == 0) return std::nullopt;
            integral = false;
        }
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            if (digits() == 0) return std::nullopt;
            integral = false;
        }
        // Something follows the number, as in 1.2.3 or 10px, so the whole token is text.
        if (i != t.size()) return std::nullopt;
        const char* b = t.data();
        const char* e = t.data() + t.size();
        // Integers are kept exact where 64 bits suffice: signed for negative ones, unsigned
        // otherwise, which covers values up to 18446744073709551615. A larger one falls through
        // and is stored as a double, losing precision.
        if (integral) {
            if (t.front() == '-') {
                std::int64_t v = 0;
                if (std::from_chars(b, e, v).ec == std::errc()) return nlohmann::json(v);
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(b, e, v).ec == std::errc()) return nlohmann::json(v);
            }
        }
        double d = 0.0;
        const auto r = std::from_chars(b, e, d);
        // A well-formed number too large for a double, such as 1e999, is an error rather than a
        // string, so its type does not change unnoticed.
        if (r.ec == std::errc::result_out_of_range) failAt(start, "number out of range: " + std::string(t));
        if (r.ec != std::errc()) return std::nullopt;
        return nlohmann::json(d);
    }

    // A view, not a copy: the text must outlive the parser. Strings in the result are copies and
    // do not depend on it.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

MinimalJsonError::MinimalJsonError(const std::string& message, std::size_t line, std::size_t column)
    : std::runtime_error("JSON error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": " + message),
      line_(line),
      column_(column) {}

std::string toMinimalJson(const nlohmann::json& value, bool pretty) {
    std::string out;
    // Starts at depth 0 and adds no line break after the last bracket, not even in pretty mode.
    writeValue(out, value, pretty, 0);
    return out;
}

nlohmann::json parseMinimalJson(std::string_view text) { return Parser(text).parseDocument(); }

}  // namespace tv
