#pragma once

#include "app/ArdelinDoc.h"
#include "app/MainFrame.h"

/// The program: its one document and its main window. Destroying it is the program's end.
class CArdelinApp {
public:
    CArdelinApp();

    /// Opens the file, if one is given, and shows the windows. False when the file was refused: the program
    /// ends.
    bool InitInstance(const std::optional<Path>& file = std::nullopt);
    /// Handles events until the main window is closed, and returns the exit code.
    int Run();

    CArdelinDoc& Document() { return m_document; }
    CMainFrame& Frame() { return m_frame; }

private:
    void OnAppAbout();

    CArdelinDoc m_document;
    CMainFrame m_frame{m_document};
};
