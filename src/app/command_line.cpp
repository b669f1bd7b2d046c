/*
 * Turns the argument list into either a finished answer or the chosen way of subtraction. The
 * answer can be the help text, the version line, or a German mistake message with exit code 2 and
 * a pointer to --help. readCommandLine registers its own options and Qt's, then checks in a fixed
 * order: parse failure, help, version, stray arguments, and finally the value of --verfahren. The
 * helpers below build the mistake answers and recover how an unknown option was typed.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

namespace app {

namespace {

// Exit code of every mistake in the arguments; help and version end with 0.
constexpr int kUsageError = 2;

const char* const kHelp =
    "Aufruf: minuskolonne [Optionen]\n"
    "Minuskolonne: schriftliches Subtrahieren üben.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe an\n"
    "  -v, --version  zeigt die Versionsnummer an\n"
    "  --verfahren=abziehen\n"
    "                 übt Abziehen mit Entbündeln: Wo oben zu wenig steht, wird\n"
    "                 ein Zehner oder Hunderter entbündelt und darüber notiert\n"
    "  --verfahren=ergaenzen\n"
    "                 übt Ergänzen mit Erweitern, mit dem Übertrag unter der\n"
    "                 nächsten Stelle (so auch ohne diese Angabe)\n"
    "\n"
    "Die üblichen Optionen von Qt-Programmen (-platform, -style, ...) gelten auch.\n"
    "\n"
    "Tasten (alles geht auch ohne Maus):\n"
    "  Übungsfenster, solange kein Feld gewählt ist:\n"
    "    Tab, Umschalt+Tab  nächstes, voriges freies Feld wählen (von rechts\n"
    "                       nach links, wie gerechnet wird)\n"
    "    Pfeiltasten        das nächste freie Feld in dieser Richtung wählen\n"
    "    Eingabe            die Belohnung nehmen\n"
    "    Alt+E Ende, Alt+H Hilfe, Alt+1 \"-\", Alt+2 \"- -\", Alt+L Lücke,\n"
    "    Alt+B Blatt, Alt+I Info\n"
    "    beim Blatt: Alt+B Abbruch, Alt+A Aufgaben drucken,\n"
    "    Alt+L Lösungen drucken, Alt+K Kopieren\n"
    "  Ist ein Feld gewählt, zählt nur die richtige Ziffer (obere Zifferntasten);\n"
    "  jede andere Taste ist ein Fehler.\n"
    "  Programm-Info: Eingabe, Esc schließen; Leertaste schaltet den Druckmodus.\n"
    "  Zahlfange: Pfeiltasten steuern das Kreuz, Esc beendet; Tab geht von ENDE\n"
    "    zu den Pfeilen und zum Tempo-Regler; Eingabe, Leertaste drücken ENDE.\n"
    "  Memory: Pfeiltasten bewegen den Rahmen, Eingabe oder Leertaste dreht die\n"
    "    Karte um, Esc beendet.\n";

// The options QApplication takes for itself; accepted here so that they reach it.
void acceptQtOptions(QCommandLineParser& parser) {
    // Qt options that take a value; registering them keeps the parser from calling them unknown,
    // and the value name makes the parser take the following argument as their value.
    const char* const withValue[] = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "display",
                                     "geometry",
                                     "style",
                                     "stylesheet",
                                     "session",
                                     "name",
                                     "title",
                                     "visual",
                                     "qmljsdebugger",
                                     "dialogs",
                                     "fontengine"};
    // Qt options without a value, registered with no value name so the next argument is not
    // swallowed.
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The option as the user wrote it, with its dashes.
QString asTyped(const QStringList& arguments, const QString& name) {
    // Strips all leading dashes from the part before '=' and compares it with the name the parser
    // reported; for example "---foo=3" matches "foo" and is returned as "---foo".
    for (const QString& argument : arguments) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        // The dash test keeps a plain argument spelled like the option name from matching.
        if (argument.startsWith(QLatin1Char('-')) && bare == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    // When no argument matches, two dashes are assumed.
    return "--" + name;
}

// Mistakes go to standard error and always point to --help.
CommandLineAnswer mistake(const QString& what) {
    return {kUsageError, "minuskolonne: " + what.toStdString() + "\nHilfe: minuskolonne --help\n",
            true};
}

}  // namespace

// The parser works on the whole list, and the first entry is taken as the program name, not as an
// argument.
CommandLine readCommandLine(const QStringList& arguments, const std::string& version) {
    QCommandLineParser parser;
    // Qt's options have one dash and long names (-platform), so no option is a
    // bundle of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption showVersion(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(showVersion);
    const QCommandLineOption verfahren(QStringLiteral("verfahren"), QString(),
                                       QStringLiteral("verfahren"));
    parser.addOption(verfahren);
    acceptQtOptions(parser);

    // parse rather than process, so the parser neither prints nor exits; every failure becomes an
    // answer.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Only the first unknown option is named.
            return {mistake(QString::fromUtf8("unbekannte Option „%1“")
                                .arg(asTyped(arguments, unknown.first())))};
        }
        // A value missing after an option that needs one.
        return {mistake(QString::fromUtf8("fehlerhafte Angabe: %1").arg(parser.errorText()))};
    }
    // Help wins over version, and both win over stray arguments and a bad --verfahren value,
    // because those are checked later.
    if (parser.isSet(help))
        return {CommandLineAnswer{0, kHelp, false}};
    if (parser.isSet(showVersion))
        return {CommandLineAnswer{0, "minuskolonne " + version + "\n", false}};
    // The program takes no positional arguments; only the first stray one is named.
    if (!parser.positionalArguments().isEmpty()) {
        return {mistake(QString::fromUtf8("unerwartetes Argument „%1“")
                            .arg(parser.positionalArguments().first()))};
    }
    CommandLine chosen;
    if (parser.isSet(verfahren)) {
        // If --verfahren is given more than once, the last value counts.
        const QString value = parser.values(verfahren).constLast();
        const auto named = trainer::verfahrenAus(value.toStdString());
        // An empty result means the name is unknown; the message lists the names that are allowed.
        if (!named) {
            return {mistake(QString::fromUtf8("unbekanntes Verfahren „%1“; möglich sind %2")
                                .arg(value, QString::fromStdString(trainer::erlaubteVerfahren())))};
        }
        chosen.verfahren = *named;
    }
    // Without --verfahren the default of CommandLine stays, and its answer stays empty, so the
    // trainer starts.
    return chosen;
}

}  // namespace app
