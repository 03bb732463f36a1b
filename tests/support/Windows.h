#pragma once

// Finding and driving real widgets, as a user would.

#include "dialogs/DocumentHost.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QDialog>

#include <deque>
#include <functional>
#include <stdexcept>

class QAbstractButton;

/// The widgets of a type inside `window`, in the order of their creation.
template <typename Widget>
std::vector<Widget*> ChildrenOf(const QWidget& window)
{
    std::vector<Widget*> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            found.push_back(widget);
    }
    return found;
}

/// The first widget of a type inside `window`, or the one with that object name. Throws when there is none.
template <typename Widget>
Widget& Child(const QWidget& window, const QString& objectName = {})
{
    for (Widget* widget : ChildrenOf<Widget>(window)) {
        if (objectName.isEmpty() || widget->objectName() == objectName)
            return *widget;
    }
    throw std::runtime_error("no such widget: " + objectName.toStdString());
}

/// The visible top-level window of a type, or null.
template <typename Window>
Window* VisibleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

/// The button, check box or radio button with exactly that text. Throws when there is none.
QAbstractButton& ButtonOf(const QWidget& window, const QString& text);
/// Fails the test when the button is disabled.
void Click(const QWidget& window, const QString& buttonText);
/// Replaces the text of the edit with that object name.
void Type(const QWidget& window, const QString& editName, const QString& text);
QString TextOf(const QWidget& window, const QString& editName);
/// True when a label or an edit of the window holds the text.
bool Shows(const QWidget& window, const QString& text);
void DropFiles(QWidget& target, const std::vector<Path>& files);

/// Handles events until the condition holds; false when it never does.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// Drives the modal dialogs that the code under test opens, in order. An unexpected one fails the test, and a
/// dialog that its driver leaves open is cancelled, so nothing ever blocks.
class CDialogScript : private QObject {
public:
    CDialogScript();
    ~CDialogScript() override;

    /// The title need only be part of the real one.
    void Expect(const QString& title, std::function<void(QDialog&)> drive);
    /// From now on, dialogs beyond the script are cancelled without failing the test.
    void CancelTheRest() { m_cancelTheRest = true; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Drive(QDialog& dialog);

    std::deque<std::pair<QString, std::function<void(QDialog&)>>> m_script;
    bool m_cancelTheRest = false;
};

/// Stands in for the document in the tests of a single window.
struct CFakeHost : IDocumentHost {
    bool OnOpenDocument(const Path& file) override;
    bool IsBusy() const override { return busy; }
    Path OpenedPath() const override { return path; }
    ByteSpan Data() const override { return data; }
    const CImageFunc& ImageFunc() const override { return imageFunc; }
    Codec DisplayCodec() const override { return Codec::BuiltIn; }

    Path path;
    Bytes data;
    bool busy = false;
    CImageFunc imageFunc;
};

/// The base of every test of a window.
class CWindowTest : public CSandboxTest {
protected:
    CDialogScript m_dialogs;
};
