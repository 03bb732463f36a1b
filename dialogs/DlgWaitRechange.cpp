/*
 * Lays the remaining data over a copy of an intact reference picture, at a position set with a
 * slider, and shows each outcome. LoadReference has to succeed first: it fills m_reference and
 * m_candidate and enables saving. After that each slider move goes to MoveJoinPoint, which changes
 * m_candidate and draws it. Both ways of saving write m_candidate as it stands.
 */
#include "dialogs/DlgWaitRechange.h"

#include "dialogs/Controls.h"
#include "dialogs/FittedPreview.h"
#include "dialogs/Prompts.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {
constexpr QSize kPreviewSize(480, 360);
constexpr int kJoinPointDigits = 10;
constexpr int kBytesPerPage = 1000;
} // namespace

// Copies the remaining data, so the caller's span need not outlive this call.
CDlgWaitRechange::CDlgWaitRechange(IDocumentHost& host, ByteSpan remainingData, QWidget* parent)
    : QDialog(parent),
      m_host(host),
      m_remaining(remainingData.begin(), remainingData.end()),
      m_preview(new CFittedPreview(kPreviewSize)),
      m_slider(Slider(0, 0, 0)),
      m_joinPointShown(MirrorOf(*m_slider)),
      m_referencePath(StatusLine(true)),
      m_saveButton(Button("保存", this, [this] { OnSaveCandidate(); }))
{
    setWindowTitle("ARX専用 - 残ﾃﾞｰﾀを見るためのｼｿｰﾗｽによる強制JPEG化操作");
    m_slider->setPageStep(kBytesPerPage);
    // Signals that arrive before a reference is loaded are ignored by MoveJoinPoint.
    connect(m_slider, &QSlider::valueChanged, this, &CDlgWaitRechange::MoveJoinPoint);
    m_joinPointShown->setObjectName("joinPoint");
    FitToDigits(*m_joinPointShown, kJoinPointDigits);
    m_referencePath->setObjectName("reference");
    m_saveButton->setEnabled(false);
    LayOut();
}

void CDlgWaitRechange::LayOut()
{
    QVBoxLayout* contents = Column({
        Row({Stretch{}, m_preview, Stretch{}}),
        Row({m_slider, m_joinPointShown}),
        Label("この機能は手動です。画像が最も良くなったと感じたところまでﾊﾞｰを移動して下さい。"),
        Label("同じﾃﾞｼﾞｶﾒ撮影した、正常なJPEGﾌｧｲﾙを指定して下さい。\r"
              "解像度、圧縮率、ﾌﾗｯｼｭの有無など同一条件にして下さい。"),
        Row({m_referencePath, Button("ﾌｧｲﾙ変更", this, [this] { OnChangeFile(); })}),
    });
    contents->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(contents);

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    buttons->button(QDialogButtonBox::Cancel)->setText("終了");
    contents->addLayout(Row({m_saveButton, buttons}));
    contents->addLayout(Row({ProductBadge(texts::kArxProductLine), Stretch{}, MakerBadge()}));
}

void CDlgWaitRechange::OnChangeFile()
{
    if (const std::optional<Path> path = ChooseFileToOpen(texts::kChooseUnopenableTitle, texts::kJpegFilter))
        LoadReference(*path);
}

void CDlgWaitRechange::LoadReference(const Path& path)
{
    const CCursorScope waiting;
    platform::FileContents file = platform::ReadFile(path);
    if (!CheckRead(file, path, texts::kCannotOpenFirstFile))
        return;
    // MoveJoinPoint copies m_remaining.size() bytes out of the reference, so a shorter one would
    // be read past its end.
    if (file.bytes.size() < m_remaining.size()) {
        ShowMessage(
            "残ﾃﾞｰﾀよりも正常ﾃﾞｰﾀが小さいようです。\r"
            "ﾊﾞｲﾅﾘﾋﾞｭｰで残ﾃﾞｰﾀをご覧になり、画像ﾃﾞｰﾀらしき範囲を探して、開始位置と終了位置を指定して下さい。");
        return;
    }
    // The file has to decode before it is adopted. On failure the earlier reference, candidate and
    // join point stay in use.
    if (!RenderPreview(file.bytes)) {
        ShowMessage("正常なJPEGﾌｧｲﾙを指定して下さい。");
        return;
    }

    m_reference = std::move(file.bytes);
    m_candidate = m_reference;
    // Nothing is laid over the candidate yet. The first move restores bytes from 0 on, which are
    // still equal to the reference.
    m_joinPoint = 0;
    m_saveButton->setEnabled(true);
    m_referencePath->setText(platform::PathText(path));
    settings::kReferenceFile.Write(m_referencePath->text());

    // The first position is only shown: the user sees the reference itself until the slider is moved.
    const QSignalBlocker unmoved(m_slider);
    // Starts at 1, so the first byte of the reference is never replaced.
    m_slider->setRange(1, static_cast<int>(m_candidate.size()));
    m_slider->setValue(m_slider->maximum() / 2);
    // Set by hand, because the blocked slider emits no valueChanged.
    m_joinPointShown->setText(QString::number(m_slider->value()));
}

// Moves the overlay without copying the whole reference. With 300 remaining bytes, a move from 200
// to 500 restores bytes 200 to 499 from the reference and then overwrites 500 to 799.
void CDlgWaitRechange::MoveJoinPoint(int position)
{
    if (m_candidate.empty())
        return;
    const CCursorScope waiting;
    // The overlay must end before the last byte of the reference. With 1000 and 300 bytes,
    // position 699 is taken and 700 is not; then the candidate and m_joinPoint stay unchanged and
    // the same picture is drawn again.
    if (position + m_remaining.size() < m_candidate.size()) {
        // Must come before the new overlay is written, since the two ranges may overlap and
        // restoring later would erase part of it.
        std::copy_n(m_reference.begin() + m_joinPoint, m_remaining.size(), m_candidate.begin() + m_joinPoint);
        std::copy(m_remaining.begin(), m_remaining.end(), m_candidate.begin() + position);
        m_joinPoint = position;
    }
    RenderPreview(m_candidate);
}

bool CDlgWaitRechange::RenderPreview(ByteSpan jpeg)
{
    return m_preview->ShowJpeg(jpeg, m_host);
}

void CDlgWaitRechange::OnSaveCandidate()
{
    const std::optional<Path> path = ChooseJpegToSave("候補を名前を付けて保存");
    if (!path)
        return;
    // The opened file is the source of the remaining data and must not be overwritten.
    if (platform::IsSameFile(*path, m_host.OpenedPath()))
        ShowMessage(texts::kSaveUnderOtherName);
    else
        CheckSaved(CKesodraw::WriteBufferToFile(m_candidate, *path), *path);
}

void CDlgWaitRechange::OnOK()
{
    // Without a candidate, or when the user declines, the dialog closes without saving. If the
    // user agrees but no file is saved, it stays open and the candidate is kept.
    if (!m_candidate.empty() && Confirm(texts::kAskSaveAndOpen)) {
        const std::optional<Path> saved = SaveJpegAs(m_candidate);
        if (!saved)
            return;
        m_host.OnOpenDocument(*saved);
    }
    QDialog::accept();
}
