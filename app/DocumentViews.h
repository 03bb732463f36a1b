#pragma once

// What the document knows of the windows that show it.

#include "platform/Types.h"

class QWidget;

enum ViewCommandCode {
    VC_REFRESH_THUMBNAIL = 0,
    VC_REDRAW = 1,
    VC_RELAYOUT = 10,
    VC_SHOW_CANDIDATE = 11,
    VC_RUN_DATA_ERROR_REPAIR = 20,
    VC_RUN_RANGE_ATTACK = 21,
    VC_RUN_DISPLAY_RESTORE = 22,
    VC_RUN_ESTIMATE_POSITION = 23,
    VC_TOOL_BROKEN_JPEG_SEARCH = 30,
    VC_TOOL_DATE_BATCH = 31,
    VC_TOOL_IMAGE_DATA_SEARCH = 32,
    VC_TOOL_CONTINUATION_JOIN = 33,
    VC_RUN_MULTIBYTE_ESTIMATION = 100,
    VC_RUN_CONTINUOUS_EXHAUSTIVE = 101,
    VC_DECODE_ORIGINAL = 200,
    VC_SHOW_BEST = 201,
    VC_SHOW_WORKING = 202,
    VC_INSPECT_AND_OPEN = 600,
    VC_THESAURUS_FORCE_JPEG = 601,
};

enum class BinaryReset { NewData = 0, Redraw = 1 };

/// Each view takes the notices that concern it.
class IDocumentView {
public:
    virtual ~IDocumentView() = default;

    /// WM_VIEW_COMMAND. Returns when the work is done, modal dialogs included.
    virtual void OnViewCommand(ViewCommandCode) {}
    /// WM_BINARY_RESET
    virtual void OnDataChanged(BinaryReset) {}
};

enum class StatusPane { Prompt, CandidatePath, CandidatePosition, FileSize };

class IDocumentFrame {
public:
    virtual ~IDocumentFrame() = default;

    virtual void SetStatusText(StatusPane pane, const QString& text) = 0;
    /// The document goes by another name, for the title and the recent files.
    virtual void OnPathNameChanged(const Path& pathName) = 0;
    /// The window in front of which the document's dialogs open.
    virtual QWidget* DialogOwner() = 0;
};
