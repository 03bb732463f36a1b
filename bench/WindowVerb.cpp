/*
 * Times a data-error repair driven through the program's window and compares it with the same
 * repair on the engine alone. Window runs RepairAlone first, then RepairInWindow, which opens the
 * picture, sets the damage point, triggers the command and handles events until the document is no
 * longer busy. Meanwhile an application-wide event filter answers the modal dialog and starts the
 * clock, and a refusing prompter notes any question, so that the run fails instead of waiting for
 * a user.
 */
#include "app/ArdelinApp.h"
#include "bench/Verbs.h"
#include "platform/Prompter.h"
#include "toolkit/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

/// The size of a maximised window on a screen of 1600 x 1000, where the user sees the fitted picture.
constexpr QSize kFrameSize(1600, 1000);

/// Answers nothing: every prompt of the program makes the measurement fail.
class CRefusingPrompter : public platform::IPrompter {
public:
    void Tell(const QString& text) override { Refuse(text); }
    bool Ask(const QString& text, platform::Answers) override { return Refuse(text), false; }
    std::optional<Path> ChooseFileToOpen(const platform::FileRequest& request) override
    {
        return Refuse(request.title), std::nullopt;
    }
    std::optional<Path> ChooseFileToSave(const platform::FileRequest& request) override
    {
        return Refuse(request.title), std::nullopt;
    }
    std::optional<Path> ChooseFolder(const QString& title, const Path&) override
    {
        return Refuse(title), std::nullopt;
    }
    const QString& Prompt() const { return m_prompt; }

private:
    void Refuse(const QString& text)
    {
        // Keeps the first prompt, since later ones may only follow from its refusal.
        if (m_prompt.isEmpty())
            m_prompt = text;
    }

    QString m_prompt;
};

/// Fills in the start byte of the repair's dialog, as the user would, and notes the moment of its OK.
class CStartByteFiller : private QObject {
public:
    CStartByteFiller(int startByte, QElapsedTimer& timer) : m_startByte(startByte), m_timer(timer)
    {
        qApp->installEventFilter(this);
    }
    ~CStartByteFiller() override { qApp->removeEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Waits for the next turn of the event loop, because an accept during the Show event would
        // come before the dialog has begun to wait for its answer. With the dialog as context, the
        // call is dropped if the dialog is gone by then.
        if (event->type() == QEvent::Show && dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { Fill(*dialog); });
        // False lets the event go on to its receiver.
        return false;
    }
    void Fill(QDialog& dialog)
    {
        if (auto* start = dialog.findChild<QLineEdit*>("start"))
            start->setText(QString::number(m_startByte));
        // Started after the filling, so that opening and filling in the dialog do not count.
        m_timer.start();
        dialog.accept();
    }

    int m_startByte;
    QElapsedTimer& m_timer;
};

/// Returns the seconds from the dialog's OK to the end of the run, and the candidates that it listed.
std::pair<double, std::vector<Path>> RepairInWindow(Arguments arguments)
{
    settings::kHideTips.Write(true);
    settings::kBlockKind.Write(std::stoi(arguments[3]));
    CRefusingPrompter prompter;
    // The prompter is declared before this scope and the application, and so outlives both.
    const platform::CPrompterScope installed(prompter);
    CArdelinApp app;
    if (!app.InitInstance(std::filesystem::absolute(arguments[0])))
        throw std::runtime_error(arguments[0] + " does not open");
    app.Frame().resize(kFrameSize);
    QApplication::processEvents();

    CArdelinDoc& document = app.Document();
    document.m_engine1.m_damagePoint = {std::stoi(arguments[1]), std::stoi(arguments[2])};
    QElapsedTimer timer;
    const CStartByteFiller filler(std::stoi(arguments[4]), timer);
    app.Frame().Commands().Action(ID_DATA_ERROR_REPAIR).trigger();
    // Waiting for events, instead of polling, keeps this loop from taking processor time from the
    // repair that it measures.
    while (document.m_bBusy)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Read before the last events are handled, so that they are not timed but are done before the
    // candidates are returned.
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    QApplication::processEvents();
    if (!prompter.Prompt().isEmpty())
        throw std::runtime_error("the program asked: " + prompter.Prompt().toStdString());
    return {seconds, document.m_engine1.m_candidates};
}

bool HaveSameNames(const std::vector<Path>& some, const std::vector<Path>& others)
{
    // The order counts and so does the length, but folders are ignored.
    return std::equal(some.begin(), some.end(), others.begin(), others.end(),
                      [](const Path& one, const Path& other) { return one.filename() == other.filename(); });
}

} // namespace

void Window(Arguments arguments)
{
    const RepairResult alone = RepairAlone(arguments);
    const auto [seconds, candidates] = RepairInWindow(arguments);
    std::printf("%zu candidates, %s\n", candidates.size(),
                HaveSameNames(candidates, alone.candidates) ? "the same in both" : "DIFFERENT");
    // A ratio above 1 is the cost of the window: 2.20 s against 2.00 s prints 1.10.
    std::printf("window %.2f s, engine %.2f s, ratio %.2f\n", seconds, alone.seconds,
                seconds / alone.seconds);
}
