#pragma once

#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace dunmarra {

/// Whatever is stored while it lives, preferences and files alike, reaches the disk together as it ends: after a power
/// cut the game finds all of it or none. One inside another joins the outer one.
class Transaction {
 public:
  Transaction() { files::beginGroup(); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    prefs::save();
    files::endGroup();
  }
};

}  // namespace dunmarra
