#pragma once

#include "toolkit/ImageFunc.h"

/// What a dialog may know of the document, and ask of it.
class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    /// Makes the file the document's data. A refusal has been told to the user when this returns false.
    virtual bool OnOpenDocument(const Path& path) = 0;
    /// True while a repair run is in progress.
    virtual bool IsBusy() const = 0;
    /// Empty until a file is opened.
    virtual Path OpenedPath() const = 0;
    /// The opened bytes, valid until the next open or append.
    virtual ByteSpan Data() const = 0;

    /// The image object and the decoder choice for pictures that are shown.
    virtual const CImageFunc& ImageFunc() const = 0;
    virtual Codec DisplayCodec() const = 0;
};
