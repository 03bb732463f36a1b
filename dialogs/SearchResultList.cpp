#include "dialogs/SearchResultList.h"

#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kIconSize = 16;
constexpr int kRowPadding = 4;
constexpr int kCellPadding = 12;
constexpr int kFirstVisibleRows = 14;

struct ColumnWidth {
    int pixels;
    QString widestText; ///< What must fit, whatever the font.
};

ColumnWidth WidthOf(int column)
{
    switch (column) {
    case CSearchResultModel::kPathColumn:
        return {240, QString(30, '0')};
    case CSearchResultModel::kSizeColumn:
        return {60, "00000000"};
    case CSearchResultModel::kTimeColumn:
        return {120, QLocale().toString(QDateTime({2000, 12, 28}, {22, 58}), QLocale::ShortFormat)};
    case CSearchResultModel::kVerdictColumn:
        return {50, "未検査"};
    default:
        return {60, "100.0%"};
    }
}

} // namespace

CSearchResultList::CSearchResultList(CSearchResultModel& results)
{
    setModel(&results);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollMode(ScrollPerPixel);
    setIconSize({kIconSize, kIconSize});

    const int rowHeight = std::max(fontMetrics().height(), kIconSize) + kRowPadding;
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    SetColumnWidths();
}

void CSearchResultList::SetColumnWidths()
{
    for (int column = 0; column < model()->columnCount(); ++column) {
        const ColumnWidth width = WidthOf(column);
        setColumnWidth(
            column, std::max(width.pixels, fontMetrics().horizontalAdvance(width.widestText) + kCellPadding));
    }
}

std::vector<int> CSearchResultList::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& cell : selectedIndexes()) {
        if (cell.column() == CSearchResultModel::kPathColumn)
            rows.push_back(cell.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QSize CSearchResultList::sizeHint() const
{
    return {horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            kFirstVisibleRows * verticalHeader()->defaultSectionSize()};
}
