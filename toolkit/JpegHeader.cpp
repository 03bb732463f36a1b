#include "toolkit/JpegHeader.h"

#include <algorithm>

CJpegHeaders::CIterator::CIterator(ByteSpan rest) : m_rest(rest)
{
    if (rest.empty())
        return;
    const ByteSpan following = rest.subspan(m_header.Marker().size());
    m_header = {rest[1],
                {following.begin(), std::find(following.begin(), following.end(), markers::kPrefix)}};
}

CJpegHeaders::CIterator& CJpegHeaders::CIterator::operator++()
{
    return *this = CIterator(m_rest.subspan(m_header.Marker().size() + m_header.data.size()));
}
