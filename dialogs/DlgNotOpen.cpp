/*
 * Builds a dialog with two path fields, each filled from its stored setting when the window is
 * made. The choose buttons and the clear button all go through ShowAndStore, which changes a field
 * and its setting together. The fields hold the state: DamagedFile and SecondHalf convert their
 * text to a path at the moment of the call. OK closes the dialog only if the first field has text;
 * the second may stay empty.
 */
#include "dialogs/DlgNotOpen.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "platform/Text.h"
#include "toolkit/Settings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* PathEdit(const QString& name, const settings::Text& stored)
{
    constexpr int kVisibleCharacters = 52;
    auto* edit = new QLineEdit(stored.Read());
    edit->setObjectName(name);
    // Room for about 52 digits, measured in the field's own font so that it follows the font size.
    edit->setMinimumWidth(kVisibleCharacters * edit->fontMetrics().horizontalAdvance('0'));
    return edit;
}

void ShowAndStore(const std::optional<Path>& path, QLineEdit& edit, const settings::Text& stored)
{
    // An unset optional changes neither the field nor the setting.
    if (!path)
        return;
    edit.setText(platform::PathText(*path));
    stored.Write(edit.text());
}

} // namespace

CDlgNotOpen::CDlgNotOpen(QWidget* parent)
    : QDialog(parent),
      m_damagedFile(PathEdit("damagedFile", settings::kInspectedFile)),
      m_secondHalf(PathEdit("secondHalf", settings::kInspectedSecondHalf))
{
    setWindowTitle("破損JPEGﾌｧｲﾙを検査して開く");
    QVBoxLayout* contents = Column({
        Label("破損ﾌｧｲﾙ"),
        Row({m_damagedFile, Button("開く", this, [this] { OnChooseDamagedFile(); })}),
        Label("切れた断片の後半ﾌｧｲﾙを選択できます（任意）"),
        Row({m_secondHalf, Button("開く", this, [this] { OnChooseSecondHalf(); })}),
        Stretch{},
    });
    setLayout(contents);
    contents->addLayout(Row({Button("消す", this, [this] { OnClearPaths(); }), OkCancelButtons(*this)}));
}

Path CDlgNotOpen::DamagedFile() const
{
    return platform::PathFromText(m_damagedFile->text());
}

Path CDlgNotOpen::SecondHalf() const
{
    return platform::PathFromText(m_secondHalf->text());
}

void CDlgNotOpen::OnChooseDamagedFile()
{
    ShowAndStore(ChooseFileToOpen(texts::kChooseUnopenableTitle, texts::kJpegFilter), *m_damagedFile,
                 settings::kInspectedFile);
}

void CDlgNotOpen::OnChooseSecondHalf()
{
    ShowAndStore(ChooseFileToOpen("切れた後半のﾌｧｲﾙを選択", texts::kAnyFileFilter), *m_secondHalf,
                 settings::kInspectedSecondHalf);
}

void CDlgNotOpen::OnClearPaths()
{
    // An empty Path still makes a set optional, so ShowAndStore does not return early: it empties
    // the field and stores the empty text.
    ShowAndStore(Path(), *m_damagedFile, settings::kInspectedFile);
    ShowAndStore(Path(), *m_secondHalf, settings::kInspectedSecondHalf);
}

void CDlgNotOpen::OnOK()
{
    // Tests only that there is text, not that the file exists.
    if (m_damagedFile->text().isEmpty())
        RefuseField(*m_damagedFile, "ﾌｧｲﾙを指定して下さい。");
    else
        QDialog::accept();
}
