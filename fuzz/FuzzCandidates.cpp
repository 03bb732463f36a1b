// Input: a position (2 bytes), a count (1), eight new bytes, then a JPEG. The candidate decoder must agree
// with a whole decode of the JPEG with that change.

#include "engine/CandidateDecoder.h"
#include "fuzz/Support.h"

#include <algorithm>

void Fuzz(ByteSpan input)
{
    constexpr std::size_t kMostBytes = 8;
    const std::size_t position = TakeNumber(input, 2);
    const std::size_t count = TakeNumber(input, 1) % kMostBytes + 1;
    if (input.size() <= kMostBytes)
        return;
    const ByteSpan untouched = input.subspan(kMostBytes);
    const std::size_t begin = position % untouched.size();
    const ByteRange changed = {begin, std::min(begin + count, untouched.size())};
    Bytes candidate(untouched.begin(), untouched.end());
    std::copy_n(input.begin(), changed.end - begin, &candidate[begin]);
    if (IsLarge(untouched) || IsLarge(candidate))
        return;

    static const CImageFunc imageFunc;
    CCandidateDecoder least(imageFunc, Codec::BuiltIn, untouched, CCandidateDecoder::Effort::Least);
    CCandidateDecoder whole(imageFunc, Codec::BuiltIn, untouched, CCandidateDecoder::Effort::AlwaysWhole);
    Require(least.Decodes(candidate, changed) == whole.Decodes(candidate, changed));
    if (!least.LoadReference() || !whole.LoadReference())
        return;
    const bool loaded = whole.Load(candidate, changed);
    Require(least.Load(candidate, changed) == loaded);
    if (!loaded)
        return;

    Require(least.FirstDifferentByte() == whole.FirstDifferentByte());
    for (int y = 0; y < whole.Reference().height; ++y)
        Require(std::ranges::equal(least.Rows(y, y + 1).Row(y), whole.Rows(y, y + 1).Row(y)));
}
