/*
 * Gives the range dialog two number fields, preset with the start and end of the range, and a text
 * that explains the search byte by byte.
 */
#include "dialogs/DlgTryOpen.h"

#include "dialogs/Controls.h"
#include "dialogs/NumberEdit.h"

#include <QLabel>

CDlgTryOpen::CDlgTryOpen(const RunParameters& presets, int dataLength, QWidget* parent)
    : CRangeDialog(presets, dataLength, new CNumberEdit(presets.rangeStart),
                   new CNumberEdit(presets.rangeEnd), parent)
{
    Arrange(Paragraph(
        "表示できないﾌｧｲﾙのための機能です。指定範囲の全てのﾊﾞｲﾄを1つずつ書き換えて、"
        "画像を表示できる状態を探します。表示できたものは全て候補になります。\n\n"
        "※範囲指定表示復元.logにﾁｪｯｸした位置が書き込まれて行きます。強制終了時の参考にしてください。",
        28));
}
