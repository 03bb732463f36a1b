// The continuation search: it appends other files to the opened one, in every number and order, and keeps the
// soundest picture.

#include "engine/FileSearch.h"
#include "engine/SearchLog.h"
#include "platform/Folders.h"
#include "platform/Text.h"

#include <algorithm>
#include <new>
#include <utility>

// Has to be called before each search, because RunSearch discards m_join when it ends.
bool CFileSearch::SetHead(ByteSpan bytes, const Path& path)
{
    // RegisterFragments subtracts headSize from the same limit; this check keeps that unsigned
    // difference from wrapping.
    if (bytes.size() > kMaxJoinedSize)
        return false;
    try {
        m_join.data.assign(bytes.begin(), bytes.end());
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_join.headSize = bytes.size();
    m_join.baseName = path;
    return true;
}

std::optional<JoinCandidate> CFileSearch::TakeBest()
{
    return std::exchange(m_best, std::nullopt);
}

void CFileSearch::ContinuationThread(ISearchListener& listener)
{
    // Drops the previous search's result. What this one finds outlives RunSearch, which clears
    // only the working data.
    m_best.reset();
    RunSearch(listener, &CFileSearch::SearchContinuationData);
    listener.OnFragmentStatus(FragmentStatus::Ended, {}, 0);
}

void CFileSearch::SearchContinuationData()
{
    // The opened file is taken out before the count is checked: it already forms the head, and
    // must neither be joined to itself nor use up one of the allowed fragments.
    RemoveFromList(m_join.baseName);
    const CSearchLog log("汎用 - 続きとなるﾃﾞｰﾀの検索");
    if (m_files.size() > kMaxFragments) {
        if (!m_stop)
            m_listener->OnSearchMessage("探索数の上限を超えています。");
        return;
    }
    RegisterFragments(log);
    // Shorter joins come first. Three fragments give 3 orders of one part, 6 of two and 6 of
    // three, 15 in all.
    for (std::size_t parts = 1; parts <= m_join.fragments.size() && !m_stop; ++parts) {
        std::vector<int> order(parts);
        ReportJoin(FragmentStatus::PartCount, static_cast<int>(parts));
        SearchFragmentOrders(order, log);
    }
    if (!m_stop)
        log.WriteEnd();
    // Told only now, so that a search which is left alone for hours does not wait at a message box.
    if (!m_join.saveFailure.isEmpty())
        m_listener->OnSearchMessage(m_join.saveFailure);
}

void CFileSearch::RegisterFragments(const CSearchLog& log)
{
    for (const Path& path : m_files) {
        if (m_stop)
            return;
        log.Write("登録開始 " + platform::PathText(path) + '[' + QString::number(m_join.fragments.size()) +
                  ']');
        // A file that does not fit behind the head could be part of no candidate.
        platform::FileContents contents = platform::ReadFile(path, kMaxJoinedSize - m_join.headSize, m_stop);
        if (contents && (!m_joinOptions.skipWithoutMarkers || HoldsFixedPattern(contents.bytes)))
            m_join.fragments.push_back(std::move(contents.bytes));
    }
}

// The patterns before kUserPattern count here whether or not they are enabled.
bool CFileSearch::HoldsFixedPattern(ByteSpan data) const
{
    return std::any_of(m_patterns.begin(), m_patterns.begin() + kUserPattern,
                       [&](const CSearchPattern& pattern) { return CountPattern(pattern, data) > 0; });
}

/// Tries every way to fill `order` with distinct fragments, in ascending numbers.
void CFileSearch::SearchFragmentOrders(std::span<int> order, const CSearchLog& log)
{
    m_join.available.assign(m_join.fragments.size(), true);
    for (int first = 0; first < std::ssize(m_join.fragments) && !m_stop; ++first)
        TryFragmentOrder(order, 0, first, log);
}

// Recurses one level per part, with `available` marking the fragments not yet used higher up. For
// two parts out of three fragments the orders are 0 1, 0 2, 1 0, 1 2, 2 0, 2 1. The mark is
// restored on the way out, so that the next branch can use the fragment again.
void CFileSearch::TryFragmentOrder(std::span<int> order, std::size_t level, int fragment,
                                   const CSearchLog& log)
{
    order[level] = fragment;
    if (level + 1 == order.size()) {
        if (!AssembleCandidate(order))
            return;
        if (m_joinOptions.detailedLog)
            log.WriteInspection(m_join.orderName);
        // Judging comes before the count goes up, so a candidate saved from the first order gets
        // number 0.
        JudgeCandidate();
        ++m_join.counter;
        return;
    }
    m_join.available[fragment] = false;
    for (int next = 0; next < std::ssize(m_join.fragments) && !m_stop; ++next) {
        if (!m_join.available[next])
            continue;
        if (next == 0)
            ReportJoin(FragmentStatus::NewOrder);
        TryFragmentOrder(order, level + 1, next, log);
    }
    m_join.available[fragment] = true;
}

/// False when the candidate would be too large.
bool CFileSearch::AssembleCandidate(std::span<const int> order)
{
    std::size_t size = m_join.headSize;
    for (const int fragment : order)
        size += m_join.fragments[fragment].size();
    if (size > kMaxJoinedSize)
        return false;

    // Cuts off the previous order's fragments and keeps the head, which SetHead put in front once
    // for all orders.
    m_join.data.resize(m_join.headSize);
    m_join.data.reserve(size);
    m_join.orderName.clear();
    for (const int fragment : order) {
        const Bytes& bytes = m_join.fragments[fragment];
        m_join.data.insert(m_join.data.end(), bytes.begin(), bytes.end());
        m_join.orderName += '_' + QString::number(fragment);
    }
    return true;
}

void CFileSearch::JudgeCandidate()
{
    int ratio = 0;
    // A failed decode yields nullopt, which also differs from Sound. A tie keeps the earlier
    // candidate: with a best of 180, another 180 is dropped and 150 replaces it.
    if (DecodeAndLocate(m_join.data, ratio) != Verdict::Sound || (m_best && m_best->damageRatio <= ratio))
        return;
    // Copied, not moved, since the next order reuses the head in m_join.data.
    m_best = JoinCandidate{m_join.data, m_join.orderName, ratio};
    if (m_joinOptions.saveEveryCandidate)
        SaveCandidate();
    ReportJoin(FragmentStatus::NewBest, ratio);
}

void CFileSearch::SaveCandidate()
{
    const QString name = QString::number(m_join.counter) + "_org" + m_join.orderName + ".jpg";
    const Path path = platform::WritableFolder() / platform::PathFromText(name);
    // A failed write does not end the search; a later failure overwrites the text of an earlier
    // one.
    if (const Outcome written = platform::WriteWorkFile(path, m_join.data); !written)
        m_join.saveFailure =
            "候補の経過画像を保存できません。\n" + platform::PathText(path) + '\n' + written.reason;
}

void CFileSearch::ReportJoin(FragmentStatus status, int value) const
{
    m_listener->OnFragmentStatus(status, m_join.orderName, value);
}
