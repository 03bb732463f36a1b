#pragma once

#include "engine/FileJpeg.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <functional>
#include <map>

/// The rows of a search window. Each is a copy of its record, so no other search can touch it.
class CSearchResultModel : public QAbstractTableModel {
public:
    /// The counts of the patterns follow from kFirstHitColumn on, in the order of PatternIndex.
    enum Column { kPathColumn, kSizeColumn, kTimeColumn, kVerdictColumn, kRatioColumn, kFirstHitColumn };
    enum class Hits { Hidden, Shown };
    using Order = std::function<bool(const CFileJpeg&, const CFileJpeg&)>;

    explicit CSearchResultModel(Hits hits);

    /// A ratio in per mille as a percentage, such as "12.3%".
    static QString RatioText(int perMille);
    /// -1, 0 or 1 for a first record that is smaller, equal or larger in that column.
    static int Compare(int column, const CFileJpeg& first, const CFileJpeg& second);

    const CFileJpeg& RecordAt(int row) const { return m_rows[row]; }
    void Append(std::vector<CFileJpeg> records);
    void Remove(int row);
    void Clear();
    /// Equal rows keep their order, and selected rows stay selected.
    void Sort(const Order& comesBefore);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int m_columnCount;
    std::map<Verdict, QIcon> m_icons;
    std::vector<CFileJpeg> m_rows;
};
