/*
 * Rebuilds the rows from the source, offering each old row back for reuse, and keeps the distance
 * scrolled from the top.
 */
#include "engine/widget/TableView.h"

namespace engine {

void TableView::reloadData() {
    if (!source_)
        return;
    const int count = std::max(0, source_->numberOfRows(this));
    const Size row = source_->sizeOfRow(this);
    const float scrolled = offset() - topOffset();

    for (Node* old : rows_)
        if (old)
            old->detach();
    rows_.resize(count);
    for (int i = 0; i < count; ++i) {
        rows_[i] = content()->addChild(source_->rowAtIndex(this, i, rows_[i]));
        // Row 0 is at the top: of three rows 50 high, it gets y 100.
        if (rows_[i])
            rows_[i]->setPosition(row.at(0, count - 1 - i));
    }
    setContentSize({row.width, row.height * count});
    scrollTo(topOffset() + scrolled);
}

} // namespace engine
