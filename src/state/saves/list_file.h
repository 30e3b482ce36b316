#pragma once

#include <string_view>
#include <vector>

#include "state/records.h"

// Lists of the three record types as files of the data folder. A file's name starts with "/".
namespace dunmarra {

/// A list that cannot be written is kept in memory, so that a competition still goes on until the game ends.
template <class Record>
void saveList(std::string_view fileName, const std::vector<Record>& list);

/// Leaves `list` as it is when the file is missing or damaged. A damaged one is set aside.
template <class Record>
void loadList(std::string_view fileName, std::vector<Record>& list);

}  // namespace dunmarra
