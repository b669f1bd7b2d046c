// Minuskolonne: builds the services, opens the trainer window and runs the loop.

#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdint>
#include <cstdio>

#include "app/command_line.h"
#include "app/quiet_environment.h"
#include "app/starting_state.h"
#include "runtime/clock_random.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_clipboard.h"
#include "runtime/qt/qt_dialogs.h"
#include "runtime/qt/qt_printer.h"
#include "runtime/qt/quit_on_signals.h"
#include "runtime/system_clock.h"
#include "trainer/trainer_window.h"

// The benchmark's copy of the program reports its first frame.
#ifdef MINUS_FIRST_FRAME_PROBE
#include "first_frame_probe.h"
#endif

int main(int argc, char* argv[]) {
    // Answered before the application object exists, which needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const app::CommandLine commandLine = app::readCommandLine(arguments, MINUSKOLONNE_VERSION);
    if (const auto& answer = commandLine.answer) {
        std::fprintf(answer->isError ? stderr : stdout, "%s", answer->text.c_str());
        return answer->exitCode;
    }

    // The trainer has its own fixed look. Following the desktop's settings would
    // load the GTK platform theme on GNOME and XFCE desktops, which more than
    // doubles the start-up time and triples the memory the program needs.
    QGuiApplication::setDesktopSettingsAware(false);
    // Before anything that might start a session bus or write a file.
    app::quietEnvironment();
    QApplication application(argc, argv);
    // The desktop entry, the metainfo and the icons carry this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.minuskolonne.Minuskolonne"));
    // The trainer window is hidden while a game is shown; only its quit question
    // ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (the file dialog for saving a sheet) speak German too.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    // SIGTERM and SIGINT end the loop, so the windows close as on "Ende".
    rtqt::QuitOnSignals quitOnSignals;

    rt::SystemClock clock;
    rt::ClockMixedRandom random(clock,
                                app::startingState(static_cast<std::uint64_t>(getpid()) << 40));
    rtqt::FormRenderer renderer;
    rt::FormHost& windows = renderer.host();
    rtqt::QtDialogs dialogs(renderer);
    rtqt::QtPrinter printer;
    rtqt::QtClipboard clipboard;
    rt::Services services{dialogs, printer, clipboard, random, clock, windows};

    trainer::Form2 trainerWindow(services, commandLine.verfahren);
    // The first show activates the window, which builds the first exercise.
    windows.show(trainerWindow);
#ifdef MINUS_FIRST_FRAME_PROBE
    app::FirstFrameProbe::attachIfWanted(*renderer.windowOf(trainerWindow));
#endif
    return application.exec();
}
