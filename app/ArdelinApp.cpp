/*
 * Runs the program around one document and one main window. InitInstance opens the optional file
 * and then activates the frame, and Run handles events until the frame's close handler ends the
 * loop.
 */
#include "app/ArdelinApp.h"

#include "app/ArdelinView.h"
#include "dialogs/AboutDlg.h"
#include "toolkit/Settings.h"

#include <QApplication>

CArdelinApp::CArdelinApp()
{
    m_frame.Commands().Bind(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

bool CArdelinApp::InitInstance(const std::optional<Path>& file)
{
    if (!settings::kUseSimd.Read())
        platform::DisableCodecSimd();
    std::error_code ignored;
    // A refused file stops the start here, before the frame is activated.
    if (file && !m_document.OnOpenDocument(std::filesystem::absolute(*file, ignored)))
        return false;
    m_frame.Commands().Update();
    m_frame.ActivateFrame();
    m_frame.ImageView().OnInitialUpdate();
    return true;
}

int CArdelinApp::Run()
{
    // Qt's own quit asks every window to close first, and a tool window only ever hides.
    m_frame.SetCloseHandler([] { QApplication::exit(); });
    return QApplication::exec();
}

void CArdelinApp::OnAppAbout()
{
    CAboutDlg(&m_frame).exec();
}
