#pragma once

#include "dialogs/DlgWaitFind.h"

/// A progress window for analysing one JPEG file after another. It ignores every request to stop.
class CDlgWaitRenzoku : public CDlgWaitFind {};
