#include "dialogs/DlgInfoPrivate.h"

#include "dialogs/Controls.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>

CDlgInfoPrivate::CDlgInfoPrivate(QWidget* parent) : QDialog(parent)
{
    constexpr int kTextWidth = 36;
    setWindowTitle("JPEG修復のためのJPEG最適化");

    QLabel* whatItDoes = Label("1.JPEGﾌｧｲﾙの中に埋め込まれた画像表示に必要のないﾃﾞｰﾀを削除する。\r"
                               "2.Exif情報が見つかったら削除する。");
    QLabel* whenItHelps = Paragraph(
        "画像の上端部分が破損していて、「全自動JPEG画像修復」で破損位置の推定に失敗している場合は修復の可能性が高くなります。",
        kTextWidth);
    QLayout* warnings = Column({
        Label("1.Exif情報を残したいときはこの機能を使わないで下さい。"),
        Label("2.破損によるﾃﾞｰﾀ不正により、最適化中にｿﾌﾄｳｪｱが強制終了する可能性があります。"),
        Label("3.ﾌｧｲﾙ復旧ｿﾌﾄから出力された画像には使わないで下さい。\r"
              "  JPEG表示に必要のないﾃﾞｰﾀと連続破損ﾃﾞｰﾀの区別がつきません。"),
    });
    QVBoxLayout* contents = Column({Row({IconLabel("optimise"), whatItDoes, Stretch{}}), whenItHelps,
                                    Group("☆重要☆", warnings), OkCancelButtons(*this)});
    contents->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(contents);
}
