/*
 * Checks the shipped translations from two sides: the .ts files embedded under :/ts, and real main
 * windows made in a given language. readTs() turns a file into Message values that complete(),
 * current() and englishPlurals() examine, while windowIn() installs a language before it makes the
 * window whose widgets the other tests walk. Installed translations and the default locale belong
 * to the whole process, so a language must be in place before its window is made, and cleanup()
 * puts US English back after each test. Checks over many texts gather their findings in a list and
 * fail once at the end, so a single run names them together.
 */
#include "buildstatus.h"
#include "mainwindow.h"
#include "translations.h"
#include "windowsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

// A plain message has one entry in translations, a counted one (numerus) has one for each plural
// form. An empty type means the translation is finished.
struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // of the translation: "unfinished", "vanished", "obsolete" or nothing
    QStringList translations;

    // Identifies a message across files by the three things Qt looks a text up by. "Create &Video"
    // in BuildPanel without a comment becomes "BuildPanel|Create &Video|".
    QString key() const { return context + u'|' + source + u'|' + comment; }
};

// The messages of a .ts file, as lupdate writes them.
QList<Message> readTs(const QString &path, QString *error)
{
    // The error is written on failure and otherwise left alone, so callers pass in an empty string
    // and test it afterwards.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // A parse error also makes atEnd() true, so broken XML ends the loop instead of hanging it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // These two are containers: going on without skipping them lets the loop reach the names
        // and messages inside.
        if (xml.name() == u"context" || xml.name() == u"TS")
            continue;
        if (xml.name() == u"name") {
            // Stays in force for the messages that follow, until the next context brings its own
            // name.
            context = xml.readElementText();
            continue;
        }
        if (xml.name() != u"message") {
            // Passes over the element with all its children, so nothing nested in it is taken for
            // a context name or a message.
            xml.skipCurrentElement();
            continue;
        }
        Message message;
        message.context = context;
        message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        // Returns false at the end tag of the message. That works because every branch below
        // consumes its element up to its own end tag; a branch that did not would end the loop
        // early or lose elements.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"comment") {
                message.comment = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // The attributes belong to the current start tag, so they are read before the
                // reader moves on to the text or the plural forms.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (message.numerus) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == u"numerusform")
                            message.translations.append(xml.readElementText());
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    // An empty translation is still added, as an empty string, which is how
                    // complete() comes to report it.
                    message.translations.append(xml.readElementText());
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        messages.append(message);
    }
    // Messages read before the error are still returned, so a caller has to look at the error and
    // not just at the list.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The placeholders of a text, sorted: %1 and %L1 alike, %n and %Ln alike.
QStringList placeholders(const QString &text)
{
    // The captured part leaves out the percent sign and the L: "%L1 of %2" gives "1" and "2".
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(1));
    // Sorting lets a translation put its placeholders in another order. Repeats are kept, so "%1
    // %1" does not equal "%1".
    found.sort();
    return found;
}

bool hasMnemonic(const QString &text)
{
    // An ampersand counts when no other stands before it and neither another nor a space follows.
    // "Create &Video" has a mnemonic; "Save && Close", which shows a plain ampersand, and "A & B"
    // have none.
    static const QRegularExpression mark(QStringLiteral("(^|[^&])&[^&\\s]"));
    return mark.match(text).hasMatch();
}

// How many forms a plural takes, as Qt's lrelease counts them.
int numerusForms(const QString &language)
{
    // Any language not named here counts as having two forms, so one with another number needs its
    // own case.
    return language == u"ja" || language == u"zh_CN" ? 1 : 2;
}

// A text that is the same in English and another language is still translated when every word
// of it is a name, a unit or an abbreviation that stays, or a word that language shares.
bool mayStayEnglish(const QString &text, const QString &language)
{
    static const QSet<QString> names { "MP4", "FPS", "fps", "ffmpeg", "Lumarin", "Qt", "HD", "Full",
        "K", "PATH" };
    // A language without an entry, such as ja, gets an empty set from value(), which leaves it
    // just the names above.
    static const QHash<QString, QSet<QString>> shared {
        { "de", { "Standard" } },
        { "fr", { "Standard", "vertical", "Images" } },
        { "es", { "vertical" } },
        { "it", { "Standard", "File" } },
        { "pt_BR", { "vertical" } },
    };
    // Matches runs of letters, so digits and punctuation separate words: "4K" is judged by its "K"
    // alone.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"));
    // One unknown word is enough to refuse the text. A text without words, such as "24", has
    // nothing to translate and is accepted.
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        if (!names.contains(found) && !shared.value(language).contains(found))
            return false;
    }
    return true;
}

QString withoutMnemonic(QString text)
{
    // The first alternative removes a whole appended letter, as in "(&V)", which is how Japanese
    // and Chinese texts carry theirs. The second removes just the mark: "Create &Video" becomes
    // "Create Video", and "Save && Close" becomes "Save & Close".
    static const QRegularExpression mark(QStringLiteral("\\(&[^&]\\)|&(?=[^&])"));
    return text.remove(mark);
}

// Every text the window shows in its controls, in the order the controls were made, each with
// where it is, so that the window of one language lines up with another's.
QList<std::pair<QString, QString>> windowTexts(QWidget *window)
{
    QList<std::pair<QString, QString>> texts;
    // Empty texts are left out. If a text is empty in one language and not in another, the two
    // lists differ in length, which noEnglishLeft() checks first.
    const auto add = [&texts](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts.append({ where, text });
    };
    add(QStringLiteral("window title"), window->windowTitle());
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A control without an object name goes by its class. Neither depends on the language, so
        // the places can be compared between two windows.
        const QString where = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        // These two are asked of every widget, whatever its kind; the chain below then picks the
        // one text that suits the kind.
        add(where + QStringLiteral(" tool tip"), widget->toolTip());
        add(where + QStringLiteral(" accessible name"), widget->accessibleName());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(where, button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            add(where, label->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(where, group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(where + QStringLiteral(" placeholder"), edit->placeholderText());
        else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Takes the whole list of choices, not just the one now selected.
            for (int i = 0; i < combo->count(); ++i)
                add(where + QStringLiteral(" item"), combo->itemText(i));
        }
    }
    // The menus as the menu bar holds them (a menu's own widget may also hold the menu bar's
    // overflow).
    const std::function<void(const QList<QAction *> &)> addMenus
        = [&](const QList<QAction *> &actions) {
              for (QAction *action : actions) {
                  add(QStringLiteral("menu ") + action->objectName(), action->text());
                  // Submenus are followed to any depth. The lambda is held in a std::function
                  // because it has to call itself by name.
                  if (action->menu())
                      addMenus(action->menu()->actions());
              }
          };
    const QList<QMenuBar *> menuBars = window->findChildren<QMenuBar *>();
    for (QMenuBar *menuBar : menuBars)
        addMenus(menuBar->actions());
    // The context menus and pop-ups of the controls.
    for (QWidget *widget : widgets) {
        // Their actions were collected above; taking them here too would list them twice.
        if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget))
            continue;
        const QList<QAction *> actions = widget->actions();
        for (QAction *action : actions) {
            if (!action->menu())
                add(widget->objectName() + QStringLiteral(" action"), action->text());
        }
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase() once before the others and
// cleanup() after each row of data. A slot ending in _data() fills the table for the slot it is
// named after. The two helpers are not slots, so they do not run as tests.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyLanguageHasItsFile();
    void complete_data();
    void complete();
    void current_data();
    void current();
    void installs_data();
    void installs();
    void noEnglishLeft_data();
    void noEnglishLeft();
    void nothingClips_data();
    void nothingClips();
    void mnemonicsDistinct_data();
    void mnemonicsDistinct();
    void englishPlurals();
    void numbersByLocale_data();
    void numbersByLocale();

private:
    void everyLanguage(bool withEnglish);
    std::unique_ptr<MainWindow> windowIn(const QString &language);

    // Lives as long as the test object, so the folder outlasts the windows, which are local to the
    // tests.
    QTemporaryDir settingsDir;
};

void TestTranslations::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, so no window is made without the temporary
    // settings folder.
    QVERIFY(settingsDir.isValid());
    useTestSettings(settingsDir.path());
}

void TestTranslations::cleanup()
{
    // Also runs after a failed row, so a language left installed cannot decide the next result.
    // The row's windows are already gone, being local to the test function.
    installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestTranslations::everyLanguage(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    // English is passed as an empty string, the same value installTranslations() returns when it
    // picks no translation; windowIn() turns it back into US English.
    if (withEnglish)
        QTest::newRow("en") << QString();
    const QStringList languages = translationLanguages();
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The window made after the language's texts and number formats are installed, as main() makes
// it.
std::unique_ptr<MainWindow> TestTranslations::windowIn(const QString &language)
{
    const QLocale locale
        = language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
    // Affects QLocale objects constructed afterwards, so it has to come before the window.
    QLocale::setDefault(locale);
    // A different answer means the window would show another language than the one under test. The
    // null pointer makes the caller's QVERIFY fail instead.
    if (installTranslations(locale) != language)
        return nullptr;
    return std::make_unique<MainWindow>(nullptr);
}

// The seven .ts files, their compiled translations and the list the program walks agree.
void TestTranslations::everyLanguageHasItsFile()
{
    QStringList files = QDir(QStringLiteral(":/ts")).entryList(QDir::Files);
    QStringList expected;
    const QStringList languages = translationLanguages();
    // A fixed number, so that a language dropped from the list is noticed; adding one means
    // raising it.
    QCOMPARE(languages.size(), 7);
    // The English file comes on top of the listed languages, which makes eight .ts files in all.
    expected.append(QStringLiteral("lumarin_en.ts"));
    for (const QString &language : languages) {
        expected.append(QStringLiteral("lumarin_%1.ts").arg(language));
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/lumarin_%1.qm").arg(language)),
            qPrintable(language));
        // Qt's own texts, such as the buttons of its dialogs, come from this second file.
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/qtbase_%1.qm").arg(language)),
            qPrintable(language));
    }
    // Both lists are sorted by the same rule, so the order in which the folder is listed does not
    // matter.
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

void TestTranslations::complete_data()
{
    everyLanguage(false);
}

// Every entry finished and still in the code, with the placeholders and the Alt letter of its
// English text, and as many plural forms as the language has.
void TestTranslations::complete()
{
    QFETCH(QString, language);
    QString error;
    const QList<Message> messages
        = readTs(QStringLiteral(":/ts/lumarin_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Without this floor, a file that yields no messages would pass, having no problems to report.
    QVERIFY(messages.size() > 100);
    QStringList problems;
    for (const Message &message : messages) {
        const QString name = message.context + QStringLiteral(": \"") + message.source + u'"';
        // An entry that is not finished is reported for that alone; its text is not looked at
        // further.
        if (!message.type.isEmpty()) {
            problems.append(name + QStringLiteral(" is ") + message.type);
            continue;
        }
        if (message.numerus && message.translations.size() != numerusForms(language))
            problems.append(name
                + QStringLiteral(" has %1 plural forms, not %2")
                      .arg(message.translations.size())
                      .arg(numerusForms(language)));
        // Every plural form is held to the placeholders of the source, so a form for one image
        // also needs its %n. The first problem found in a form is the one reported.
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty()) {
                problems.append(name + QStringLiteral(" is empty"));
            } else if (placeholders(translation) != placeholders(message.source)) {
                problems.append(
                    name + QStringLiteral(" has the placeholders of \"") + translation + u'"');
            } else if (hasMnemonic(message.source) != hasMnemonic(translation)) {
                problems.append(
                    name + QStringLiteral(" differs in its Alt letter: \"") + translation + u'"');
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::current_data()
{
    everyLanguage(false);
}

// Every text of the code is in each file: lupdate reads the sources again, and a text it finds
// that a file lacks is one that scripts/update-translations has yet to bring in.
void TestTranslations::current()
{
#ifndef LUMARIN_LUPDATE
    // The path of lupdate is a macro set when the program is built. Without it each row is
    // reported as skipped, not as passed.
    QSKIP("This build has no lupdate to read the sources with");
#else
    QFETCH(QString, language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // lupdate keeps what a .ts file already holds, so it writes to a new file, which then has the
    // texts of the sources and no others.
    const QString fresh = folder.filePath(QStringLiteral("code.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(LUMARIN_LUPDATE),
        { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
            QStringLiteral(LUMARIN_SOURCES), QStringLiteral("-ts"), fresh });
    // Also false when lupdate could not be started, so a wrong path fails here.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QString error;
    const QList<Message> code = readTs(fresh, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(code.size() > 100);
    QSet<QString> shipped;
    const QList<Message> messages
        = readTs(QStringLiteral(":/ts/lumarin_%1.ts").arg(language), &error);
    for (const Message &message : messages)
        shipped.insert(message.key());
    QStringList missing;
    // Looks in one direction: texts of the code that the file lacks. Entries the file has marked
    // as vanished are caught by complete(), which accepts no type.
    for (const Message &message : code) {
        if (!shipped.contains(message.key()))
            missing.append(message.context + QStringLiteral(": \"") + message.source + u'"');
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("Not yet in lumarin_%1.ts (run scripts/update-translations):\n")
                       .arg(language)
            + missing.join(u'\n')));
#endif
}

void TestTranslations::installs_data()
{
    // The rows cover a language with its usual country, one with another country (de_AT gives de),
    // a near relative (pt_PT gives pt_BR), and locales that get no translation and so expect an
    // empty string.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("de_DE") << "de_DE"
                           << "de";
    QTest::newRow("de_AT") << "de_AT"
                           << "de";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "fr";
    QTest::newRow("es_MX") << "es_MX"
                           << "es";
    QTest::newRow("it_IT") << "it_IT"
                           << "it";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_BR";
    QTest::newRow("pt_PT, the nearest") << "pt_PT"
                                        << "pt_BR";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "ja";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN";
    QTest::newRow("en_US, the program's own") << "en_US" << QString();
    QTest::newRow("en_GB") << "en_GB" << QString();
    QTest::newRow("nl_NL, not shipped") << "nl_NL" << QString();
}

// Lumarin's texts and Qt's own (the buttons of its dialogs) in the locale's language, and none
// left from the language before.
void TestTranslations::installs()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // Starts from Japanese so that leftovers show: in the en_US row, a translator still installed
    // would give a Japanese text where the English source is expected.
    QCOMPARE(installTranslations(QLocale(QStringLiteral("ja_JP"))), QStringLiteral("ja"));
    QCOMPARE(installTranslations(QLocale(locale)), language);
    // Context and text must match the code's letter for letter. For an unknown pair translate()
    // returns the text it was given, which the rows with a translation would then reject.
    const QString create = QCoreApplication::translate("BuildPanel", "Create &Video");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (language.isEmpty()) {
        QCOMPARE(create, QStringLiteral("Create &Video"));
        QCOMPARE(cancel, QStringLiteral("Cancel"));
        return;
    }
    QVERIFY2(create != QStringLiteral("Create &Video"), qPrintable(create));
    QVERIFY2(cancel != QStringLiteral("Cancel"), qPrintable(cancel));
}

void TestTranslations::noEnglishLeft_data()
{
    everyLanguage(false);
}

// Each text of the window's controls (buttons, labels, fields' hints, choices, tool tips,
// accessible names, the menus) differs from the English one, unless it is only names.
void TestTranslations::noEnglishLeft()
{
    QFETCH(QString, language);
    const std::unique_ptr<MainWindow> english = windowIn(QString());
    QVERIFY(english);
    // The texts are read before the language changes, because installing a translator sends a
    // language change to windows that already exist.
    const QList<std::pair<QString, QString>> englishTexts = windowTexts(english.get());
    const std::unique_ptr<MainWindow> translated = windowIn(language);
    QVERIFY(translated);
    const QList<std::pair<QString, QString>> texts = windowTexts(translated.get());
    // Equal length comes first, since the loop below uses one index for both lists.
    QCOMPARE(texts.size(), englishTexts.size());
    QVERIFY(texts.size() > 40);
    QStringList left;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Guards the pairing: if the controls came in another order, a text would be compared with
        // that of a different control.
        QCOMPARE(texts.at(i).first, englishTexts.at(i).first);
        const QString text = withoutMnemonic(texts.at(i).second);
        // Marks are removed on both sides, so a moved Alt letter does not pass for a translation.
        // "&File" and "Fi&le" both become "File", which is then accepted for Italian, where the
        // word is shared, and reported for German.
        if (text == withoutMnemonic(englishTexts.at(i).second) && !mayStayEnglish(text, language))
            left.append(texts.at(i).first + QStringLiteral(": ") + text);
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
}

void TestTranslations::nothingClips_data()
{
    everyLanguage(true);
}

// At the window's minimum size every label and button has the room its text asks for: the
// minimum follows the longest language.
void TestTranslations::nothingClips()
{
    QFETCH(QString, language);
    const std::unique_ptr<MainWindow> window = windowIn(language);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Asks for less than the window allows, so it ends up at its minimum. The window system may
    // take a while to follow, hence the retrying comparison below.
    window->resize(1, 1);
    QTRY_COMPARE(window->size(), window->minimumSize());
    // A window with no minimum set would report 0 here and make the comparison above meaningless.
    QVERIFY(window->minimumWidth() > 100);
    QStringList clipped;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        // Hidden controls are passed over, since a layout gives them no room.
        if ((!label && !qobject_cast<QAbstractButton *>(widget)) || !widget->isVisible())
            continue;
        if (label && label->text().isEmpty())
            continue;
        ++checked;
        const QSize room = widget->size();
        const QString text
            = label ? label->text() : qobject_cast<QAbstractButton *>(widget)->text();
        // A wrapping label trades width for height, so what counts is the height it needs at the
        // width it has. If it is 200 wide and 30 high but needs 45 at that width, it is reported.
        if (label && label->wordWrap()) {
            if (room.height() < label->heightForWidth(room.width()))
                clipped.append(QStringLiteral("%1 \"%2\": %3 high, needs %4")
                                   .arg(widget->objectName(), text)
                                   .arg(room.height())
                                   .arg(label->heightForWidth(room.width())));
            continue;
        }
        const QSize wanted = widget->sizeHint();
        if (room.width() < wanted.width() || room.height() < wanted.height())
            clipped.append(QStringLiteral("%1 \"%2\": %3 x %4, needs %5 x %6")
                               .arg(widget->objectName(), text)
                               .arg(room.width())
                               .arg(room.height())
                               .arg(wanted.width())
                               .arg(wanted.height()));
    }
    // Makes sure the loop met real controls, so an empty list of clipped ones means something.
    QVERIFY(checked > 20);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

void TestTranslations::mnemonicsDistinct_data()
{
    everyLanguage(true);
}

// Each button the keyboard walks to and each field's label has an Alt letter, and no two of the
// window's letters (the menus' titles among them) are the same.
void TestTranslations::mnemonicsDistinct()
{
    QFETCH(QString, language);
    const std::unique_ptr<MainWindow> window = windowIn(language);
    QVERIFY(window);
    QHash<QKeySequence, QString> owners;
    QStringList problems;
    const auto take
        = [&owners, &problems](const QString &text, const QString &where, bool required) {
              // "Create &Video" gives Alt+V; a text without a mark gives an empty sequence.
              const QKeySequence keys = QKeySequence::mnemonic(text);
              if (keys.isEmpty()) {
                  if (required)
                      problems.append(
                          where + QStringLiteral(" \"") + text + QStringLiteral("\" has none"));
                  return;
              }
              if (owners.contains(keys))
                  problems.append(keys.toString() + QStringLiteral(": ") + owners.value(keys)
                      + QStringLiteral(" and ") + where + QStringLiteral(" \"") + text + u'"');
              // The newest owner replaces the earlier one, so a third text with the same letter is
              // reported against the second.
              owners.insert(keys, where + QStringLiteral(" \"") + text + u'"');
          };
    const QList<QMenuBar *> menuBars = window->findChildren<QMenuBar *>();
    for (QMenuBar *menuBar : menuBars) {
        // Just the titles in the bar: letters inside a menu work while it is open and so do not
        // compete with the window's.
        const QList<QAction *> menus = menuBar->actions();
        for (QAction *menu : menus)
            take(menu->text(), QStringLiteral("menu"), true);
    }
    int buttons = 0;
    const QList<QAbstractButton *> allButtons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : allButtons) {
        if (button->text().isEmpty())
            continue;
        ++buttons;
        // Nonzero when the Tab key can reach the button. One that it cannot reach may do without a
        // letter, but a letter it does have still must not clash.
        take(button->text(), button->objectName(), button->focusPolicy() & Qt::TabFocus);
    }
    int labels = 0;
    const QList<QLabel *> allLabels = window->findChildren<QLabel *>();
    for (QLabel *label : allLabels) {
        // A label's letter moves the focus to its buddy, so a label without one needs no letter.
        if (!label->buddy())
            continue;
        ++labels;
        take(label->text(), label->buddy()->objectName() + QStringLiteral("'s label"), true);
    }
    QVERIFY(buttons >= 15);
    // An exact count, so a field's label that loses its buddy is noticed; a new labelled field
    // changes the number.
    QCOMPARE(labels, 7);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// English says "1 image" and "2 images", not "1 image(s)": its file has the plural forms of
// every counted text the code has (as the German file, which is checked against the code, has
// them), and it is installed for English and under every other language.
void TestTranslations::englishPlurals()
{
    QString error;
    const QList<Message> english = readTs(QStringLiteral(":/ts/lumarin_en.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Message> german = readTs(QStringLiteral(":/ts/lumarin_de.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList counted;
    for (const Message &message : german) {
        // Texts no longer in the code are left out. Unfinished ones stay, because the code still
        // uses them.
        if (message.numerus && message.type != QLatin1String("vanished"))
            counted.append(message.key());
    }
    QStringList problems;
    QStringList inEnglish;
    for (const Message &message : english) {
        const QString name = message.context + QStringLiteral(": \"") + message.source + u'"';
        if (!message.numerus || message.type == QLatin1String("vanished"))
            continue;
        inEnglish.append(message.key());
        // A type left on the entry means it is not finished, which counts the same as a wrong
        // number of forms.
        if (!message.type.isEmpty() || message.translations.size() != 2)
            problems.append(name + QStringLiteral(" has no two plural forms"));
        for (const QString &form : message.translations) {
            if (placeholders(form) != placeholders(message.source))
                problems.append(name + QStringLiteral(" has the placeholders of \"") + form + u'"');
        }
    }
    counted.sort();
    inEnglish.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Compared after the problems are reported and with both lists sorted, so a counted text
    // missing from either file fails here whatever its position.
    QCOMPARE(inEnglish, counted);

    // The source text as it stands in the code. Without the English plural file, a count of 1
    // would show "1 image(s) in the project."
    const QString text = QStringLiteral("%n image(s) in the project.");
    for (const QLocale &locale : { QLocale(QLocale::English, QLocale::UnitedStates),
             QLocale(QLocale::English, QLocale::UnitedKingdom) }) {
        installTranslations(locale);
        // The last argument chooses the plural form and replaces %n: 1 takes the first form, 40
        // the second.
        QCOMPARE(QCoreApplication::translate("ImageListPanel", qPrintable(text), nullptr, 1),
            QStringLiteral("1 image in the project."));
        QCOMPARE(QCoreApplication::translate("ImageListPanel", qPrintable(text), nullptr, 40),
            QStringLiteral("40 images in the project."));
    }
}

void TestTranslations::numbersByLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("thousands"); // 1200 as the locale writes it
    QTest::newRow("en") << QString() << "1,200";
    QTest::newRow("de") << "de"
                        << "1.200";
    // French separates thousands with a narrow no-break space, written as an escape because it
    // looks like an ordinary space.
    QTest::newRow("fr") << "fr" << QString::fromUtf8("1\u202f200");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "1.200";
}

// The counts of the status line come in the locale's digits and separators.
void TestTranslations::numbersByLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, thousands);
    const QLocale locale
        = language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
    QLocale::setDefault(locale);
    QCOMPARE(installTranslations(locale), language);
    // Settles first that Qt's locale data writes 1200 as expected; the checks below build their
    // expected texts with the same locale.
    QCOMPARE(locale.toString(1200), thousands);
    BuildStatus status(4800, 24, false);
    status.ffmpegFound();
    status.framesPrepared(4800, 4800);
    status.videoWritten(2400 * 1000, 4800 * 1000);
    // Below 1000 a number has no separator, and the next check would pass whatever the locale.
    QVERIFY2(status.photosDone() >= 1000, qPrintable(status.text()));
    QVERIFY2(
        status.text().contains(locale.toString(status.photosDone())), qPrintable(status.text()));
    // The total has to follow the locale too: "4,800" in English, "4.800" in German.
    QVERIFY2(status.text().contains(locale.toString(4800)), qPrintable(status.text()));
}

// Creates a QApplication, which the windows in these tests need.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
