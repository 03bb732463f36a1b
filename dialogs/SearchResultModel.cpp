#include "dialogs/SearchResultModel.h"

#include "dialogs/Look.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

constexpr const char* kHeaders[] = {"名前", "ｻｲｽﾞ", "更新日時", "表示", "破損％",
                                    "FFD8", "FFD9", "FF00",     "EXIF", "USER"};

template <typename Key>
int CompareKeys(const Key& first, const Key& second)
{
    return first < second ? -1 : static_cast<int>(second < first);
}

QString CellText(const CFileJpeg& record, int column)
{
    switch (column) {
    case CSearchResultModel::kPathColumn:
        return platform::PathText(record.path);
    case CSearchResultModel::kSizeColumn:
        return QString::number(record.size);
    case CSearchResultModel::kTimeColumn:
        return QLocale().toString(record.modified, QLocale::ShortFormat);
    case CSearchResultModel::kVerdictColumn:
        return record.StatusWord();
    case CSearchResultModel::kRatioColumn:
        return record.verdict == Verdict::Damaged ? CSearchResultModel::RatioText(record.damageRatio) : "-";
    default:
        return CKesodraw::IntToStr(record.hits[column - CSearchResultModel::kFirstHitColumn]);
    }
}

} // namespace

CSearchResultModel::CSearchResultModel(Hits hits)
    : m_columnCount(hits == Hits::Shown ? static_cast<int>(std::size(kHeaders)) : kFirstHitColumn),
      m_icons{{Verdict::Sound, LoadIcon("status-sound")},
              {Verdict::Unopenable, LoadIcon("status-unopenable")},
              {Verdict::Damaged, LoadIcon("status-damaged")},
              {Verdict::Disguised, LoadIcon("status-disguised")},
              {Verdict::Unchecked, LoadIcon("status-unchecked")}}
{
}

QString CSearchResultModel::RatioText(int perMille)
{
    return CKesodraw::DoubleToStr1(perMille / 10.0) + '%';
}

int CSearchResultModel::Compare(int column, const CFileJpeg& first, const CFileJpeg& second)
{
    switch (column) {
    case kPathColumn:
        return CompareKeys(first.path.native(), second.path.native());
    case kSizeColumn:
        return CompareKeys(first.size, second.size);
    case kTimeColumn:
        return first.modified.isValid() && second.modified.isValid()
                   ? CompareKeys(first.modified, second.modified)
                   : 0;
    case kVerdictColumn:
        return CompareKeys(first.StatusWord(), second.StatusWord());
    case kRatioColumn:
        return CompareKeys(first.damageRatio, second.damageRatio);
    default:
        return CompareKeys(first.hits[column - kFirstHitColumn], second.hits[column - kFirstHitColumn]);
    }
}

void CSearchResultModel::Append(std::vector<CFileJpeg> records)
{
    if (records.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(records.size()) - 1);
    std::move(records.begin(), records.end(), std::back_inserter(m_rows));
    endInsertRows();
}

void CSearchResultModel::Remove(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void CSearchResultModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CSearchResultModel::Sort(const Order& comesBefore)
{
    std::vector<int> oldRows(m_rows.size());
    std::iota(oldRows.begin(), oldRows.end(), 0);
    std::stable_sort(oldRows.begin(), oldRows.end(),
                     [&](int first, int second) { return comesBefore(m_rows[first], m_rows[second]); });

    Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint);
    std::vector<CFileJpeg> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRows(m_rows.size());
    for (const int oldRow : oldRows) {
        newRows[oldRow] = static_cast<int>(sorted.size());
        sorted.push_back(std::move(m_rows[oldRow]));
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& cell : before)
        after.append(index(newRows[cell.row()], cell.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, VerticalSortHint);
}

int CSearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CSearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant CSearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const CFileJpeg& record = m_rows[index.row()];
    if (role == Qt::DisplayRole)
        return CellText(record, index.column());
    if (role == Qt::DecorationRole && index.column() == kPathColumn && m_icons.contains(record.verdict))
        return m_icons.at(record.verdict);
    return {};
}

QVariant CSearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QString(kHeaders[section]) : QVariant();
}
