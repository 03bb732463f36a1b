#include "app/ArdelinApp.h"
#include "dialogs/Look.h"
#include "dialogs/WindowPrompter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyLook(application);
    CWindowPrompter prompter;
    const platform::CPrompterScope installed(prompter);

    // From argv and not from Qt's arguments, which would mangle a name that is not valid UTF-8.
    const std::optional<Path> file = argc > 1 ? std::optional<Path>(argv[1]) : std::nullopt;
    CArdelinApp app;
    return app.InitInstance(file) ? app.Run() : EXIT_FAILURE;
}
