/*
 * Checks the icons, version record and manifest that end up in the Windows program. A setup step
 * fills one shared list of resources: on Windows from the built executable, elsewhere from a .res
 * file that windres compiles from the resource script. Every test then searches that list by type
 * number and decodes the raw bytes itself, so the setup must have run first. The expected version
 * comes from LUMARIN_VERSION, both as four numbers and as text.
 */
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Windows' own numbers for these resource types, so they compare directly with the type IDs read
// from a file or module.
enum ResourceType : quint16 { RtIcon = 3, RtGroupIcon = 14, RtVersion = 16, RtManifest = 24 };

// The type and the name are each a number or a string. The form not used keeps its default, 0 or
// empty.
struct Resource
{
    quint16 typeId = 0;
    QString typeName;
    quint16 nameId = 0;
    QString name;
    QByteArray data;
};

// Reads at any offset, aligned or not. The caller must make sure that two bytes are there.
quint16 word(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 dword(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// Rounds up to a multiple of 4, so 5 becomes 8 and 8 stays 8. Offsets count from the start of the
// buffer, not from a memory address.
qsizetype aligned(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

// A resource identifier is either 0xFFFF and a number, or a NUL-terminated UTF-16 string.
qsizetype readId(const QByteArray &data, qsizetype offset, quint16 *id, QString *name)
{
    if (word(data, offset) == 0xFFFF) {
        *id = word(data, offset + 2);
        // Both forms return the offset just past the identifier, which is how parseRes finds the
        // name right after the type.
        return offset + 4;
    }
    while (word(data, offset) != 0) {
        name->append(QChar(word(data, offset)));
        offset += 2;
    }
    return offset + 2;
}

// Each entry starts with its data size and header size, followed by the type and the name. The
// header size counts from the start of the entry, so adding it skips the header fields not read
// here.
QList<Resource> parseRes(const QByteArray &data)
{
    QList<Resource> resources;
    qsizetype offset = 0;
    while (offset + 8 <= data.size()) {
        const quint32 dataSize = dword(data, offset);
        const quint32 headerSize = dword(data, offset + 4);
        Resource resource;
        qsizetype at = readId(data, offset + 8, &resource.typeId, &resource.typeName);
        readId(data, at, &resource.nameId, &resource.name);
        resource.data = data.mid(offset + headerSize, dataSize);
        // A 32-bit .res file opens with an empty entry that only marks the format. It is stepped
        // over, not listed.
        if (dataSize > 0)
            resources.append(resource);
        // Entries start on 4-byte boundaries: one at 32 with a 32-byte header and 5 data bytes
        // ends at 69, and the next starts at 72.
        offset = aligned(offset + headerSize + dataSize);
    }
    return resources;
}

// Walks a version record's tree (root, StringFileInfo, string table, strings) and collects the
// key and text of every entry of the string tables.
void collectStrings(const QByteArray &data, qsizetype offset, qsizetype end, int depth,
    bool inStringFileInfo, QMap<QString, QString> *strings)
{
    // Each pass handles one block and its siblings up to end. A block needs at least its three
    // 16-bit header fields.
    while (offset + 6 <= end) {
        const quint16 length = word(data, offset);
        // A zero length would not move offset forward, so the walk would never finish.
        if (length == 0)
            break;
        const quint16 valueLength = word(data, offset + 2);
        const quint16 type = word(data, offset + 4);
        QString key;
        qsizetype at = offset + 6;
        while (word(data, at) != 0) {
            key.append(QChar(word(data, at)));
            at += 2;
        }
        at = aligned(at + 2);
        // Text values (type 1) give their length in UTF-16 units, binary ones in bytes.
        const qsizetype valueBytes = type == 1 ? valueLength * 2 : valueLength;
        // The root is depth 0, StringFileInfo 1, a string table 2 and its strings 3. The flag
        // keeps out entries at the same depth in another branch.
        if (depth == 3 && inStringFileInfo) {
            QString value;
            for (qsizetype i = 0; i + 1 < valueBytes && word(data, at + i) != 0; i += 2)
                value.append(QChar(word(data, at + i)));
            // A key that occurs in several tables keeps the text of the last one.
            strings->insert(key, value);
        }
        // Children lie between the padded end of the value and the end of this block. Where none
        // fit, the call returns without entering its loop.
        collectStrings(data, aligned(at + valueBytes), offset + length, depth + 1,
            inStringFileInfo || key == QLatin1String("StringFileInfo"), strings);
        // A block's length leaves out the padding before its next sibling, so a block of 46 bytes
        // at 0 is followed by one at 48.
        offset = aligned(offset + length);
    }
}

// The project's version as the version record gives it: four numbers, missing ones 0.
QList<int> versionNumbers()
{
    QList<int> numbers;
    const QStringList parts = QStringLiteral(LUMARIN_VERSION).split(u'.');
    // A part that is not a whole number counts as 0, which is what toInt returns when it fails.
    for (const QString &part : parts)
        numbers.append(part.toInt());
    while (numbers.size() < 4)
        numbers.append(0);
    return numbers;
}

QString versionText()
{
    QStringList parts;
    for (int number : versionNumbers())
        parts.append(QString::number(number));
    return parts.join(u'.');
}

#ifdef Q_OS_WIN
// The icons, icon groups, version records and manifest of a module, as Windows itself finds
// them.
BOOL CALLBACK addResource(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR list)
{
    Resource resource;
    // The type can be taken as a number because moduleResources asks for numbered types only.
    resource.typeId = quint16(reinterpret_cast<quintptr>(type));
    if (IS_INTRESOURCE(name))
        resource.nameId = quint16(reinterpret_cast<quintptr>(name));
    else
        resource.name = QString::fromWCharArray(name);
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    // FALSE ends the enumeration of this type; resources already added stay in the list.
    if (!loaded)
        return FALSE;
    // QByteArray copies the bytes, which must outlive the module that moduleResources frees.
    resource.data = QByteArray(
        static_cast<const char *>(LockResource(loaded)), qsizetype(SizeofResource(module, found)));
    reinterpret_cast<QList<Resource> *>(list)->append(resource);
    return TRUE;
}

QList<Resource> moduleResources(const QString &path)
{
    QList<Resource> resources;
    // Loading as data maps the file without running any of its code.
    HMODULE module = LoadLibraryExW(reinterpret_cast<const wchar_t *>(path.utf16()), nullptr,
        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // The empty list makes initTestCase fail with the path in its message.
    if (!module)
        return resources;
    for (quint16 type : { RtIcon, RtGroupIcon, RtVersion, RtManifest })
        EnumResourceNamesW(
            module, MAKEINTRESOURCEW(type), addResource, reinterpret_cast<LONG_PTR>(&resources));
    FreeLibrary(module);
    return resources;
}
#endif

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconGroup();
    void versionRecord_data();
    void versionRecord();
    void manifest_data();
    void manifest();

private:
    // Filled once by initTestCase and unchanged afterwards, so the tests may keep pointers to its
    // elements.
    QList<Resource> resources;
};

// Qt Test runs this before the other slots and skips them if it fails.
void TestResources::initTestCase()
{
#ifdef Q_OS_WIN
    // On Windows the resources are read out of the built program itself.
    const QString exe = QDir::toNativeSeparators(
        QCoreApplication::applicationDirPath() + QStringLiteral("/Lumarin.exe"));
    resources = moduleResources(exe);
    QVERIFY2(!resources.isEmpty(), qPrintable(QStringLiteral("no resources in ") + exe));
    return;
#endif
    REQUIRE_TOOL(windres, "x86_64-w64-mingw32-windres");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QFileInfo script(QStringLiteral(LUMARIN_RC_FILE));
    const QString output = dir.filePath(QStringLiteral("lumarin.res"));
    QProcess process;
    // The script is passed by file name alone, and relative paths given to windres also start from
    // this folder.
    process.setWorkingDirectory(script.absolutePath());
    // Debian's windres would preprocess with a mingw gcc that is not installed.
    process.start(windres,
        { QStringLiteral("--preprocessor=cpp"), QStringLiteral("-O"), QStringLiteral("res"),
            QStringLiteral("-i"), script.fileName(), QStringLiteral("-o"), output });
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The contents are read into memory here because the temporary folder disappears when this
    // function returns.
    resources = parseRes(file.readAll());
    QVERIFY(!resources.isEmpty());
}

void TestResources::iconGroup()
{
    const Resource *group = nullptr;
    for (const Resource &resource : std::as_const(resources)) {
        if (resource.typeId == RtGroupIcon)
            group = &resource;
    }
    QVERIFY(group);
    QCOMPARE(group->name, QStringLiteral("IDI_ICON1"));

    const QByteArray &dir = group->data;
    // A group starts with three 16-bit fields: reserved, type (1 for icons) and the number of
    // entries.
    QCOMPARE(word(dir, 2), quint16(1));
    QCOMPARE(word(dir, 4), quint16(7));

    const QList<int> expectedSizes = { 16, 24, 32, 48, 64, 128, 256 };
    for (int i = 0; i < 7; ++i) {
        // Entries of 14 bytes follow the 6-byte header, so the third starts at 34.
        const qsizetype entry = 6 + i * 14;
        // The width is a single byte, which cannot hold 256; 0 stands for it.
        const int size = quint8(dir.at(entry)) == 0 ? 256 : quint8(dir.at(entry));
        QCOMPARE(size, expectedSizes.at(i));
        QCOMPARE(word(dir, entry + 6), quint16(32));
        // The entry holds no pixels, only the ID of the separate icon resource that does.
        const quint16 id = word(dir, entry + 12);

        QByteArray image;
        for (const Resource &resource : std::as_const(resources)) {
            if (resource.typeId == RtIcon && resource.nameId == id)
                image = resource.data;
        }
        QVERIFY2(!image.isEmpty(), qPrintable(QStringLiteral("no image for %1 px").arg(size)));
        if (size == 256) {
            QVERIFY(image.startsWith("\x89PNG\r\n\x1a\n"));
            // After the 8-byte signature come the IHDR chunk's length and type, 4 bytes each, so
            // the width is at 16 and the height at 20, both big-endian.
            QCOMPARE(qFromBigEndian<quint32>(image.constData() + 16), quint32(256));
            QCOMPARE(qFromBigEndian<quint32>(image.constData() + 20), quint32(256));
            QCOMPARE(int(quint8(image.at(25))), 6); // colour type RGBA
        } else {
            // BITMAPINFOHEADER: the height counts the colour and the mask rows.
            QCOMPARE(dword(image, 0), quint32(40));
            QCOMPARE(int(dword(image, 4)), size);
            QCOMPARE(int(dword(image, 8)), 2 * size);
            QCOMPARE(word(image, 14), quint16(32));
        }
    }
}

void TestResources::versionRecord_data()
{
    // A string added to the version record needs a row here and a higher count at the end of
    // versionRecord.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("FileVersion") << "FileVersion" << versionText();
    QTest::newRow("ProductVersion") << "ProductVersion" << versionText();
    QTest::newRow("ProductName") << "ProductName"
                                 << "Lumarin";
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "Lumarin.exe";
    QTest::newRow("CompanyName") << "CompanyName"
                                 << "The Lumarin authors";
    QTest::newRow("FileDescription") << "FileDescription"
                                     << "Lumarin: photos to an MP4 slideshow";
    QTest::newRow("InternalName") << "InternalName"
                                  << "Lumarin";
    QTest::newRow("LegalCopyright") << "LegalCopyright"
                                    << "Copyright (c) 2026 The Lumarin authors";
}

void TestResources::versionRecord()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Resource *version = nullptr;
    for (const Resource &resource : std::as_const(resources)) {
        if (resource.typeId == RtVersion)
            version = &resource;
    }
    QVERIFY(version);
    const QByteArray &data = version->data;

    // VS_FIXEDFILEINFO follows the root key "VS_VERSION_INFO".
    const qsizetype fixed = aligned(6 + (QStringLiteral("VS_VERSION_INFO").size() + 1) * 2);
    // The key's 15 characters and NUL take 32 bytes after the 6-byte header, and 38 rounds up to
    // 40. The signature confirms that offset before the versions are read relative to it.
    QCOMPARE(dword(data, fixed), quint32(0xFEEF04BD));
    // The file and the product version, each as two numbers of two 16-bit halves.
    const QList<int> numbers = versionNumbers();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(dword(data, fixed + 8 + i * 4),
            quint32(numbers.at(i % 2 * 2)) << 16 | quint32(numbers.at(i % 2 * 2 + 1)));

    QMap<QString, QString> strings;
    collectStrings(data, 0, data.size(), 0, false, &strings);
    QVERIFY2(strings.contains(key), qPrintable(QStringList(strings.keys()).join(u',')));
    QCOMPARE(strings.value(key), value);
    // Every text entry is one of those above.
    QCOMPARE(strings.size(), 8);
}

// The application manifest Windows reads when it starts the program: each setting in the
// element Windows looks for, by its namespace.
void TestResources::manifest_data()
{
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    const QString settings2016
        = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
    QTest::newRow("per-monitor DPI awareness v2") << settings2016 << "dpiAwareness"
                                                  << "PerMonitorV2";
    QTest::newRow("long paths") << settings2016 << "longPathAware"
                                << "true";
    QTest::newRow("UTF-8 code page") << "http://schemas.microsoft.com/SMI/2019/WindowsSettings"
                                     << "activeCodePage"
                                     << "UTF-8";
    QTest::newRow("no elevation") << "urn:schemas-microsoft-com:asm.v3"
                                  << "requestedExecutionLevel@level"
                                  << "asInvoker";
    // The parent's name tells this assemblyIdentity from the program's own, which sits directly
    // under assembly.
    QTest::newRow("common controls 6") << "urn:schemas-microsoft-com:asm.v1"
                                       << "dependentAssembly/assemblyIdentity@version"
                                       << "6.0.0.0";
    QTest::newRow("the program's own version")
        << "urn:schemas-microsoft-com:asm.v1"
        << "assembly/assemblyIdentity@version" << versionText();
}

void TestResources::manifest()
{
    QFETCH(QString, ns);
    QFETCH(QString, element);
    QFETCH(QString, value);
    const Resource *manifest = nullptr;
    for (const Resource &resource : std::as_const(resources)) {
        if (resource.typeId == RtManifest && resource.nameId == 1)
            manifest = &resource;
    }
    QVERIFY2(manifest, "no manifest of ID 1 (CREATEPROCESS_MANIFEST_RESOURCE_ID)");
    // "parent/name@attribute": the element's text, or its attribute's value.
    const QString attribute = element.section(u'@', 1);
    // "assembly/assemblyIdentity@version" gives the attribute "version" and the path assembly,
    // assemblyIdentity. Without an "@" the attribute is empty and the element's text is compared.
    const QStringList path = element.section(u'@', 0, 0).split(u'/');
    QXmlStreamReader xml(manifest->data);
    // The names of the elements now open, outermost first. A match needs the path to equal the end
    // of this list; the namespace is checked on the innermost element only.
    QStringList open;
    QStringList found;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            open.append(xml.name().toString());
            const bool matches = open.size() >= path.size()
                && open.mid(open.size() - path.size()) == path && xml.namespaceUri() == ns;
            if (matches)
                found.append(attribute.isEmpty() ? xml.readElementText()
                                                 : xml.attributes().value(attribute).toString());
            // readElementText has already consumed the end tag, so the branch below never sees it.
            // Without this the name would stay in the list and spoil later matches.
            if (matches && attribute.isEmpty())
                open.removeLast();
        } else if (xml.isEndElement()) {
            open.removeLast();
        }
    }
    // Malformed XML also ends the loop, so the error is reported before the values are compared.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Exactly one match is accepted: a setting that is missing or given twice fails too.
    QCOMPARE(found, QStringList { value });
}

// Creates a QCoreApplication without a GUI, which initTestCase needs for applicationDirPath.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
