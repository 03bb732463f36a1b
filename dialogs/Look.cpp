#include "dialogs/Look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void ApplyLook(QApplication& application)
{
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
