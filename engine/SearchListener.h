#pragma once

#include "engine/FileJpeg.h"

enum class FragmentStatus {
    Ended = 0,
    NewBest = 10,   ///< The value is the candidate's damage ratio in per mille.
    PartCount = 11, ///< The value is the number of fragments in the orders that follow.
    NewOrder = 12,
};

/// Receives the reports of a search, on the worker's thread. The worker waits for each of them, so the
/// receiver may read the search object meanwhile. After its end report the worker no longer touches that
/// object.
class ISearchListener {
public:
    virtual ~ISearchListener() = default;

    /// WM_SEARCH_ADD: a file has been inspected.
    virtual void OnSearchAdd(const CFileJpeg& /*record*/) {}
    /// WM_SEARCH_PROGRESS: follows each OnSearchAdd.
    virtual void OnSearchProgress(int /*percent*/, const Path& /*path*/) {}
    /// WM_SEARCH_DONE: the end report of both folder searches, also after a stop.
    virtual void OnSearchDone() {}
    /// WM_FRAGMENT_STATUS: the course of the continuation search, with the name of the order tried last.
    /// FragmentStatus::Ended is its end report, also after a stop.
    virtual void OnFragmentStatus(FragmentStatus /*status*/, const QString& /*orderName*/, int /*value*/) {}
    /// A text for a message box.
    virtual void OnSearchMessage(const QString& /*text*/) {}
};
