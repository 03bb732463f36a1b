#include "engine/SearchPattern.h"

#include <algorithm>

int CSearchPattern::CountIn(ByteSpan data) const
{
    if (bytes.empty())
        return 0;
    const auto findFrom = [&](auto first) {
        return std::search(first, data.end(), bytes.begin(), bytes.end());
    };
    int count = 0;
    for (auto found = findFrom(data.begin()); found != data.end(); found = findFrom(found + 1))
        ++count;
    return count;
}
