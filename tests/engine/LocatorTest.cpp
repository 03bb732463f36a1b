#include "engine/FileSearch.h"
#include "support/Pictures.h"
#include "support/SearchSamples.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Pairs of a boundary row and the number of neighbouring columns that have it as their strongest.
std::vector<int> Columns(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> strongest;
    for (const auto& [row, count] : runs)
        strongest.insert(strongest.end(), count, row);
    return strongest;
}

/// Fills up to 1000 columns with rows that no two of them share.
std::vector<int> Scattered(std::vector<int> strongest)
{
    while (strongest.size() < 1000)
        strongest.push_back(static_cast<int>(strongest.size()));
    return strongest;
}

TEST(LocatorTest, FindsTheFirstWrongBlockInAPictureWithPaddedRows)
{
    QPoint point;
    int ratio = 0;
    EXPECT_TRUE(CFileSearch::LocateDamage(CImageFunc::ViewOf(Decoded(DiscolouredJpeg())), point, ratio));
    EXPECT_EQ(point, QPoint(152, 128));
    EXPECT_EQ(ratio, 1000);

    EXPECT_FALSE(CFileSearch::LocateDamage(CImageFunc::ViewOf(Decoded(SoundJpeg())), point, ratio));
    EXPECT_EQ(point, QPoint(100, 100));
    EXPECT_LT(ratio, 300);
}

TEST(LocatorTest, JudgesByTheCommonestRows)
{
    const struct {
        const char* name;
        std::vector<int> strongest;
        int ratio;
        std::optional<QPoint> damage;
    } cases[] = {
        {"one row only", Columns({{5, 200}}), 1000, {}},
        {"many columns without an edge", Columns({{0, 90}, {5, 100}, {7, 10}}), 1000, {}},
        {"from the first column on", Columns({{5, 100}, {7, 100}}), 1000, QPoint(0, 40)},
        {"four columns are no beginning", Columns({{4, 20}, {3, 4}, {4, 17}, {3, 5}}), 1000, QPoint(40, 24)},
        {"the later of equal rows ranks first", Columns({{2, 16}, {3, 16}, {4, 16}}), 1000, QPoint(8, 24)},
        {"just too few agree", Scattered(Columns({{5, 200}, {6, 97}})), 299, {}},
        {"just enough agree", Scattered(Columns({{5, 200}, {6, 98}})), 300, QPoint(0, 40)},
    };
    for (const auto& c : cases) {
        QPoint point;
        int ratio = -1;
        const bool damaged = CFileSearch::FindDamageRow(c.strongest, point, ratio);
        EXPECT_EQ(damaged ? std::optional(point) : std::nullopt, c.damage) << c.name;
        EXPECT_EQ(ratio, c.ratio) << c.name;
    }
}

TEST(LocatorTest, MovesThePointOnlyLeftwardsToTheLastSmoothBlock)
{
    QImage picture(160, 16, QImage::Format_BGR888);
    picture.fill(Qt::black);
    for (int x = 64; x < picture.width(); ++x)
        picture.setPixelColor(x, 8, Qt::white);
    EXPECT_EQ(CFileSearch::RefineDamageColumn(CImageFunc::ViewOf(picture), {120, 8}), QPoint(56, 8));
    EXPECT_EQ(CFileSearch::RefineDamageColumn(CImageFunc::ViewOf(picture), {16, 8}), QPoint(16, 8));
}

TEST(LocatorTest, StaysInsideAPictureOfAnySize)
{
    std::minstd_rand noise(1);
    for (const int width : {0, 1, 7, 8, 40, 47, 48, 90}) {
        for (const int height : {0, 1, 9, 10, 17, 18, 40}) {
            Bytes pixels(static_cast<std::size_t>(width) * height * PixelView::kChannels);
            std::generate(pixels.begin(), pixels.end(), std::ref(noise));
            QPoint point;
            int ratio = 0;
            if (CFileSearch::LocateDamage({pixels.data(), width, height, width * PixelView::kChannels}, point,
                                          ratio)) {
                EXPECT_TRUE(QRect(0, 0, width, height).contains(point)) << width << 'x' << height;
            }
        }
    }
}

} // namespace
