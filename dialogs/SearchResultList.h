#pragma once

#include "dialogs/SearchResultModel.h"

#include <QTableView>

/// Shows search results as a plain list with columns, in which whole rows are selected. It is a table because
/// a tree view lays out all its rows again whenever one is added.
class CSearchResultList : public QTableView {
public:
    explicit CSearchResultList(CSearchResultModel& results);

    /// From the top down.
    std::vector<int> SelectedRows() const;

    /// Wide enough for all the columns.
    QSize sizeHint() const override;

private:
    void SetColumnWidths();
};
