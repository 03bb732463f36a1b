#include "RepairRig.h"

using RepairMeasuresTest = CRepairRig;

TEST_F(RepairMeasuresTest, TheScoreSumsTheEdgesThatThePictureHas)
{
    // Width 50 pads the rows. Everything from the damage point on, in block order, is 10 brighter.
    struct Case {
        QPoint point;
        int height;
        int blockHeight;
        int topColumns;
        int leftRows;
        int lowerColumns;
    };
    const Case cases[] = {
        {{16, 8}, 40, 8, 16 + 2, 8, 2}, {{16, 8}, 40, 16, 16 + 2, 8, 2}, {{0, 8}, 40, 8, 16 + 4, 0, 0},
        {{40, 8}, 40, 8, 10, 8, 4},     {{16, 8}, 17, 8, 16 + 2, 8, 0},  {{16, 8}, 23, 16, 16 + 2, 0, 0},
    };
    for (const Case& c : cases) {
        Load(MakeJpeg(50, c.height), c.point);
        m_engine.m_settings.blockHeight = c.blockHeight;
        ASSERT_TRUE(m_engine.PrepareRun());
        QImage picture(50, c.height, QImage::Format_BGR888);
        for (int i = 0; i < 50 * c.height; ++i) {
            const int top = c.point.y() + (i % 50 < c.point.x() ? c.blockHeight : 0);
            picture.setPixel(i % 50, i / 50, i / 50 >= top ? qRgb(30, 30, 30) : qRgb(20, 20, 20));
        }
        EXPECT_EQ(m_engine.BoundaryDamageScore(CImageFunc::ViewOf(picture), 10),
                  (c.topColumns + c.lowerColumns) * 60 + c.leftRows * 30)
            << "case " << &c - cases;
    }
}

TEST_F(RepairMeasuresTest, TheSumOfTwoRowsWrapsAtEightBits)
{
    QImage picture(1, 4, QImage::Format_BGR888);
    picture.fill(Qt::black);
    picture.setPixel(0, 0, qRgb(200, 0, 0));
    picture.setPixel(0, 1, qRgb(200, 0, 0));
    EXPECT_EQ(CRepairEngine::EdgeMeasure(CImageFunc::ViewOf(picture), {0, 1}, {0, 2}), 144);
}

TEST_F(RepairMeasuresTest, TheRegionScoreCountsOnlyTheBoundaryPointsThatCanBeMeasured)
{
    ASSERT_TRUE(m_engine.PrepareRun());
    const QImage decoded = Decoded(m_jpeg.damaged);
    const auto measureAt = [picture = CImageFunc::ViewOf(decoded)](QPoint point) {
        return CRepairEngine::EdgeMeasure(picture, CRepairEngine::SetPointWindows(point, picture.width),
                                          point);
    };
    // Not set, too near the top, and outside on either side.
    m_engine.m_boundaryPoints = {QPoint(0, 0), QPoint(40, 1), QPoint(-8, 40),
                                 QPoint(DamagedJpeg::kSize.width(), 40)};
    EXPECT_EQ(m_engine.RegionScore(), measureAt(m_jpeg.point));

    m_engine.m_boundaryPoints[0] = QPoint(200, 64);
    EXPECT_EQ(m_engine.RegionScore(), measureAt(m_jpeg.point) + measureAt({200, 64}));
}

TEST_F(RepairMeasuresTest, OffsetsCountPixelsAndNotPadding)
{
    const QSize size(7, 20);
    const QPoint pixel = CRepairEngine::PixelOfByte(3 * 24 + 2 * 3 + 1, size);
    EXPECT_EQ(pixel, QPoint(2, 3));
    EXPECT_EQ(CRepairEngine::RasterOffset({0, 8}, pixel, size), 33);
}

TEST_F(RepairMeasuresTest, TrimmedMean)
{
    const std::pair<std::vector<int>, std::optional<int>> cases[] = {
        {{}, std::nullopt},  {{-3, -4}, -3},           {{90, 7, -90}, 7},
        {{1, 2, 3, 100}, 2}, {{9, 0, 99, 3, 5, 1}, 4}, {std::vector(256, 1 << 28), 1 << 28},
    };
    for (const auto& [values, mean] : cases)
        EXPECT_EQ(CRepairEngine::TrimmedMeanOffset(values), mean);
}

TEST_F(RepairMeasuresTest, TheNextPositionIsTheNearestUntriedOneBeyondTheHeaders)
{
    Load(Bytes(1004), {});
    for (const int expected : {1002, 1003, 1001, 1000, CRepairEngine::kNoPosition}) {
        EXPECT_EQ(m_engine.NextUntriedPosition(1001, 1), expected);
        m_engine.MarkTriedPosition(expected);
    }
}

TEST_F(RepairMeasuresTest, TheEstimateIsTheNearerRootOrTheNearestSample)
{
    const std::vector positions = {10'000, 20'000, 30'000, 40'000};
    const auto estimate = [&positions](const std::vector<int>& means) {
        return CRepairEngine::EstimateDamagePosition(positions, means, 100'000);
    };
    // (x - 25)(x - 90), in thousands
    EXPECT_NEAR(estimate({1200, 350, -300, -750}), 25'000, 1);
    EXPECT_EQ(estimate({5000, 2000, 1000, 2000}), 30'000);
    EXPECT_EQ(estimate({7, 7, 7, 7}), 10'000);
}
