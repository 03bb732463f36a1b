// ardelin_bench: a developers' tool that measures the program's own code, with a throw-away profile and work
// folder.

#include "bench/Verbs.h"
#include "platform/Folders.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>

#ifdef ARDELIN_WINDOWS
#include "dialogs/Look.h"

#include <QApplication>
#endif

namespace {

// One verb of the command line. The parameters text is shown in the usage and also counted by its
// blanks, so it needs at least one name and exactly one blank between names.
struct Verb {
    std::string_view name;
    std::string_view parameters;
    void (*run)(Arguments);
    std::string_view purpose;
    bool needsWindows = false;
};

constexpr Verb kVerbs[] = {
    {"decode", "FILE", Decode, "median milliseconds of a whole decode"},
    {"thumbnail", "FILE", Thumbnail, "byte offset and length of the EXIF thumbnail, or \"none\""},
    {"repair", "FILE X Y BLOCK_KIND START", Repair, "the reports of a data-error repair"},
    {"speedup", "FILE X Y BLOCK_KIND POSITION", SpeedUp,
     "the other runs around a byte position, with whole decodes forced and without"},
    {"stop", "FILE X Y BLOCK_KIND POSITION", Stop,
     "milliseconds from a stop to the end of each run, both ways of decoding"},
#ifdef ARDELIN_WINDOWS
    {"window", "FILE X Y BLOCK_KIND START", Window,
     "seconds of a data-error repair in the program's window, beside those of the engine alone", true},
#endif
    {"locate", "FILE", Locate, "the damage locator's verdict, point and ratio"},
    {"scan", "FOLDER", Scan, "the broken-JPEG search: the status word of every file"},
    {"join", "HEAD FOLDER OUT", Join, "the continuation search: writes the best candidate, prints its order"},
};

// Returns the exit code of a wrong call, 2, as distinct from the 1 of a verb that fails.
int PrintUsage()
{
    std::cerr << "usage:\n";
    for (const Verb& verb : kVerbs)
        std::cerr << "  ardelin_bench " << verb.name << ' ' << verb.parameters << "\n      " << verb.purpose
                  << '\n';
    return 2;
}

/// Moves the program's folders into `root`, and takes the data files along.
void MoveInto(const Path& root)
{
    // Taken before the folders move, since ProgramFolder() answers with the new place afterwards.
    const Path dictionary = platform::ProgramFolder() / "exif_inf.pdt";
    platform::RedirectFolders(root);
    // A dictionary that cannot be copied does not stop the bench.
    std::error_code ignored;
    std::filesystem::copy(dictionary, platform::ProgramFolder(), ignored);
}

// Qt keeps a reference to argc for the life of the application, so argc comes in by reference; a
// copy would be gone on return.
std::unique_ptr<QCoreApplication> MakeApplication([[maybe_unused]] const Verb& verb, int& argc, char** argv)
{
#ifdef ARDELIN_WINDOWS
    if (verb.needsWindows) {
        // Qt reads this while the QApplication is built, so it must be set first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform complains of every window that is raised or has a least size.
        static const QtMessageHandler print = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                // The previous handler is held in a static because only a lambda without captures
                // converts to the plain function pointer that Qt takes.
                if (!text.startsWith("This plugin does not support"))
                    print(type, context, text);
            });
        auto application = std::make_unique<QApplication>(argc, argv);
        ApplyLook(*application);
        return application;
    }
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    // Copied before Qt sees argv, from which it may remove options that it knows.
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto* verb = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&words](const Verb& candidate) {
        // "FILE X Y BLOCK_KIND START" has four blanks and so five parameters; with the verb that
        // makes six words.
        const auto parameterCount =
            std::count(candidate.parameters.begin(), candidate.parameters.end(), ' ') + 1;
        return std::ssize(words) == 1 + parameterCount && words[0] == candidate.name;
    });
    if (verb == std::end(kVerbs))
        return PrintUsage();

    const std::unique_ptr<QCoreApplication> application = MakeApplication(*verb, argc, argv);
    const QTemporaryDir root;
    try {
        if (!root.isValid())
            throw std::runtime_error(root.errorString().toStdString());
        // Verbs may write settings and candidate files, so the folders move before one runs.
        MoveInto(platform::PathFromText(root.path()));
        // Drops the verb, so arguments[0] is the first parameter.
        verb->run(Arguments(words).subspan(1));
    } catch (const std::exception& error) {
        std::cerr << "ardelin_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
