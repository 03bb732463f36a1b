#pragma once

#include "app/DocumentViews.h"

#include <QStatusBar>

#include <array>

class QLabel;

/// The status bar with its four panes. In a narrow window the panes shrink and shorten their texts.
class CStatusPanes : public QStatusBar {
public:
    CStatusPanes();

    /// An empty prompt gives the idle text.
    void SetText(StatusPane pane, const QString& text);

private:
    std::array<QLabel*, 4> m_panes = {};
};
