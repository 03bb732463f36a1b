#include "dialogs/DlgMudaDel.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "toolkit/Optimisation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

namespace {

// The log spells out every removed byte. An edit takes seconds over megabytes of text, or over one huge line.
constexpr qsizetype kShownOfEachEnd = 150'000;
constexpr qsizetype kMaxLineLength = 4096;

QString WithoutMiddle(const QString& log)
{
    const qsizetype omitted = log.size() - 2 * kShownOfEachEnd;
    if (omitted <= 0)
        return log;
    return log.first(kShownOfEachEnd) +
           QString("\r\n（ﾛｸﾞが長いため、途中の %1 文字を省略しました）\r\n").arg(omitted) +
           log.last(kShownOfEachEnd);
}

QString Folded(const QString& log)
{
    QString folded;
    for (QStringView line : QStringView(log).split(u"\r\n")) {
        for (; line.size() > kMaxLineLength; line = line.sliced(kMaxLineLength))
            folded.append(line.first(kMaxLineLength)).append('\n');
        folded.append(line).append('\n');
    }
    folded.chop(1);
    return folded;
}

QPlainTextEdit* LogView(const QString& log)
{
    constexpr int kVisibleLines = 20;
    auto* view = new QPlainTextEdit;
    view->setObjectName("log");
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setMinimumHeight(kVisibleLines * view->fontMetrics().lineSpacing());
    view->setPlainText(Folded(WithoutMiddle(log)));
    return view;
}

QLayout* TotalRow(const QString& caption, const QString& name, std::int64_t total)
{
    QLineEdit* edit = NumberDisplay(total);
    edit->setObjectName(name);
    return Row({Label(caption), edit, Label(texts::kBytes), Stretch{}});
}

} // namespace

CDlgMudaDel::CDlgMudaDel(IDocumentHost& host, CJpegHeaderList& headerList, QWidget* parent)
    : QDialog(parent), m_host(host)
{
    constexpr int kTextWidth = 44;
    setWindowTitle("画像表示に必要のないﾃﾞｰﾀの削除");
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    const CCursorScope waiting;
    COptimisation::Report report =
        COptimisation::Run(host.OpenedPath(), host.Data(), headerList, host.ImageFunc(), host.DisplayCodec());
    m_result = std::move(report.result);
    m_log = LogView(report.log);

    QLabel* advice = Paragraph(
        "JPEGﾌｧｲﾙに埋め込まれた画像表示に関係ないﾃﾞｰﾀが少ないほど修復できる可能性があがり、修復にかかる時間が短くなります。",
        kTextWidth);
    setLayout(Column({advice, m_log, TotalRow("最適化前の合計", "totalBefore", report.totalBefore),
                      TotalRow("最適化後の合計", "totalAfter", report.totalAfter)}));
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_result.empty());
    layout()->addWidget(buttons);
}

void CDlgMudaDel::showEvent(QShowEvent* event)
{
    // Only now is the log as high as it is shown, and the verdict on its last line can be brought into view.
    // A window restored by the user keeps the place that the user scrolled to.
    if (!event->spontaneous())
        m_log->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    QDialog::showEvent(event);
}

void CDlgMudaDel::OnOK()
{
    if (m_result.empty() || !Confirm("結果のﾌｧｲﾙを保存して読み込みをし直しますか？"))
        return;
    if (const std::optional<Path> saved = SaveJpegAs(m_result)) {
        m_host.OnOpenDocument(*saved);
        QDialog::accept();
    }
}
