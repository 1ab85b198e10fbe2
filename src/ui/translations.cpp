#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// Compiled in as resources (src/ui/CMakeLists.txt), Qt's beside Lumarin's, so that every system
// has both.
const QString folder = QStringLiteral(":/i18n/");

QPointer<QTranslator> ownTexts;
QPointer<QTranslator> qtTexts;
// English's plural forms ("1 image", "2 images"), under every other language: a text that a
// translation lacks is still said in good English.
QPointer<QTranslator> englishPlurals;

bool shipped(const QString &language)
{
    return QFile::exists(folder + QStringLiteral("lumarin_") + language + QStringLiteral(".qm"));
}

// The file for one of the user's languages: "zh-Hans-CN" is zh_CN, and a Portuguese of Portugal
// reads the Brazilian translation rather than English.
QString languageFor(const QString &uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    const QString localeName = QLocale(uiLanguage).name();
    const QString language = localeName.section(u'_', 0, 0);
    for (const QString &candidate : { name, localeName, language }) {
        if (shipped(candidate))
            return candidate;
    }
    const QStringList languages = translationLanguages();
    for (const QString &candidate : languages) {
        if (candidate.section(u'_', 0, 0) == language)
            return candidate;
    }
    return {};
}

void removeInstalled()
{
    for (QPointer<QTranslator> *translator : { &ownTexts, &qtTexts, &englishPlurals }) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete translator->data();
        }
    }
}

QTranslator *installFile(const QString &name)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

// The list is CMake's, which makes the files.
QStringList translationLanguages()
{
    return QStringLiteral(LUMARIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QString installTranslations(const QLocale &locale)
{
    removeInstalled();
    englishPlurals = installFile(QStringLiteral("lumarin_en"));
    const QStringList uiLanguages = locale.uiLanguages();
    for (const QString &uiLanguage : uiLanguages) {
        // The program's own language: someone who puts English before another gets English.
        if (QLocale(uiLanguage).language() == QLocale::English)
            return {};
        const QString language = languageFor(uiLanguage);
        if (language.isEmpty())
            continue;
        ownTexts = installFile(QStringLiteral("lumarin_") + language);
        if (!ownTexts)
            continue;
        qtTexts = installFile(QStringLiteral("qtbase_") + language);
        return language;
    }
    return {};
}
