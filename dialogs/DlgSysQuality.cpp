/*
 * Shows one slider for the JPEG quality used when a picture is compressed again, preset from the
 * sheet's values and read back by Store.
 */
#include "dialogs/DlgSysQuality.h"

#include "dialogs/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

CDlgSysQuality::CDlgSysQuality(const SheetValues& values)
    : CSheetPage("再圧縮時のJPEG圧縮率"), m_quality(SliderOf(settings::kJpegQuality, values.quality))
{
    QLayout* contents =
        Column({WithScale(*m_quality, "←ﾌｧｲﾙ小", {}, "高画質→"), Label("80～90ぐらいが標準値です。")});
    setLayout(Column({Group("JPEG保存ｸｵﾘﾃｨ", contents), Stretch{}}));
}

void CDlgSysQuality::Store(SheetValues& values) const
{
    values.quality = m_quality->value();
}
