#pragma once

#include "toolkit/Settings.h"

#include <QDialog>

#include <optional>

/// The base of the modeless windows. Enter calls OnOK, which does nothing; Esc and the close box call
/// OnCancel, which hides the window. Only its owner destroys it.
class CToolWindow : public QDialog {
public:
    CToolWindow(const QString& title, QWidget* parent);

    /// Shows the window in front of the others, also when it was minimised.
    void Present();

    enum class Restore { PositionAndSize, Position };
    /// Moves the window to its stored rectangle, if there is one that begins on the screen.
    void RestoreRect(const settings::Text& stored, Restore what = Restore::PositionAndSize);
    void StoreRect(const settings::Text& stored) const;

    void reject() final { OnCancel(); }
    void setVisible(bool visible) override;

protected:
    virtual void OnOK() {}
    virtual void OnCancel() { hide(); }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<QPoint> m_hiddenAt; ///< The border's corner when the window was last hidden.
};
