/*
 * Drives one complete program instance for the tests above it. Files go into the sandbox, and the
 * answers to prompts and dialogs are queued before the command that raises them, because the
 * command runs through its real action and asks while it is being triggered. A run goes on after
 * its command has returned, so starting one and waiting for its end are separate steps.
 */
#include "AppRig.h"

#include "app/ArdelinView.h"
#include "app/BinaryView.h"
#include "support/Calendar.h"

#include <QAction>
#include <QScreen>
#include <QTest>

CAppRig::CAppRig()
{
    InstallCalendarModule();
    Start();
}

bool CAppRig::Start(const std::optional<Path>& file)
{
    // Ends the old instance before the new one is built. Assigning the new one directly would
    // construct it while the old one still lived.
    m_app.reset();
    m_app = std::make_unique<CArdelinApp>();
    const bool started = m_app->InitInstance(file);
    QApplication::processEvents();
    return started;
}

bool CAppRig::IsEnabled(CommandId id)
{
    Frame().Commands().Update();
    return Frame().Commands().Action(id).isEnabled();
}

void CAppRig::Trigger(CommandId id)
{
    EXPECT_TRUE(IsEnabled(id)) << id;
    Frame().Commands().Action(id).trigger();
}

Path CAppRig::Open(const Path& name, ByteSpan bytes)
{
    Path path = Write(name, bytes);
    m_prompter.ExpectOpen("破損JPEGﾌｧｲﾙの選択", path);
    if (Decoded(bytes).isNull())
        m_prompter.ExpectMessage("");
    Trigger(ID_FILE_OPEN);
    return path;
}

Path CAppRig::OpenDamaged()
{
    return OpenDamaged(m_jpeg, "damaged.jpg");
}

Path CAppRig::OpenDamaged(const DamagedJpeg& jpeg, const Path& name)
{
    Path path = Open(name, jpeg.damaged);
    // At actual size a point of the picture is the same point of the pane, so ClickPicture can
    // pass it on unchanged.
    Trigger(ID_ACTUAL_SIZE);
    Trigger(ID_CLICK_MOVES_POINT);
    ClickPicture(jpeg.point);
    return path;
}

QWidget& CAppRig::ImagePane()
{
    return *Frame().ImageView().viewport();
}

QWidget& CAppRig::HexPane()
{
    return *Child<CBinaryView>(Frame()).viewport();
}

void CAppRig::ClickPicture(QPoint point)
{
    QTest::mouseClick(&ImagePane(), Qt::LeftButton, {}, point);
}

void CAppRig::BeginRun(CommandId id, const std::map<QString, int>& fields)
{
    // The estimate opens no dialog, so fields given with it are ignored.
    if (id != ID_ESTIMATE_POSITION) {
        m_dialogs.Expect("", [fields](QDialog& dialog) {
            for (const auto& [name, value] : fields)
                Type(dialog, name, QString::number(value));
            Click(dialog, "OK");
        });
    }
    if (id == ID_EXHAUSTIVE_ATTACK)
        m_prompter.ExpectQuestion("検索回数", true);
    Trigger(id);
    EXPECT_TRUE(Doc().m_bBusy);
}

void CAppRig::Run(CommandId id, const std::map<QString, int>& fields)
{
    BeginRun(id, fields);
    ASSERT_TRUE(WaitUntil([this] { return !Doc().m_bBusy && m_prompter.IsUsedUp(); }));
}

void CAppRig::RepairAroundTheWrongByte()
{
    // The end is included, so two bytes are tried.
    Run(ID_RANGE_ATTACK, {{"start", m_jpeg.position}, {"end", m_jpeg.position + 1}});
}

QImage CAppRig::PaintedPane()
{
    QApplication::processEvents();
    QWidget& pane = ImagePane();
    const QPoint corner = pane.mapTo(pane.window(), QPoint());
    // Grabs the screen, since QWidget::grab would paint the pane afresh and hide a part left
    // unpainted.
    return pane.screen()
        ->grabWindow(pane.window()->winId(), corner.x(), corner.y(), pane.width(), pane.height())
        .toImage();
}

Path CAppRig::SaveShownCandidate()
{
    const QImage shown = Doc().m_pImage;
    const QImage painted = PaintedPane();
    Frame().ImageView().OnViewCommand(VC_RELAYOUT);
    EXPECT_EQ(PaintedPane(), painted);
    Path saved = PathOf("saved.jpg");
    m_prompter.ExpectSave("名前を付けて保存", saved);
    Trigger(ID_SAVE_CANDIDATE);
    EXPECT_EQ(Decoded(ContentsOf(saved)), shown);
    return saved;
}
