#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The share of the [MS-NRBF] stream format that a list of flat records needs.
namespace dunmarra::nrbf {

/// An empty string stands for the stream's null.
using Value = std::variant<std::string, int32_t, float, bool>;
/// One value for each member of its class, in order.
using Row = std::vector<Value>;

struct RowClass {
  struct Member {
    std::string_view name;
    /// Any value of the member's type.
    Value example;
  };

  std::string_view library;
  std::string_view name;
  std::vector<Member> members;
};

class BadStream : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string writeList(const std::vector<Row>& rows, const RowClass& rowClass);

/// Throws `BadStream` for all but a list of that class. No length that the stream claims is taken on trust.
std::vector<Row> readList(std::string_view bytes, const RowClass& rowClass);

}  // namespace dunmarra::nrbf
