#pragma once
// One file of a valid league slot replaced by the input, then the league opened and
// played to its end. Contract: opening refuses the slot only with ChampionshipError or
// RecordFileError naming the slot's folder or file; an opened league is consistent (its
// table counts exactly the results it holds) and finishes.

#include <cstddef>
#include <cstdint>

namespace tv::fuzz {

void fuzzLeagueFile(const char* file, const std::uint8_t* data, std::size_t size);

}  // namespace tv::fuzz
