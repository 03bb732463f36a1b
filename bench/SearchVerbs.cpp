/*
 * Runs the engine's file search from the command line, without a window. Locate decodes one
 * picture and prints where it is damaged. Scan and Join set up a CFileSearch and call its thread
 * function directly with a listener that sends records to standard output and messages to standard
 * error, so that results stay apart from the messages.
 */
#include "bench/Verbs.h"
#include "engine/FileSearch.h"
#include "toolkit/Kesodraw.h"

#include <iostream>

namespace {

class CPrintingListener : public ISearchListener {
public:
    void OnSearchAdd(const CFileJpeg& record) override
    {
        std::cout << record.StatusWord().toStdString() << '\t' << record.path.native() << '\n';
    }
    void OnSearchMessage(const QString& text) override { std::cerr << text.toStdString() << '\n'; }
};

Path InputFolder(const Path& path)
{
    // A missing path gives false here too, so it gets the same error before the search begins.
    if (!std::filesystem::is_directory(path))
        throw std::runtime_error(path.string() + " is no folder");
    return path;
}

} // namespace

void Locate(Arguments arguments)
{
    CImageData picture;
    // A picture that does not decode is a result to print, not an error, so the verb returns
    // normally.
    if (!CImageFunc::DecodeIjlImageData(ReadInput(arguments[0]), picture)) {
        std::cout << "undecodable\n";
        return;
    }
    CImageFunc::MakeTrueColour(picture);
    QPoint point;
    int ratio = 0;
    const bool damaged = CFileSearch::LocateDamage(picture.View(), point, ratio);
    std::cout << (damaged ? "damaged " : "sound ") << point.x() << ' ' << point.y() << ' ' << ratio << '\n';
}

void Scan(Arguments arguments)
{
    CFileSearch search;
    search.m_folder = InputFolder(arguments[0]);
    CPrintingListener listener;
    search.BrokenJpegThread(listener);
}

void Join(Arguments arguments)
{
    CFileSearch search;
    if (!search.SetHead(ReadInput(arguments[0]), arguments[0]))
        throw std::runtime_error(arguments[0] + " is too large");
    search.m_folder = InputFolder(arguments[1]);
    search.m_joinOptions.skipWithoutMarkers = true;
    CPrintingListener listener;
    search.ContinuationThread(listener);

    // Finding no candidate is also a result and leaves the output file unwritten; the name is
    // printed only once the write has succeeded.
    const std::optional<JoinCandidate> best = search.TakeBest();
    if (!best) {
        std::cout << "none\n";
        return;
    }
    if (const Outcome saved = CKesodraw::WriteBufferToFile(best->bytes, arguments[2]); !saved)
        throw std::runtime_error(arguments[2] + ": " + saved.reason.toStdString());
    std::cout << best->orderName.toStdString() << '\n';
}
