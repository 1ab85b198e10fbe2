#include "messagetext.h"

#include <QStringList>
#include <QTest>

namespace {

// "line FIRST" to "line LAST", one a line.
QStringList numberedLines(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines;
}

} // namespace

// A screenful of a long message: the first lines and the last ones, each line cut to a length
// that a window can lay out at once.
class TestMessageText : public QObject
{
    Q_OBJECT

private slots:
    void screenful_data();
    void screenful();
};

void TestMessageText::screenful_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("shown");
    const QString longLine(301, u'x');
    const QString cutLine = QString(300, u'x') + QStringLiteral("[...]");

    QTest::newRow("empty") << QStringList { QString() } << QStringList { QString() };
    QTest::newRow("one line") << QStringList { "ffmpeg failed with exit code 1." }
                              << QStringList { "ffmpeg failed with exit code 1." };
    QTest::newRow("a screenful, whole") << numberedLines(1, 40) << numberedLines(1, 40);
    // The cause comes first and ffmpeg's final error last; what lies between is left out.
    QTest::newRow("one line more") << numberedLines(
        1, 41) << numberedLines(1, 12) + QStringList { "[...]" } + numberedLines(15, 41);
    QTest::newRow("thousands of lines") << numberedLines(
        1, 5000) << numberedLines(1, 12) + QStringList { "[...]" } + numberedLines(4974, 5000);
    QTest::newRow("a line of the longest length")
        << QStringList { QString(300, u'x') } << QStringList { QString(300, u'x') };
    QTest::newRow("a longer line, cut") << QStringList { longLine } << QStringList { cutLine };
    QTest::newRow("long lines among short ones") << QStringList { "first", longLine, "last",
        longLine } << QStringList { "first", cutLine, "last", cutLine };
    // Empty lines count as lines: a message that is all line breaks is still a screenful.
    QTest::newRow("empty lines") << QStringList(100, QString())
                                 << QStringList(12, QString()) + QStringList { "[...]" }
            + QStringList(27, QString());
}

void TestMessageText::screenful()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, shown);
    const QString text = ::screenful(lines.join(u'\n'));
    QCOMPARE(text.split(u'\n'), shown);
}

QTEST_MAIN(TestMessageText)
#include "tst_messagetext.moc"
