#pragma once

#include <QWidget>

/// The control's one property page, which says that there is nothing to set. Its caption is the window title.
class CVistrelPropPage : public QWidget {
public:
    explicit CVistrelPropPage(QWidget* parent);

    QSize sizeHint() const override;
};
