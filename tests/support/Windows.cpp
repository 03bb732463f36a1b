/*
 * Finds widgets by type, name or text and drives them through Qt's own calls and events.
 * CDialogScript watches the whole application for modal dialogs being shown and runs the next
 * scripted driver once the dialog's event loop turns, because the code that opened the dialog is
 * blocked until it closes. The application object must therefore exist before the script.
 */
#include "support/Windows.h"

#include "platform/Text.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

QAbstractButton& ButtonOf(const QWidget& window, const QString& text)
{
    for (QAbstractButton* button : ChildrenOf<QAbstractButton>(window)) {
        // The text is compared with any & that marks a shortcut key.
        if (button->text() == text)
            return *button;
    }
    throw std::runtime_error("no such button: " + text.toStdString());
}

void Click(const QWidget& window, const QString& buttonText)
{
    QAbstractButton& button = ButtonOf(window, buttonText);
    // Clicking a disabled button does nothing, so without this check the test would go on as if it
    // had worked.
    EXPECT_TRUE(button.isEnabled()) << buttonText.toStdString();
    button.click();
}

void Type(const QWidget& window, const QString& editName, const QString& text)
{
    auto& edit = Child<QLineEdit>(window, editName);
    edit.selectAll();
    // Replaces the selection and, unlike setText, respects the validator of the edit.
    edit.insert(text);
}

QString TextOf(const QWidget& window, const QString& editName)
{
    return Child<QLineEdit>(window, editName).text();
}

bool Shows(const QWidget& window, const QString& text)
{
    QStringList shown;
    for (const QLabel* label : ChildrenOf<QLabel>(window))
        shown.append(label->text());
    for (const QLineEdit* edit : ChildrenOf<QLineEdit>(window))
        shown.append(edit->text());
    for (const QPlainTextEdit* edit : ChildrenOf<QPlainTextEdit>(window))
        shown.append(edit->toPlainText());
    // Finds the text as a part, with case. Widgets that are hidden count too.
    return !shown.filter(text).isEmpty();
}

void DropFiles(QWidget& target, const std::vector<Path>& files)
{
    QList<QUrl> urls;
    for (const Path& file : files)
        urls.append(QUrl::fromLocalFile(platform::PathText(file)));
    QMimeData data;
    data.setUrls(urls);
    const QPoint point = target.rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // Leaves the function when the target refuses the drag, since no drop would follow then.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    QTimer heartbeat;
    // Waiting for events could sleep past a change that sends none, or past the deadline; the
    // timer wakes the loop every 10 ms.
    heartbeat.start(10ms);
    for (const QDeadlineTimer deadline(120s); !condition() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Evaluated once more after the loop, so the condition must bear being called again after it
    // held.
    return condition();
}

CDialogScript::CDialogScript()
{
    qApp->installEventFilter(this);
}

CDialogScript::~CDialogScript()
{
    for (const auto& step : m_script)
        ADD_FAILURE() << "never shown: dialog " << step.first.toStdString();
}

void CDialogScript::Expect(const QString& title, std::function<void(QDialog&)> drive)
{
    m_script.emplace_back(title, std::move(drive));
}

bool CDialogScript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    // The event comes before the dialog runs its loop, so driving is put off until then. With the
    // dialog as context, the call is dropped if the dialog is destroyed first.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
        QTimer::singleShot(0, dialog, [this, dialog] { Drive(*dialog); });
    return false;
}

void CDialogScript::Drive(QDialog& dialog)
{
    if (!m_script.empty() && dialog.windowTitle().contains(m_script.front().first)) {
        // Taken out of the script before it runs: the driver may open another dialog, whose step
        // must then be at the front.
        const auto drive = std::move(m_script.front().second);
        m_script.pop_front();
        // Helpers such as Child throw, and an exception must not pass through Qt's event loop.
        EXPECT_NO_THROW(drive(dialog));
    } else if (!m_cancelTheRest) {
        ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
    }
    if (dialog.isVisible())
        dialog.reject();
}

bool CFakeHost::OnOpenDocument(const Path& file)
{
    path = file;
    // Replaces the buffer, so a span that Data() gave earlier is no longer valid.
    data = ContentsOf(file);
    return true;
}
