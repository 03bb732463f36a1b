#include "toolkit/ExifReader.h"
#include "toolkit/Kesodraw.h"

#include <array>
#include <cmath>

int CExifReader::TiffTypeSize(int type)
{
    constexpr std::array kSizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type >= 0 && type < std::ssize(kSizes) ? kSizes[type] : 0;
}

QString CExifReader::SwapIfIntel32(const QString& hex, ByteOrder order)
{
    return order == ByteOrder::Intel ? CKesodraw::SwapHexBytes32(hex) : hex;
}

QString CExifReader::SwapIfIntel16(const QString& hex, ByteOrder order)
{
    return order == ByteOrder::Intel ? CKesodraw::SwapHexBytes16(hex) : hex;
}

QString CExifReader::NormalizeMaker(QString text)
{
    text.replace('.', ' ');
    text.replace("Co  Ltd", "Co.,Ltd").replace("CO  LTD", "CO.,LTD").replace("co  ltd", "co.,ltd");
    return text;
}

QString CExifReader::FormatExposureTime(int numerator, int denominator)
{
    if (denominator == 0)
        return QString("%1/0").arg(numerator);
    // For longer times the nearest 1/n is too far off: 0.4 s is neither 1/2 nor 1/3.
    constexpr double kLongestRounded = 0.25;
    const double seconds = static_cast<double>(numerator) / denominator;
    const bool isFraction = seconds > 0 && seconds < 1;
    if (isFraction && (seconds <= kLongestRounded || std::int64_t{denominator} % numerator == 0))
        return QString("1/%1").arg(std::llround(static_cast<double>(denominator) / numerator));
    return CKesodraw::DoubleToStr1(seconds);
}

QString CExifReader::FormatFNumber(int numerator, int denominator)
{
    if (denominator == 0)
        return "0";
    return 'F' + CKesodraw::DoubleToStr1(static_cast<double>(numerator) / denominator);
}

QDateTime CExifReader::ParseExifDate(QString text)
{
    constexpr int kPieceCount = 6;
    constexpr int kFirstYear = 100;
    constexpr int kLastYear = 9999;
    text.replace('\r', ' ').replace('\n', ' ').replace('.', ' ');
    const QStringList pieces = text.split(' ', Qt::SkipEmptyParts);
    if (pieces.size() < kPieceCount)
        return {};

    const auto number = [&pieces](int index) { return CKesodraw::StrToInt(pieces[index]); };
    if (number(0) < kFirstYear || number(0) > kLastYear)
        return {};
    const QDate date(number(0), number(1), number(2));
    const QTime time(number(3), number(4), number(5));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}
