#pragma once

#include "app/ArdelinApp.h"
#include "support/Pictures.h"
#include "support/Windows.h"

/// The whole program in a sandbox, driven through its real actions and widgets.
class CAppRig : public CWindowTest {
protected:
    CAppRig();

    /// Ends the program, if it runs, and starts it anew.
    bool Start(const std::optional<Path>& file = std::nullopt);
    CArdelinDoc& Doc() { return m_app->Document(); }
    CMainFrame& Frame() { return m_app->Frame(); }

    bool IsEnabled(CommandId id);
    /// Fails the test when the command is disabled.
    void Trigger(CommandId id);
    /// Writes a file and opens it with the open command.
    Path Open(const Path& name, ByteSpan bytes);
    /// Opens the damaged picture and clicks its damage point.
    Path OpenDamaged();
    Path OpenDamaged(const DamagedJpeg& jpeg, const Path& name);

    QWidget& ImagePane();
    QWidget& HexPane();
    void ClickPicture(QPoint point);

    /// Triggers a run and fills in its dialog, if it has one.
    void BeginRun(CommandId id, const std::map<QString, int>& fields = {});
    /// The same, and waits for its end.
    void Run(CommandId id, const std::map<QString, int>& fields = {});
    void RepairAroundTheWrongByte();
    /// Saves the candidate, and checks that the file holds the picture that was shown, and that the window
    /// has painted all of it as a new layout would.
    Path SaveShownCandidate();
    /// The picture pane as it stands on the screen.
    QImage PaintedPane();

    const DamagedJpeg m_jpeg;
    std::unique_ptr<CArdelinApp> m_app;
};
