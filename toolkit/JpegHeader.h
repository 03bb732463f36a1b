#pragma once

#include "platform/Markers.h"
#include "platform/Types.h"

#include <array>
#include <iterator>

/// A marker with the bytes up to the next FF, a segment's length field among them. The bytes are borrowed.
struct CJpegHeader {
    std::uint8_t code = markers::kStuffedByte;
    ByteSpan data = {};

    std::array<std::uint8_t, 2> Marker() const { return {markers::kPrefix, code}; }
};

/// A list of headers, which CJpegHeaderList fills. It is held in its serialised form, marker, data, marker,
/// data, so even a file of nothing but FF bytes takes no more memory than its own size.
class CJpegHeaders {
public:
    /// Valid, like the header that it gives, until the list changes.
    class CIterator {
    public:
        explicit CIterator(ByteSpan rest);

        const CJpegHeader& operator*() const { return m_header; }
        CIterator& operator++();
        bool operator==(std::default_sentinel_t) const { return m_rest.empty(); }

    private:
        ByteSpan m_rest;
        CJpegHeader m_header;
    };

    CIterator begin() const { return CIterator(m_serialised); }
    static std::default_sentinel_t end() { return {}; }

    ByteSpan Serialised() const { return m_serialised; }

private:
    friend class CJpegHeaderList;

    Bytes m_serialised;
};
