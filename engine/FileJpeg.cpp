/*
 * Maps each verdict to its fixed display word; a value outside the enumeration falls through to an
 * empty string.
 */
#include "engine/FileJpeg.h"

QString CFileJpeg::StatusWord() const
{
    switch (verdict) {
    case Verdict::Sound:
        return "○";
    case Verdict::Unopenable:
        return "×";
    case Verdict::Damaged:
        return "破損";
    case Verdict::Disguised:
        return "偽装";
    case Verdict::Unchecked:
        return "未検査";
    case Verdict::Huge:
        return "巨大ﾃﾞｰﾀ";
    }
    return {};
}
