#pragma once

#include <QMainWindow>

#include <optional>

/// A main window that keeps its placement in the profile.
class CPersistentFrame : public QMainWindow {
public:
    /// Shows the window; the first time, as it was when the program last ended.
    void ActivateFrame();

protected:
    /// Stores the placement. The derived frame calls it while its toolbars still exist.
    void OnDestroy();

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NoteNormalFrame();

    std::optional<QRect> m_restoredRect; ///< Nothing before the first activation.
    /// From the inner corner to the border's, while the window was last shown normally; nothing before that.
    std::optional<QPoint> m_normalFrameOffset;
};
