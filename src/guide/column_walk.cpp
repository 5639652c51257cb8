#include "guide/column_walk.h"

namespace tidewire {

ColumnWalk::ColumnWalk(std::size_t column_count) : m_RowEnd(column_count) {
  for (std::size_t column = 0; column < column_count; ++column) m_Free.push(column);
}

std::optional<std::size_t> ColumnWalk::Place(std::size_t rowspan) {
  if (m_Free.empty()) return std::nullopt;
  const std::size_t column = m_Free.top();
  std::size_t& row_end = m_RowEnd[column];
  row_end += rowspan;
  if (row_end > m_Row) {
    m_Free.pop();
    m_Covered.emplace(row_end, column);
  }
  return column;
}

void ColumnWalk::NextRow() {
  ++m_Row;
  for (; !m_Covered.empty() && m_Covered.top().first <= m_Row; m_Covered.pop()) {
    m_Free.push(m_Covered.top().second);
  }
}

}  // namespace tidewire
