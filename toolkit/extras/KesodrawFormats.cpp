#include "platform/Prompter.h"
#include "toolkit/Kesodraw.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>

#include <algorithm>

QString CKesodraw::IntToHex4(int value)
{
    QString hex = QString::asprintf("%04X", static_cast<unsigned>(value));
    if (hex.size() > 4)
        platform::Prompter().Tell("文字数が長すぎて対応しておりません");
    return hex;
}

std::string CKesodraw::IntToLocalStr(int value)
{
    return std::to_string(value);
}

QString CKesodraw::FloatToStr(float value)
{
    return QString::asprintf("%4.1f", value);
}

QString CKesodraw::DoubleToStr5(double value)
{
    return QString::number(value, 'f', 5);
}

QString CKesodraw::DoubleToStr(double value)
{
    return QString::number(value, 'f', 6);
}

QString CKesodraw::ColorToStr(const QColor& colour)
{
    return QString::asprintf("%03d %03d %03d", colour.red(), colour.green(), colour.blue());
}

QColor CKesodraw::StrToColor(const QString& text)
{
    const auto channelAt = [&text](int position) { return StrToInt(text.mid(position)) & 0xFF; };
    return {channelAt(0), channelAt(4), channelAt(8)};
}

QString CKesodraw::LogFontToStr(const QFont& font)
{
    const int height = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return QString::asprintf("%04d %04d %02d %02d %02d", height, font.weight(), font.italic(),
                             font.underline(), font.strikeOut());
}

QFont CKesodraw::StrToLogFont(const QString& text)
{
    constexpr int kDefaultHeight = 12;
    constexpr int kMaxHeight = 9999;
    constexpr int kMaxWeight = 1000;
    const auto fieldAt = [&text](int position) { return StrToInt(text.mid(position)); };
    const int height = std::abs(std::clamp(fieldAt(0), -kMaxHeight, kMaxHeight));
    const int weight = std::min(fieldAt(5), kMaxWeight);

    QFont font;
    font.setPixelSize(height > 0 ? height : kDefaultHeight);
    font.setWeight(weight > 0 ? static_cast<QFont::Weight>(weight) : QFont::Normal);
    font.setItalic(fieldAt(10) != 0);
    font.setUnderline(fieldAt(13) != 0);
    font.setStrikeOut(fieldAt(16) != 0);
    return font;
}

int CKesodraw::FindInList(const QStringList& list, const QString& text)
{
    return static_cast<int>(list.indexOf(text));
}

bool CKesodraw::ListContains(const QStringList& list, const QString& text)
{
    return list.contains(text);
}

QString CKesodraw::ReplaceChar(QString text, const QString& from, const QString& to)
{
    if (!from.isEmpty() && !to.isEmpty())
        text.replace(from.front(), to.front());
    return text;
}

QString CKesodraw::StrRight(const QString& text, int count)
{
    return text.size() < count ? QString("文字列が短すぎます...StrRight") : text.mid(count);
}

QString CKesodraw::CutByLengthOf(const QString& text, const QString& other)
{
    return StrLeft(text, static_cast<int>(other.size()));
}
