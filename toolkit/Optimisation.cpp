/*
 * Shrinks a JPEG in memory and logs each step. Run checks the file and starts Optimise, which
 * decodes the input once for reference, strips the EXIF segment from the raw data, splits the rest
 * into headers, and drops an embedded picture and needless headers. The header list is the work
 * area that the steps share, so their order matters. CheckStage decides after each stage whether
 * its bytes become the result.
 */
#include "toolkit/Optimisation.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/ExifReader.h"

COptimisation::Report COptimisation::Run(const Path& path, ByteSpan data, CJpegHeaderList& headerList,
                                         const CImageFunc& imageFunc, Codec codec)
{
    COptimisation optimisation(path, headerList, imageFunc, codec);
    // After an append the data reaches beyond the file that the log names, and is no file of its own.
    const std::optional<platform::FileStatus> file = platform::GetFileStatus(path);
    if (file && file->size == std::ssize(data) && CImageFunc::TestDecodeFile(path))
        optimisation.Optimise(data);
    else
        optimisation.Log(optimisation.m_pathText + "は読み込めません...\r\n");
    headerList.FreeData();
    CJpegHeaderList::ClearList(headerList.m_headers);
    // The report is a member of a local object, so without the move it would be copied.
    return std::move(optimisation.m_report);
}

// Keeps references to the header list and the image functions, so both must outlive the object;
// Run uses it only within its own call.
COptimisation::COptimisation(const Path& path, CJpegHeaderList& headerList, const CImageFunc& imageFunc,
                             Codec codec)
    : m_pathText(platform::PathText(path)), m_headerList(headerList), m_imageFunc(imageFunc), m_codec(codec)
{
}

void COptimisation::Optimise(ByteSpan data)
{
    // Must come before any removal, because each stage is compared with this picture.
    m_pictureBefore = PictureOf(data);
    // The stages change this copy and leave the caller's data as it is.
    m_headerList.m_rawData.assign(data.begin(), data.end());
    const bool deletedExif = DeleteExif();
    if (deletedExif)
        Log("\r\n続いてExif情報を削除したJPEG画像のﾃﾞｰﾀを検査します。");

    // Splits the raw data as DeleteExif left it. On failure a result from the EXIF stage still
    // stands.
    if (!m_headerList.SplitData()) {
        Log("ﾌｧｲﾙの長さがｾﾞﾛです。");
        return;
    }
    Log(m_pathText + "の調査を開始します。ｺﾋﾟｰを作成しました...");
    DeletePrivateData();
    DeleteNeedlessHeaders(deletedExif);
}

// Returns whether a segment was taken out, not whether the check passed. The raw data is changed
// in place, so the next stage starts from the stripped bytes either way.
bool COptimisation::DeleteExif()
{
    Bytes& data = m_headerList.m_rawData;
    // Taken before the strip, which shortens the same buffer.
    const std::int64_t before = std::ssize(data);
    if (!CExifReader::StripExifSegment(data))
        return false;

    Log(m_pathText + "の調査を完了しました。");
    Log("Exif情報を見つけたので削除しました。");
    LogSizes(before, std::ssize(data));
    Log(QString("%1 ﾊﾞｲﾄのExif情報をJPEGの画質を変えることなく削除しました。")
            .arg(before - std::ssize(data)));
    Log("続いてJPEGの検査を行います...");
    if (CheckStage(data, before)) {
        Log("Exif情報を削除したJPEGは処理前と同様に表示されます。");
        Log("Exif情報を削除しました。");
    } else {
        Log(m_pathText + "はExif情報を正常に削除できませんでした。");
    }
    return true;
}

// Replaces the header list by that of the following image, but leaves the raw data alone. When the
// extraction fails, the headers stay as they were.
void COptimisation::DeletePrivateData()
{
    if (!CJpegHeaderList::HasTwoImages(m_headerList.m_headers)) {
        Log("不明な独自情報は見つかりません。");
        return;
    }
    Log("不明な独自情報を見つけました...");
    CJpegHeaders picture;
    const bool extracted = CJpegHeaderList::ExtractFollowingImage(m_headerList.m_headers, picture);
    Log(extracted ? "不明な独自情報の削除に成功しました。" : "不明な独自情報の削除に失敗しました。なぜ？");
    if (extracted)
        CJpegHeaderList::CopyList(picture, m_headerList.m_headers);
}

void COptimisation::DeleteNeedlessHeaders(bool deletedExif)
{
    CJpegHeaders kept;
    // The text from Optimize is added as it is, without the line end that Log would append.
    m_report.log += m_headerList.Optimize(m_headerList.m_headers, kept, m_headerList.LastSplitLeftTail());
    Log("不必要なﾃﾞｰﾀの解析と情報削除を完了しました。");

    // The raw data still contains a picture that DeletePrivateData dropped from the headers, so
    // its bytes count as saved too. With 5000 bytes of raw data and 4200 kept, the log reports
    // 800.
    const std::int64_t before = std::ssize(m_headerList.m_rawData);
    const auto after = static_cast<std::int64_t>(CJpegHeaderList::TotalSize(kept));
    LogSizes(before, after);
    // Nothing was saved, so there is no check; the result is that of the EXIF stage, or empty if
    // there was none.
    if (before == after) {
        Log(deletedExif
                ? "Exif情報を削除したJPEGﾌｧｲﾙは他に不必要なﾃﾞｰﾀはありませんでした。終了します。\r\n"
                : "このJPEGには不必要なﾃﾞｰﾀは見つかりませんでした。優秀なJPEG画像です。終了します。\r\n");
        return;
    }
    Log(QString("%1 ﾊﾞｲﾄの不必要な情報をJPEGの画質を変えることなく削除しました。").arg(before - after));
    Log("続いて最適化したJPEGの検査を行います...");
    if (CheckStage(kept.Serialised(), before))
        Log("最適化したJPEGは処理前と同様に表示されます。");
    else
        Log(m_pathText + "は正常に最適化できませんでした。終了します。\r\n");
}

bool COptimisation::CheckStage(ByteSpan stage, std::int64_t sizeBefore)
{
    // The null test comes first, so that an input and a stage that both fail to decode cannot pass
    // as equal.
    if (m_pictureBefore.isNull() || PictureOf(stage) != m_pictureBefore)
        return false;
    // A later stage replaces the result, but the sizes add up. Stages of 10000 to 9000 and 9000 to
    // 8500 bytes give totals of 19000 and 17500, and the difference of 1500 is the whole saving.
    m_report.result.assign(stage.begin(), stage.end());
    m_report.totalBefore += sizeBefore;
    m_report.totalAfter += std::ssize(stage);
    return true;
}

// Uses the same codec for the input and for each stage, so that a difference between pictures
// comes from the bytes and not from the decoder.
IplImageHeader COptimisation::PictureOf(ByteSpan data) const
{
    IplImageHeader picture;
    // Whatever a failed decode has left is released, so that CheckStage sees a null picture.
    if (m_imageFunc.DecodeToIplStatus(data, picture, m_codec) != CImageFunc::DecodeStatus::Decoded)
        CImageFunc::ReleaseIplImage(picture);
    return picture;
}

void COptimisation::Log(const QString& line)
{
    // A line that brings its own line break therefore leaves a blank line after it.
    m_report.log += line + "\r\n";
}

void COptimisation::LogSizes(std::int64_t before, std::int64_t after)
{
    Log(QString("%1 ﾊﾞｲﾄが %2 ﾊﾞｲﾄになりました...").arg(before).arg(after));
}
