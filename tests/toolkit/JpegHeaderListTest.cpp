/*
 * Cuts raw JPEG bytes into headers, each a two-byte marker with the data up to the next FF, and
 * checks how such a list is closed, filtered and reduced to one picture. Split fills the list from
 * hex text and Words writes a list back as text, so each case compares text with text. Optimize
 * depends on the codes loaded by LoadKeepMarkers and on a setting.
 */
#include "toolkit/JpegHeaderList.h"

#include "support/Sandbox.h"
#include "toolkit/HexCodec.h"
#include "toolkit/Settings.h"

using SplitFlag = CJpegHeaderList::SplitFlag;

namespace {

class JpegHeaderListTest : public CSandboxTest {
protected:
    // The reference is to the member itself, so the next Split changes what an earlier caller sees
    // through it.
    const CJpegHeaders& Split(const char* hex)
    {
        m_list.m_rawData = FromHex(hex);
        EXPECT_TRUE(m_list.SplitData());
        return m_list.m_headers;
    }

    /// One word of hex text for each header.
    static QString Words(const CJpegHeaders& list)
    {
        QStringList words;
        for (const CJpegHeader& header : list)
            words.append(BytesToHexString(header.Marker()) + BytesToHexString(header.data));
        return words.join(' ');
    }

    CJpegHeaderList m_list;
    CJpegHeaders m_target;
};

} // namespace

TEST_F(JpegHeaderListTest, DataIsCutAtEveryFF)
{
    // Bytes before the first marker go to the front of the first header's data, or to a header
    // FF00 if there is no marker. FFFFD9 is a marker FFFF with data D9, not an end marker. A lone
    // FF at the end is dropped, and then no end marker is supplied.
    const std::tuple<const char*, const char*, SplitFlag> cases[] = {
        {"FFD8 FFC41234", "FFD8 FFC41234 FFD9", SplitFlag::EndMarkerSupplied},
        {"FFD8 FFDA01 FF0002 FFFFD9 FFD9", "FFD8 FFDA01 FF0002 FFFFD9 FFD9", SplitFlag::Ordinary},
        {"41 FFD9 42 FFD8 FFE00010 FFD9 00", "FFD84142 FFE00010 FFD9", SplitFlag::Ordinary},
        {"FFD8 FFD8 FFD901 FFD9 0000", "FFD8 FFD8 FFD901 FFD9", SplitFlag::CameraTailDropped},
        {"FFD8 FFD8 FFD901 FFD9", "FFD8 FFD8 FFD901 FFD9", SplitFlag::Ordinary},
        {"FFD8 FFDA01 FF", "FFD8 FFDA01", SplitFlag::Ordinary},
        {"FFD8 FFDA01 FF00", "FFD8 FFDA01 FF00", SplitFlag::Ordinary},
        {"41 FFE1 4243", "FFE1414243 FFD9", SplitFlag::EndMarkerSupplied},
        {"4142", "FF004142 FFD9", SplitFlag::EndMarkerSupplied},
        {"FF", "", SplitFlag::Ordinary},
    };
    for (const auto& [data, headers, flag] : cases) {
        EXPECT_EQ(Words(Split(data)), headers);
        EXPECT_EQ(m_list.LastSplitFlag(), flag) << data;
    }
}

TEST_F(JpegHeaderListTest, NoDataChangesNothingAndAnEmptyListIsNotWritten)
{
    Split("FFD8 FFD9");
    // Freeing the raw data leaves the headers from the last split in place.
    m_list.FreeData();
    EXPECT_FALSE(m_list.SplitData());
    EXPECT_EQ(Words(m_list.m_headers), "FFD8 FFD9");

    const Path photo = Write("photo.jpg", BytesOf("old"));
    EXPECT_FALSE(CJpegHeaderList::WriteToFile({}, photo).ok);
    EXPECT_EQ(ContentsOf(photo), BytesOf("old"));
}

TEST_F(JpegHeaderListTest, AListIsClosedOnce)
{
    // The lone FF at the end keeps SplitData from supplying the end marker, so the first call
    // finds it missing and adds it.
    Split("FFD8 FFFFD9 FF");
    EXPECT_FALSE(m_list.EnsureEndMarker());
    EXPECT_TRUE(m_list.EnsureEndMarker());
    EXPECT_EQ(Words(m_list.m_headers), "FFD8 FFFFD9 FFD9");
}

TEST_F(JpegHeaderListTest, OnlyTheFirst64CodesAreKept)
{
    m_list.LoadKeepMarkers({"FFE1"});
    // The 63 odd entries and ffd8 fill the 64 places, so FFD9 comes too late. Loading replaces the
    // earlier codes, which is why FFE1 is gone, and 1FFDB does not count as FFDB.
    m_list.LoadKeepMarkers(QStringList(63, "1FFDB") + QStringList{"ffd8", "FFD9"});
    EXPECT_TRUE(m_list.IsKeepMarkerCode(0xFF, 0xD8));
    for (const std::uint8_t code : {0xD9, 0xDB, 0xE1})
        EXPECT_FALSE(m_list.IsKeepMarkerCode(0xFF, code));
}

TEST_F(JpegHeaderListTest, OptimizeLogsWhatItDrops)
{
    m_list.LoadKeepMarkers({"FFD8", "FFDB", "FFD9"});
    const CJpegHeaders& source = Split("FFD8 FFE001 FFE002AB FFD0 FFD8 FFDB03 FFD904 FF1205 FFD9");
    const QString commonLog = "ﾍｯﾀﾞ FFE0 の次の情報を削除... 02AB\r\n"
                              "ﾍｯﾀﾞ FFD0 を削除\r\n"
                              "JPEG終了ﾍｯﾀﾞFFD9以降のすべての情報を削除\r\n";
    EXPECT_EQ(m_list.Optimize(source, m_target), "ﾍｯﾀﾞ FFE0 の次の情報を削除... 01\r\n" + commonLog);
    // The data 04 of the first end marker goes too, and the headers behind it get no log line of
    // their own.
    EXPECT_EQ(Words(m_target), "FFD8 FFD8 FFDB03 FFD9");

    // With 2 the first FFE0 stays although it is not among the kept codes; the second is still
    // dropped and logged.
    settings::kKeepFirstApp0.Write(2);
    EXPECT_EQ(m_list.Optimize(source, m_target), commonLog);
    EXPECT_EQ(Words(m_target), "FFD8 FFE001 FFD8 FFDB03 FFD9");

    // The missing end is only reported: the target stays open.
    EXPECT_EQ(m_list.Optimize(Split("FFD8 FFDB03 FF"), m_target),
              "JPEG終了ﾍｯﾀﾞFFD9が検出できません。破損画像かもしれません。\r\n");
    EXPECT_EQ(Words(m_target), "FFD8 FFDB03");
}

TEST_F(JpegHeaderListTest, ThePictureAfterTheThumbnailIsExtracted)
{
    const CJpegHeaders& camera = Split("FFD8 FFE001 FFE102 FFD8 FFDB03 FFD904 FFDB05 FFDA06 FFD9");
    EXPECT_TRUE(CJpegHeaderList::HasTwoImages(camera));
    for (const int keepApp0 : {0, 1, 2}) {
        settings::kKeepFirstApp0.Write(keepApp0);
        EXPECT_TRUE(CJpegHeaderList::ExtractFollowingImage(camera, m_target));
        EXPECT_EQ(Words(m_target),
                  keepApp0 == 1 ? "FFD8 FFE001 FFDB05 FFDA06 FFD9" : "FFD8 FFDB05 FFDA06 FFD9");
    }

    // Two start markers are not enough; the first picture must also have ended.
    const CJpegHeaders& oneEnd = Split("FFD8 FFD8 FFD9");
    EXPECT_FALSE(CJpegHeaderList::HasTwoImages(oneEnd));
    EXPECT_FALSE(CJpegHeaderList::ExtractFollowingImage(oneEnd, m_target));
}
