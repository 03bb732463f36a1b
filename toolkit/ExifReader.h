#pragma once

#include "platform/Types.h"

#include <QDateTime>

#include <optional>

/// An entry of the tag dictionary, with the value that the file read last has for it.
struct CExifInfo {
    QString tag; ///< Four upper-case hex digits.
    QString name;
    QString description;
    QString value;
};

/// What a file's EXIF block says about the shot.
struct CExifJpeg {
    QString make;
    QString model;
    QDateTime dateTaken;
    int flash = 0;
    QString iso;
    QString fNumber;
};

struct ExifBlock {
    bool isValid = false;
    /// The byte position of the TIFF header, from which the block's own offsets count.
    std::size_t tiffOffset = 0;
    /// The segment's length field, which a damaged file may overstate; 0 without a block.
    int segmentLength = 0;
};

struct ExifThumbnail {
    ExifBlock block;
    /// Lies within the file; empty when there is no thumbnail.
    ByteRange range;
};

/// Walks the EXIF block of a file and keeps the values of the tags that the dictionary exif_inf.pdt lists. It
/// reads hex text, in which every position is twice the byte position. No input makes it read outside.
class CExifReader {
public:
    enum class ByteOrder { Intel = 0, Motorola = 1 };

    /// Loads the dictionary from the program folder.
    CExifReader();

    // The dictionary (ExifReaderDictionary.cpp)

    void LoadTagDictionary(const Path& path);
    /// The value is not taken over.
    void AddDictionaryEntry(const CExifInfo& entry);
    void FreeDictionary();
    /// For a tag that is not listed, the lookups fail and give texts that say so.
    bool LookupTagName(const QString& tag, QString& name, QString& description) const;
    bool LookupTagValue(const QString& tag, QString& value) const;
    bool SetTagValue(const QString& tag, const QString& value);

    // Finding the block in a file (ExifReader.cpp)

    /// Reads the first block in the text, wherever it stands. The values of the file before are forgotten.
    ExifBlock ReadExif(QStringView hex, CExifJpeg& summary);
    /// Runs ReadExif on a file's bytes, of which only the block is turned into text.
    ExifThumbnail FindThumbnail(ByteSpan file);
    /// Removes the EXIF segment that stands before the picture's own scan, and with it the segments before it
    /// that the picture does not need. Fails, with the data unchanged, when there is none.
    static bool StripExifSegment(Bytes& jpeg);

    // Values (ExifReaderValues.cpp)

    /// The bytes in one unit of a TIFF type; 0 for an unknown type.
    static int TiffTypeSize(int type);
    static QString SwapIfIntel32(const QString& hex, ByteOrder order);
    static QString SwapIfIntel16(const QString& hex, ByteOrder order);
    /// Gives a stored maker or model its spaces and punctuation back.
    static QString NormalizeMaker(QString text);
    /// As a photographer writes it: "1/125", "0.8", "2.5".
    static QString FormatExposureTime(int numerator, int denominator);
    static QString FormatFNumber(int numerator, int denominator);
    /// Invalid unless the text begins with six numbers that make a date and a time.
    static QDateTime ParseExifDate(QString text);

private:
    // The walk (ExifReaderTiff.cpp)

    bool ParseTiff(QStringView tiff, CExifJpeg& summary);
    void ParseIfd(QStringView tiff, int entryCount, qsizetype firstEntry, ByteOrder order);
    CExifJpeg Summary() const;

    /// The index of a tag's first entry.
    std::optional<std::size_t> FindEntry(const QString& tag) const;
    QString TextOf(const QString& tag) const;
    /// 0 for a tag without a value.
    int NumberOf(const QString& tag) const;

    std::vector<CExifInfo> m_dictionary;
};
