#pragma once

#include "toolkit/JpegHeaderList.h"

/// Takes out of a JPEG what display does not need, in two stages: the EXIF segment, then an embedded picture
/// and every header that is not to be kept. A stage passes only when it shows the same pixels as the input.
class COptimisation {
public:
    struct Report {
        QString log;
        /// The outcome of the last stage that passed; empty when none did.
        Bytes result;
        /// The sizes before and after each stage that passed, summed.
        std::int64_t totalBefore = 0;
        std::int64_t totalAfter = 0;
    };

    /// `data` was read from `path`, which must still hold just that much, and decode. `headerList` gives the
    /// markers to keep and serves as the work area, which is left empty.
    static Report Run(const Path& path, ByteSpan data, CJpegHeaderList& headerList,
                      const CImageFunc& imageFunc, Codec codec);

private:
    COptimisation(const Path& path, CJpegHeaderList& headerList, const CImageFunc& imageFunc, Codec codec);

    void Optimise(ByteSpan data);
    bool DeleteExif();
    void DeletePrivateData();
    void DeleteNeedlessHeaders(bool deletedExif);
    /// Takes the stage as the result when it passes.
    bool CheckStage(ByteSpan stage, std::int64_t sizeBefore);
    /// A null picture when the data does not decode.
    IplImageHeader PictureOf(ByteSpan data) const;
    void Log(const QString& line);
    void LogSizes(std::int64_t before, std::int64_t after);

    QString m_pathText;
    CJpegHeaderList& m_headerList;
    const CImageFunc& m_imageFunc;
    Codec m_codec;
    IplImageHeader m_pictureBefore;
    Report m_report;
};
