#pragma once

#include "dialogs/DocumentHost.h"

class CJpegHeaderList;
class QWidget;

/// Asks for a file that does not open, rebuilds it from its headers and tells the user how that went. A
/// result that decodes can be saved, and then becomes the document. `headerList` is the work area, and is
/// left empty.
void RunInspection(IDocumentHost& host, CJpegHeaderList& headerList, QWidget* parent);
