// A short scrolling list, filled from the top with the rows that a data source builds.
#pragma once

#include "engine/widget/ScrollView.h"

namespace engine {

class TableView;

class TableViewDataSource : public virtual Tracked {
public:
    virtual int numberOfRows(TableView* table) = 0;
    virtual Size sizeOfRow(TableView* table) = 0;
    /// `previous` is the node that this row had before the reload, to be used again; null the first time.
    /// The table puts the answer's position at the row's bottom-left corner.
    virtual Node* rowAtIndex(TableView* table, int index, Node* previous) = 0;
};

class TableView : public ScrollView {
public:
    /// Filled, and showing its first row.
    static TableView* create(TableViewDataSource* source, Size size) { return make<TableView>(source, size); }
    TableView(TableViewDataSource* source, Size size) : ScrollView(size), source_(source) {}

    /// Asks for every row again, and keeps the place.
    void reloadData();

protected:
    void init() override { reloadData(); }

private:
    Weak<TableViewDataSource> source_;
    std::vector<Ref<Node>> rows_;
};

} // namespace engine
