/*
 * Checks hex conversion in both directions with input at the edges: empty and odd-length text,
 * characters that are no digits, and byte values that need a leading zero.
 */
#include "toolkit/HexCodec.h"

#include "support/Sandbox.h"
#include "toolkit/extras/HexFormats.h"

#include <numeric>

TEST(HexCodecTest, ANumberIsItsLastEightCharactersWithZeroForOthersThanDigits)
{
    const std::pair<QString, std::uint32_t> cases[] = {
        {"", 0},          {"FFD8", 0xFFD8},  {"ffd8", 0xFFD8}, {"123456789", 0x23456789},
        {"FFxD", 0xFF0D}, {"1G Ａ", 0x1000},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(HexStrToUInt(text), value) << text.toStdString();
}

TEST(HexCodecTest, EveryByteSurvivesTheWayThereAndBack)
{
    // Counting up from 0 wraps after 255, so 300 bytes hold every value, with 0 to 43 twice.
    Bytes bytes(300);
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_EQ(BytesToHexString(bytes), QByteArrayView(bytes).toByteArray().toHex().toUpper());
    EXPECT_EQ(HexTextToBytes(BytesToHexString(bytes)), bytes);
    // The third digit has no partner and is dropped.
    EXPECT_EQ(HexTextToBytes(u"ffD"), FromHex("FF"));
    EXPECT_EQ(BytesToHexString({}), "");
}

TEST(HexCodecTest, OtherFormats)
{
    const Bytes bytes = FromHex("1F 20 7E 7F AB");
    // One place more than the ten digits need: the dash has to survive, so nothing may be written
    // behind them.
    QString lower(11, '-');
    BytesToHexLower(lower.data(), bytes);
    EXPECT_EQ(lower, "1f207e7fab-");
    EXPECT_EQ(BytesToHexLowerString(bytes), "1f207e7fab");
    EXPECT_EQ(BytesToHexUpperSpaced(bytes), "1F 20 7E 7F AB ");
    EXPECT_EQ(BytesToHexLowerSpaced(bytes), "1f 20 7e 7f ab ");
    EXPECT_EQ(BytesToPrintable(bytes), ". ~..");
    EXPECT_EQ(HexStrToDecimalText(u"FFFFFFFE"), "-2");
}
