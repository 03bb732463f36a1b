#include "dialogs/Look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace {

/// Makes the buttons of Qt's own dialogs look like ours, which have no icons.
class CPlainButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

} // namespace

void ApplyLook(QApplication& application)
{
    QApplication::setStyle(new CPlainButtonStyle);

    // The texts are full of half-width katakana, which few desktop fonts have; the size stays the user's.
    QFont font = QApplication::font();
    font.setFamilies(QStringList{"IPAPGothic"} + font.families());
    QApplication::setFont(font);

    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(LoadIcon("program"));
}

QIcon LoadIcon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}
