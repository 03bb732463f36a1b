/*
 * Checks how CExifReader finds, reads and strips EXIF blocks, mostly in tiny JPEGs built byte by
 * byte. Read passes a file as hex text and fills the summary, while ThumbnailOf passes the bytes
 * and cuts out the range that it gets back. Both work on the one reader of the fixture, so what it
 * keeps from one file to the next is tested as well.
 */
#include "toolkit/ExifReader.h"

#include "platform/Text.h"
#include "support/Exif.h"
#include "support/Sandbox.h"
#include "toolkit/HexCodec.h"
#include "toolkit/Kesodraw.h"

namespace {

class ExifReaderTest : public CSandboxTest {
protected:
    ExifBlock Read(ByteSpan file) { return m_reader.ReadExif(BytesToHexString(file), m_summary); }

    QString Value(const QString& tag) const
    {
        QString value;
        m_reader.LookupTagValue(tag, value);
        return value;
    }

    Bytes ThumbnailOf(const Bytes& file)
    {
        const ByteRange range = m_reader.FindThumbnail(file).range;
        // Checked for every file that passes through here, which is what the test with altered
        // bytes relies on.
        EXPECT_LE(range.end, file.size());
        return {file.begin() + range.begin, file.begin() + range.end};
    }

    // A start marker, a scan header with nothing but its length, two bytes of picture data and the
    // end marker.
    const Bytes m_picture = FromHex("FFD8 FFDA 0002 1234 FFD9");
    const Bytes m_thumbnail = BytesOf("a thumbnail");
    // The sandbox is the base class and so is ready before the reader is made.
    CExifReader m_reader;
    CExifJpeg m_summary;
};

} // namespace

TEST_F(ExifReaderTest, BothByteOrdersGiveTheSameValues)
{
    for (const bool bigEndian : {false, true}) {
        const Bytes file = WithExif(m_picture, m_thumbnail, bigEndian);
        const ExifBlock block = Read(file);
        EXPECT_TRUE(block.isValid);
        // The start marker, the segment's marker and its length take 2 bytes each, the signature
        // 6.
        EXPECT_EQ(block.tiffOffset, 12U);
        // The length counts itself but not the marker, hence the 2.
        EXPECT_EQ(block.segmentLength, std::ssize(file) - std::ssize(m_picture) - 2);

        // The last full stop and the closing NUL have each become a space, so all 17 characters
        // are still there.
        EXPECT_EQ(m_summary.make, "Example Co.,Ltd  ");
        EXPECT_EQ(m_summary.model, "Model 7 ");
        EXPECT_EQ(m_summary.dateTaken, QDateTime({2003, 1, 31}, {10, 20, 30}));
        EXPECT_EQ(m_summary.flash, 16);
        EXPECT_EQ(m_summary.iso, "100");
        EXPECT_EQ(m_summary.fNumber, "F2.8");
        // Stored as 10/1250. The tag below, 54/10, is not reduced.
        EXPECT_EQ(Value("829A"), "1/125");
        EXPECT_EQ(Value("920A"), "54/10");
        // 100 is 64 in hex. The AA bytes that fill up the entry must not show in the value.
        EXPECT_EQ(Value("8827"), "00000064");
        // Each byte in front equals the first letter of the signature, and the range must count
        // from the start of all the data.
        EXPECT_EQ(ThumbnailOf(Joined({Bytes(100'000, 'E'), file})), m_thumbnail);
    }
}

TEST_F(ExifReaderTest, NothingOfTheFileBeforeRemains)
{
    // A file without EXIF, one whose only directory has no entries, and no data at all. The
    // thumbnail is read anew each time so that there is something to forget.
    for (const Bytes& next :
         {m_picture, WithTiff(m_picture, FromHex("4949 2A00 08000000 0000 00000000")), Bytes()}) {
        ASSERT_EQ(ThumbnailOf(WithExif(m_picture, m_thumbnail)), m_thumbnail);
        EXPECT_EQ(ThumbnailOf(next), Bytes());
        EXPECT_EQ(Value("8827") + Value("0201"), "");
    }
}

TEST_F(ExifReaderTest, WhatOnlyResemblesABlockIsNone)
{
    for (const char* hex : {
             "0010 0457869660000 04D4D002A00000008", // The signature straddles bytes.
             "10 457869660000 4D4D002A00000008",     // No room for a length.
             "0008 457869660000 4D4D002A00000008",   // A length without data.
             "0010 457869660000 4D4D002B00000008",
             "0010 457869660000 4D4D002A0000",
         }) {
        // Passed as text, not through Read, because the first case shifts the signature by half a
        // byte. The last three have a wrong number after the byte order (2B for 2A), or a header
        // cut after 6 of its 8 bytes, or, as in the third, a length of 8 that covers just itself
        // and the signature.
        EXPECT_FALSE(m_reader.ReadExif(QString(hex).remove(' '), m_summary).isValid) << hex;
    }
}

TEST_F(ExifReaderTest, ABadEntryEndsOnlyItsOwnDirectory)
{
    // One entry has the type 13; the other claims FFFFFFFF values of 8 bytes each, a size that
    // does not fit into 32 bits.
    for (const QByteArray badEntry : {"0110 000D 00000001 00000000", "0110 000C FFFFFFFF FFFFFFFF"}) {
        // The first directory ends at 8 + 2 + 3 * 12 + 4 = 50, which is the link 00000032. The
        // entry before the bad one is kept and the one after it is lost, but the link is still
        // followed. The second directory claims FFFF entries and has room for one.
        const QByteArray tiff = "4D4D002A 00000008 0003 0112 0003 00000001 00060000" + badEntry +
                                "0128 0003 00000001 00020000 00000032 FFFF 0103 0003 00000001 00070000";
        EXPECT_TRUE(Read(WithTiff(m_picture, FromHex(tiff.constData()))).isValid);
        EXPECT_EQ(Value("0112"), "00000006");
        EXPECT_EQ(Value("0110") + Value("0128"), "");
        EXPECT_EQ(Value("0103"), "00000007");
    }
}

TEST_F(ExifReaderTest, NoCutAndNoAlteredByteLeadsOutsideTheFile)
{
    // The 9 bytes of padding let a cut fall behind the thumbnail but still inside the segment.
    const Bytes sound = WithExif(m_picture, m_thumbnail, false, Bytes(9));
    const std::size_t thumbnailEnd = m_reader.FindThumbnail(sound).range.end;
    for (std::size_t position = 0; position < sound.size(); ++position) {
        Bytes cut(sound.begin(), sound.begin() + position);
        // The thumbnail must be whole or absent, never shortened. Once its last byte is there, a
        // segment that is cut off further on does no harm.
        EXPECT_EQ(ThumbnailOf(cut), position < thumbnailEnd ? Bytes() : m_thumbnail);
        CExifReader::StripExifSegment(cut);
        for (const std::uint8_t byte : {0x00, 0x7F, 0xFF}) {
            Bytes altered = sound;
            altered[position] = byte;
            // The result may be anything, as long as the range stays inside the file.
            ThumbnailOf(altered);
            CExifReader::StripExifSegment(altered);
        }
    }
}

TEST_F(ExifReaderTest, TheDictionaryDecidesWhatIsKept)
{
    // Only the first two commas separate fields; the third belongs to the description.
    m_reader.LoadTagDictionary(Write("tags.pdt", BytesOf("0201,Start,Offset, of the thumbnail\r\n")));
    QString name;
    QString description;
    EXPECT_TRUE(m_reader.LookupTagName("0201", name, description));
    EXPECT_EQ(name + '|' + description, "Start|Offset, of the thumbnail");
    EXPECT_FALSE(m_reader.LookupTagName("0202", name, description));
    // The texts for an unknown tag: "unknown tag" and "there is no information".
    EXPECT_EQ(name + '|' + description, "不明なﾀｸﾞ|情報がありません");

    // The length of the thumbnail stands under 0202, which this dictionary lacks, so its offset
    // alone is of no use.
    EXPECT_EQ(ThumbnailOf(WithExif(m_picture, m_thumbnail)), Bytes());
    // A tag outside the dictionary gives this text, whereas a known tag that the file lacks gives
    // an empty value.
    EXPECT_EQ(Value("010F"), "情報がありません");
}

TEST_F(ExifReaderTest, ValuesAreWrittenAsAPhotographerWould)
{
    // 500 / 3 is rounded to 167, and 8/10 becomes a decimal rather than a fraction. A zero
    // denominator is written out, not divided by.
    const std::tuple<int, int, const char*> times[] = {
        {1, 125, "1/125"}, {1, 3, "1/3"}, {5, 2, "2.5"}, {2, 1, "2.0"},       {8, 10, "0.8"},
        {3, 500, "1/167"}, {0, 1, "0.0"}, {5, 0, "5/0"}, {10, 1250, "1/125"},
    };
    for (const auto& [numerator, denominator, text] : times)
        EXPECT_EQ(CExifReader::FormatExposureTime(numerator, denominator), text);
    EXPECT_EQ(CExifReader::FormatFNumber(28, 0), "0");
    // A missing second, the 30th of February, the hour 25, and a year too large for 32 bits.
    for (const char* text :
         {"2003.01.31.10.20.", "2003.02.30.10.20.30", "2003.01.31.25.0.0", "99999999999.1.1.0.0.0"})
        EXPECT_FALSE(CExifReader::ParseExifDate(text).isValid()) << text;
}

TEST_F(ExifReaderTest, OnlyAnExifSegmentBeforeTheScanIsStripped)
{
    const QByteArray exif = "FFE1 0008 457869660000";
    // In the second case the FFE0 segment and the stray bytes go too, and the FFDA in its payload
    // is not taken for a scan; in the third the other segments stay. With null, nothing may
    // change: the block lies behind the scan header, inside a comment of 12 bytes, under another
    // marker, or claims 256 bytes that are not there.
    const std::pair<QByteArray, const char*> cases[] = {
        {"FFD8" + exif + "FFDB", "FFD8 FFDB"},
        {"FFD8 FFE0 0004 FFDA 00 FF" + exif + "FFDB", "FFD8 FFDB"},
        {"FFD8 FFDB 0003 01 FFEE 0002" + exif + "FFDA", "FFD8 FFDB 0003 01 FFEE 0002 FFDA"},
        {"FFD8 FFDA 0002 1234" + exif + "FFD9", nullptr},
        {"FFD8 FFFE 000C" + exif + "FFDA", nullptr},
        {"FFD8 FFE2 0008 457869660000 FFDA", nullptr},
        {"FFD8 FFE1 0100 457869660000 FFDA", nullptr},
    };
    for (const auto& [before, after] : cases) {
        Bytes jpeg = FromHex(before.constData());
        EXPECT_EQ(CExifReader::StripExifSegment(jpeg), after != nullptr) << before.constData();
        EXPECT_EQ(jpeg, FromHex(after ? after : before.constData()));
    }
}

TEST_F(ExifReaderTest, TheShippedDataFilesAreCodePage932LinesWithCrLf)
{
    QString name;
    QString description;
    ASSERT_TRUE(m_reader.LookupTagName("9003", name, description));
    EXPECT_EQ(name, "撮影日時");
    for (const char* file : {"exif_inf.pdt", "nok_code.pdt", "point.ini"}) {
        const Path path = CKesodraw::GetExeFolder() / file;
        const Bytes bytes = ContentsOf(path);
        // Bytes that are not valid in the code page would not survive the way there and back.
        EXPECT_EQ(platform::ToCp932(platform::FromCp932(bytes)), bytes) << file;
        // LinesOf checks the last line end; a CR or LF left inside a line would be one without its
        // partner.
        for (const QString& line : LinesOf(path))
            EXPECT_FALSE(line.isEmpty() || line.contains('\r') || line.contains('\n')) << file;
    }
    EXPECT_TRUE(LinesOf(CKesodraw::GetExeFolder() / "nok_code.pdt").contains("FFD8,画像の開始 (SOI)"));
}
