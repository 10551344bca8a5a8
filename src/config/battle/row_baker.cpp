/*
 * Checks texts and lists against size limits on their way into a baked record, and compiles
 * formula columns.
 */
#include "config/battle/row_baker.h"

#include "battle/base/formula/expression_helper.h"
#include "engine/core/error.h"

namespace hx {

std::string_view RowBaker::Text(const std::string& column, size_t maxBytes) const {
    // The limit is in bytes, not characters: in UTF-8 most Chinese characters take three, so 61
    // bytes hold 20 of them.
    if (column.size() > maxBytes)
        throw Error("{0} {1}: \"{2}\" is longer than {3} bytes", _table, _id, column, maxBytes);
    // The view points into `column`, which must outlive it.
    return column;
}

void RowBaker::CheckListSize(size_t size) const {
    if (size > MAX_BAKED_LIST_SIZE)
        throw Error("{0} {1}: a list has more than {2} items", _table, _id, MAX_BAKED_LIST_SIZE);
}

ExpressionReference CompileFormula(const std::string& column) {
    return column.empty() ? nullptr : ExpressionHelper::TryEvaluateReference(column);
}

}  // namespace hx
