/*
 * Draws each icon greyed out and compares it with a blank picture and the icons before it, so an
 * empty or repeated one fails.
 */
#include "dialogs/Look.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(IconsTest, EachDrawsSomethingOfItsOwnAlsoWhenGreyedOut)
{
    const QFileInfoList files = QDir(":/icons").entryInfoList();
    ASSERT_FALSE(files.isEmpty());

    QImage blank(32, 32, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QList<QImage> seen{blank};
    for (const QFileInfo& file : files) {
        // Images of different formats do not compare equal, so without the conversion a blank icon
        // would pass.
        const QImage drawn = LoadIcon(file.baseName())
                                 .pixmap(blank.size(), QIcon::Disabled)
                                 .toImage()
                                 .convertedTo(blank.format());
        EXPECT_FALSE(drawn.isNull() || seen.contains(drawn)) << file.fileName().toStdString();
        seen.append(drawn);
    }
}

} // namespace
