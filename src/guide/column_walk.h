// Finds the column of each cell in an HTML table whose cells span rows.
//
// A row lists only the cells that begin in it, so a cell's column is the leftmost one that no cell
// from above still covers. Each cell costs time logarithmic in the number of columns, so that a
// page of thousands of stations cannot make the walk quadratic.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace tidewire {

class ColumnWalk {
 public:
  explicit ColumnWalk(std::size_t column_count);

  // The column, from 0, of the current row's next cell; nothing if all are covered. A cell that
  // spans no row leaves its column free for the next.
  std::optional<std::size_t> Place(std::size_t rowspan);

  void NextRow();

 private:
  template <class T>
  using LowestFirst = std::priority_queue<T, std::vector<T>, std::greater<>>;

  std::size_t m_Row = 0;
  std::vector<std::size_t> m_RowEnd;  // the sum of each column's spans: it is free from that row on
  LowestFirst<std::size_t> m_Free;
  LowestFirst<std::pair<std::size_t, std::size_t>> m_Covered;  // row end, then column
};

}  // namespace tidewire
