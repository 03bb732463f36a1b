#pragma once

#include "dialogs/SheetValues.h"

#include <QDialog>

#include <array>

class CSheetPage;
class QTabWidget;

/// The settings sheet with its four pages. It only edits values: its caller reads and writes the profile.
class CSysProSeet : public QDialog {
public:
    CSysProSeet(const SheetValues& values, QWidget* parent);

    SheetValues Values() const;

    void accept() override;

private:
    void OnTabChosen(int index);

    std::array<CSheetPage*, 4> m_pages;
    QTabWidget* m_tabs;
    int m_activePage = 0;
};
