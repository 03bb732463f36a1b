#pragma once

#include "dialogs/DlgWaitFind.h"

/// A progress window for removing needless data from JPEG files. It ignores every request to stop.
class CDlgWaitMudaDel : public CDlgWaitFind {};
