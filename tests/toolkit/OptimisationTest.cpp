/*
 * Runs COptimisation on JPEG data built in memory and checks the bytes, the log and the totals in
 * its report. The inputs start from a bare picture and get removable parts added, so the expected
 * result is mostly that bare picture again. Optimise first writes the data to a file, because Run
 * takes the path as well as the bytes. An empty result stands for a run in which no stage passed.
 */
#include "toolkit/Optimisation.h"

#include "platform/Text.h"
#include "support/Exif.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "toolkit/Kesodraw.h"

using platform::Sampling;
using testing::HasSubstr;

namespace {

class OptimisationTest : public CSandboxTest {
protected:
    OptimisationTest()
    {
        m_list.LoadKeepMarkers(CKesodraw::LoadKeyList(CKesodraw::GetExeFolder() / "nok_code.pdt"));
    }

    COptimisation::Report Optimise(ByteSpan data)
    {
        return COptimisation::Run(Write("photo.jpg", data), data, m_list, CImageFunc(), Codec::BuiltIn);
    }

    /// The encoder writes an APP0 segment first, which display does not need.
    static Bytes WithoutApp0(ByteSpan jpeg)
    {
        // Keeps the two bytes of the start marker and goes on at the first DB marker, so whatever
        // the encoder puts between them is gone.
        return Joined({jpeg.first(2), jpeg.subspan(FindMarker(jpeg, 0xDB))});
    }

    CJpegHeaderList m_list;
    const Bytes m_bare = WithoutApp0(MakeJpeg(64, 48));
    const Bytes m_thumbnail = MakeJpeg(16, 12);
};

} // namespace

TEST_F(OptimisationTest, TheShippedMarkersKeepEveryKindOfPicture)
{
    for (const platform::EncodeOptions& options :
         std::initializer_list<platform::EncodeOptions>{{.restartInterval = 1},
                                                        {.progressive = true},
                                                        {.sampling = Sampling::Grey},
                                                        {.sampling = Sampling::Rgb}}) {
        const Bytes jpeg = MakeJpeg(96, 64, options);
        // The comment and the seven zero bytes behind the end are there to be removed. For Rgb the
        // whole output of the encoder has to survive, so the expectation is not shortened.
        const COptimisation::Report report =
            Optimise(Joined({WithSegment(jpeg, 0xFE, BytesOf("note")), Bytes(7)}));
        EXPECT_EQ(report.result, options.sampling == Sampling::Rgb ? jpeg : WithoutApp0(jpeg));
    }
}

TEST_F(OptimisationTest, BothStagesAreLoggedAndSummed)
{
    // The first stage takes off the Exif segment and leaves `withPreview`; the second takes off
    // the ED segment and leaves `m_bare`.
    const Bytes withPreview = WithSegment(m_bare, 0xED, m_thumbnail);
    const Bytes photo = WithExif(withPreview, m_thumbnail);
    const COptimisation::Report report = Optimise(photo);

    EXPECT_EQ(report.result, m_bare);
    // Every stage adds its own input and output size, so `withPreview` appears in both totals and
    // cancels out in their difference.
    EXPECT_EQ(report.totalBefore, std::ssize(photo) + std::ssize(withPreview));
    EXPECT_EQ(report.totalAfter, std::ssize(withPreview) + std::ssize(m_bare));
    EXPECT_THAT(
        report.log.toStdString(),
        testing::ContainsRegex("Exif情報を削除しました。\r\n.*不明な独自情報の削除に成功しました。\r\n.*"
                               "最適化したJPEGは処理前と同様に表示されます。\r\n$"));
}

TEST_F(OptimisationTest, AStageThatDecodesToOtherPixelsDoesNotPass)
{
    // An FF in the picture data that is no stuffed byte: the decoder stops there, but reads on once it is
    // gone.
    Bytes damaged = m_bare;
    const Bytes stray = FromHex("FF12 34 FF00");
    damaged.insert(damaged.begin() + ScanStart(damaged) + 40, stray.begin(), stray.end());

    EXPECT_EQ(Optimise(damaged).result, Bytes());
    // With Exif in front, the first stage passes and its output stays the result when the second
    // one fails. The failed stage adds nothing to the total.
    const COptimisation::Report report = Optimise(WithExif(damaged, m_thumbnail));
    EXPECT_THAT(report.log.toStdString(), HasSubstr("は正常に最適化できませんでした。"));
    EXPECT_EQ(report.result, damaged) << "the stage before it had passed";
    EXPECT_EQ(report.totalAfter, std::ssize(damaged));
}

TEST_F(OptimisationTest, TheLogSaysWhyThereIsNoMoreToDo)
{
    // In order: nothing to remove, nothing left after the Exif data, and data that is no picture.
    // Only the middle case has a result.
    const std::tuple<Bytes, const char*, Bytes> cases[] = {
        {m_bare, "優秀なJPEG画像です。終了します。\r\n\r\n", {}},
        {WithExif(m_bare, m_thumbnail), "他に不必要なﾃﾞｰﾀはありませんでした。終了します。\r\n\r\n", m_bare},
        {BytesOf("text"), "photo.jpgは読み込めません...\r\n\r\n", {}},
    };
    for (const auto& [data, lastLine, result] : cases) {
        const COptimisation::Report report = Optimise(data);
        EXPECT_THAT(report.log.toStdString(), testing::EndsWith(lastLine));
        EXPECT_EQ(report.result, result);
    }
}

TEST_F(OptimisationTest, WhatFollowsTheEndMarkerIsNamedWhenItIsRemoved)
{
    constexpr char kTailLine[] = "JPEG終了ﾍｯﾀﾞFFD9以降のすべての情報を削除\r\n";
    const std::pair<Bytes, bool> cases[] = {
        {Joined({m_bare, m_thumbnail}), true},
        {WithSegment(m_bare, 0xFE, BytesOf("note")), false},
    };
    for (const auto& [photo, hasTail] : cases) {
        const COptimisation::Report report = Optimise(photo);
        // The line about the tail must not appear for a mere comment segment, although both photos
        // end up as the same bytes.
        EXPECT_EQ(report.log.contains(kTailLine), hasTail) << report.log.toStdString();
        EXPECT_EQ(report.result, m_bare);
        EXPECT_EQ(report.totalBefore - report.totalAfter, std::ssize(photo) - std::ssize(m_bare));
    }
}

TEST_F(OptimisationTest, AnAppendedDocumentIsNotTakenForItsFirstFile)
{
    // The file holds just the first picture, which could be optimised, but the data passed in go
    // on with a second one. Run has to treat this mismatch as unreadable, unlike the tail in the
    // test above, where file and data agree.
    const Bytes first = WithSegment(m_bare, 0xFE, BytesOf("note"));
    const Path path = Write("photo.jpg", first);
    const COptimisation::Report report =
        COptimisation::Run(path, Joined({first, m_thumbnail}), m_list, CImageFunc(), Codec::BuiltIn);
    EXPECT_EQ(report.log, platform::PathText(path) + "は読み込めません...\r\n\r\n");
    EXPECT_EQ(report.result, Bytes());
}
