#include "dialogs/WindowPrompter.h"

#include "dialogs/Controls.h"
#include "platform/Profile.h"
#include "platform/Text.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace {

QWidget* FrontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

/// A prompt cannot be the child of the window that it covers: a progress window is deleted when its run ends,
/// which may be while the prompt is open.
QWidget* LastingOwner()
{
    QWidget* window = FrontWindow();
    while (window && !window->isModal() && window->parentWidget())
        window = window->parentWidget()->window();
    return window && (window->isModal() || !qobject_cast<QDialog*>(window)) ? window : nullptr;
}

int RunModally(QDialog& dialog)
{
    const CCursorScope arrow(Qt::ArrowCursor);
    const QPointer<QWidget> asker = FrontWindow();
    const int answer = dialog.exec();
    // The window manager would give the focus to the prompt's owner.
    if (asker && asker->isVisible() && asker != dialog.parentWidget())
        asker->activateWindow();
    return answer;
}

/// A short text makes a box so narrow that the window manager cuts the caption, and with it the program's
/// name.
void KeepCaptionWhole(QMessageBox& box)
{
    // Room for the caption's icon and its three buttons, each about a line high.
    constexpr int kDecorationLines = 8;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(box.font());
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kDecorationLines * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int ShowBox(QMessageBox::Icon icon, QString text, QMessageBox::StandardButtons buttons)
{
    text.replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox box(icon, platform::kApplicationTitle, text.trimmed(), buttons, LastingOwner());
    box.setTextFormat(Qt::PlainText);
    KeepCaptionWhole(box);
    return RunModally(box);
}

std::optional<Path> RunChooser(QFileDialog& chooser)
{
    if (RunModally(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return platform::PathFromText(chooser.selectedFiles().first());
}

std::optional<Path> ChooseFile(const platform::FileRequest& request, QFileDialog::AcceptMode mode)
{
    const QStringList fields = request.filter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        filters.append(fields[i] + " (" + QString(fields[i + 1]).replace("*.*", "*").replace(';', ' ') + ')');

    QFileDialog chooser(LastingOwner(), request.title);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    chooser.setNameFilters(filters);
    chooser.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen)
        chooser.setFileMode(QFileDialog::ExistingFile);
    else
        chooser.setDefaultSuffix(fields.value(1).section(';', 0, 0).section('.', 1).remove('*'));
    if (!request.proposal.empty())
        chooser.selectFile(platform::PathText(request.proposal));
    return RunChooser(chooser);
}

} // namespace

void CWindowPrompter::Tell(const QString& text)
{
    ShowBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

bool CWindowPrompter::Ask(const QString& text, platform::Answers answers)
{
    const bool yesNo = answers == platform::Answers::YesNo;
    const QMessageBox::StandardButton agree = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    return ShowBox(QMessageBox::Question, text, agree | (yesNo ? QMessageBox::No : QMessageBox::Cancel)) ==
           agree;
}

std::optional<Path> CWindowPrompter::ChooseFileToOpen(const platform::FileRequest& request)
{
    return ChooseFile(request, QFileDialog::AcceptOpen);
}

std::optional<Path> CWindowPrompter::ChooseFileToSave(const platform::FileRequest& request)
{
    return ChooseFile(request, QFileDialog::AcceptSave);
}

std::optional<Path> CWindowPrompter::ChooseFolder(const QString& title, const Path& start)
{
    QFileDialog chooser(LastingOwner(), title, platform::PathText(start));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    return RunChooser(chooser);
}
