#pragma once

#include <string_view>
#include <vector>

#include "state/records.h"

// Lists of the three record types as files of the data folder. A file's name starts with "/".
namespace dunmarra {

/// What a load found.
enum class Loaded { List, Missing, Damaged, Unreadable };

/// A list that cannot be written is kept in memory, so that a competition still goes on until the game ends. Nor is
/// one written that its load would set aside: beyond the load's limits, or failing `isSound`, where that is given.
template <class Record>
void saveList(std::string_view fileName, const std::vector<Record>& list,
              bool (*isSound)(const std::vector<Record>&) = nullptr);

/// Replaces `list` with the file's, and leaves it as it is when there is none that can be used. A damaged file is set
/// aside, and so is one whose list fails `isSound`, where that is given. One that the system cannot read says nothing
/// of what it holds: it stays for the next try, with a log line.
template <class Record>
Loaded loadList(std::string_view fileName, std::vector<Record>& list,
                bool (*isSound)(const std::vector<Record>&) = nullptr);

/// Whether the last load of the file found it `Unreadable`. Until a load reads it, or its list is given up, the list
/// in memory says nothing of what the file holds, and `saveList` leaves the file as it is.
bool isUnreadable(std::string_view fileName);
/// For a list that nothing rests on any longer, such as a competition's that has been reset: it may be written over.
void giveUp(std::string_view fileName);

}  // namespace dunmarra
