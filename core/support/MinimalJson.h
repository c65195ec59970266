#pragma once
// The "minimal" JSON dialect of the settings and mapping files, over nlohmann::json values.
//
// Writing: names are bare when they are plain identifiers ([A-Za-z_$][A-Za-z0-9_$]*),
// string values too unless they read as true, false or null; everything else is quoted and
// escaped as in standard JSON, so every string survives a save and load.
// Reading accepts this dialect and standard JSON: quoted or bare names and values, a bare
// value being true/false/null, a JSON number, or else a string; a trailing comma is
// tolerated. Comments are not, nor text that is not UTF-8.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tv {

// A text that is not valid in the dialect; what() names the line and column (1-based).
class MinimalJsonError : public std::runtime_error {
public:
    MinimalJsonError(const std::string& message, std::size_t line, std::size_t column);
    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }

private:
    std::size_t line_;
    std::size_t column_;
};

// pretty: one member or element per line, indented with tabs. Throws std::invalid_argument
// for a binary value.
std::string toMinimalJson(const nlohmann::json& value, bool pretty = false);

// Throws MinimalJsonError on bad input.
nlohmann::json parseMinimalJson(std::string_view text);

}  // namespace tv
