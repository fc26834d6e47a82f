#include "itempages.h"
#include "itemrenderer.h"
#include "lcontrollernode.h"
#include "livedata.h"
#include "livetable.h"
#include "loopbackserver.h"
#include "loopwatch.h"
#include "ltexteffectnode.h"
#include "programmedocument.h"
#include "programmeitems.h"

#include <QUndoStack>
#include <QtTest>

using namespace workbench;
using sources::SourceSettings;

namespace {

const QString Key = "s:rows.{name,price}[]";

/** A programme with all that follows its data; pages that are announced are asked for again. */
struct Desk
{
    explicit Desk(const QString &fileName)
    {
        const ProgrammeError error = document.open(fileName);
        isOpen = !error.isSet();
        for (const player::ProgrammeItem &item : player::programmeItems(document.controller())) {
            items.append(item.node);
            isOpen = isOpen && !pages.page(item.node, 0).isNull();
        }
        QObject::connect(&pages, &ItemPages::pagesChanged, [this](LTextEffectNode *node) {
            announced.insert(node);
            delay = since.elapsed();
            hasPages = hasPages && !pages.page(node, 0).isNull();
        });
    }
    [[nodiscard]] int rows(const QString &source) const
    {
        return data.manager()->health(source).rows;
    }
    QImage page(int item = 0) { return pages.page(items.at(item), 0); }

    ProgrammeDocument document;
    LiveData data{&document};
    ItemPages pages{&document, &data};
    QVector<LTextEffectNode *> items;
    QSet<LTextEffectNode *> announced;
    QElapsedTimer since; ///< From when the source could know what is announced.
    qint64 delay = 0;
    bool isOpen = false;
    bool hasPages = true;
};

SourceSettings csv(const QString &file)
{
    SourceSettings settings;
    settings.name = "s";
    settings.file = file;
    return settings;
}

} // namespace

class TestLiveData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pagesFollowTheSource_data();
    void pagesFollowTheSource();
    void sourcesAreSteps();
    void filesGoAlong_data();
    void filesGoAlong();
    void refuses_data();
    void refuses();
    void aMillionRowsAreCountedAside();

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestLiveData::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    qputenv("LCTRLSEX_DATA_DIR", QFile::encodeName(path("data")));
    QStandardPaths::setTestModeEnabled(true);
}

void TestLiveData::pagesFollowTheSource_data()
{
    QTest::addColumn<bool>("replaces");
    QTest::addColumn<bool>("isHttp");
    QTest::newRow("written in place") << false << false;
    QTest::newRow("replaced") << true << false;
    QTest::newRow("http") << false << true;
}

void TestLiveData::pagesFollowTheSource()
{
    QFETCH(bool, replaces);
    QFETCH(bool, isHttp);
    constexpr int Settling = 200;
    QByteArray body = live::records(3);
    QElapsedTimer *since = nullptr;
    LoopbackServer server;
    server.handler = [&](const QByteArray &) {
        if (since != nullptr && !since->isValid()) {
            since->start();
        }
        return LoopbackServer::reply(body, "Content-Type: text/csv\r\n");
    };
    QVERIFY(live::write(path("s.csv"), body) && live::write(path("o.csv"), body));
    const QJsonObject http{{"name", "s"}, {"type", 3}, {"url", server.url()}, {"interval", 0.1}};
    const QJsonObject file = live::csvSource("s", "s.csv");
    QVERIFY(
        live::write(path("p.json"),
                    live::programme(QJsonArray{isHttp ? http : file, live::csvSource("o", "o.csv")},
                                    {live::item("Live", Key), live::item("Plain"),
                                     live::item("Other", "o:rows.{name,price}[]")})));
    Desk desk(path("p.json"));
    QVERIFY(desk.isOpen);
    QTRY_VERIFY(desk.rows("s") == 3 && desk.rows("o") == 3);
    QTest::qWait(400);
    QCOMPARE(desk.page(0), desk.page(2));
    desk.announced.clear();
    since = &desk.since;
    QVector<qint64> delays;
    for (int change = 1; change <= 5; ++change) {
        const QImage before = desk.page();
        body = live::records(3 + change, change * 10);
        since->invalidate();
        if (!isHttp) {
            QVERIFY(live::write(path("s.csv"), body, replaces));
            since->start();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!desk.announced.isEmpty(), 5000);
        delays.append(desk.delay);
        QVERIFY(desk.page() != before);
        QCOMPARE(desk.pages.pageCount(desk.items.at(0)), (3 + change + 1) / 2);
        QCOMPARE(desk.announced, QSet<LTextEffectNode *>{desk.items.at(0)});
        desk.announced.clear();
    }
    QVERIFY(desk.hasPages);
    player::ItemRenderer played(desk.items.at(0), QString(), QSize(), desk.data.snapshot());
    QCOMPARE(desk.page(), played.finishedPage(0));
    std::sort(delays.begin(), delays.end());
    qInfo() << "milliseconds from the change to the page" << delays;
    QVERIFY(delays.at(2) < (isHttp ? 0 : Settling) + 500); // nothing is polled for
}

/** Each state of the sources shows its own page, back and forth. */
void TestLiveData::sourcesAreSteps()
{
    QVERIFY(live::write(path("a.csv"), live::records(2, 100)));
    QVERIFY(live::write(path("b.csv"), live::records(2, 200)));
    QVERIFY(live::write(path("p.json"), live::programme(QJsonArray{live::csvSource("o", "a.csv")},
                                                        {live::item("Live", Key)})));
    Desk desk(path("p.json"));
    QTRY_COMPARE(desk.rows("o"), 2);
    QTest::qWait(50);
    QVector<QImage> states{desk.page()};
    const QVector<SourceSettings> other = desk.data.sources();
    const QVector<QVector<SourceSettings>> lists{other + QVector<SourceSettings>{csv("a.csv")},
                                                 other + QVector<SourceSettings>{csv("b.csv")},
                                                 other};
    for (const QVector<SourceSettings> &list : lists) {
        const QImage before = desk.page();
        QVERIFY(!desk.data.setSources(list, "step").isSet());
        QTRY_VERIFY(desk.page() != before && desk.rows("s") == (list.size() == 2 ? 2 : 0));
        QTest::qWait(300);
        states.append(desk.page());
    }
    QCOMPARE(desk.document.history()->count(), 3);
    QCOMPARE(states.at(3), states.at(0));
    QVERIFY(states.at(1) != states.at(2) && states.at(1) != states.at(0));
    for (int i = 2; i >= 0; --i) {
        desk.document.undo();
        QTRY_COMPARE(desk.page(), states.at(i));
    }
    QVERIFY(!desk.document.isModified());
    desk.document.redo();
    QTRY_COMPARE(desk.page(), states.at(1));
}

void TestLiveData::filesGoAlong_data()
{
    QTest::addColumn<bool>("isOwnFile");
    QTest::newRow("list in the programme") << false;
    QTest::newRow("list in a file of its own") << true;
}

/** Wherever the programme is saved, by way of links too, and whatever is undone afterwards. */
void TestLiveData::filesGoAlong()
{
    QFETCH(bool, isOwnFile);
    QVERIFY(QDir().mkpath(path("old/lists")) && QDir().mkpath(path("new/deep/er")));
    QVERIFY(QFile::link(path("new/deep/er"), path("link")));
    QVERIFY(live::write(path("old/a.csv"), live::records(2)));
    const QJsonArray list{live::csvSource("s", isOwnFile ? "../a.csv" : "a.csv")};
    QVERIFY(live::write(path("old/lists/l.json"), QJsonDocument(list).toJson()));
    QVERIFY(live::write(path("old/p.json"),
                        live::programme(isOwnFile ? QJsonValue("lists/l.json") : QJsonValue(list),
                                        {live::item("Live", Key)})));
    Desk desk(path("old/p.json"));
    QTRY_COMPARE(desk.rows("s"), 2);
    QVERIFY(!desk.data.setSources({csv("b.csv")}, "step").isSet()); // is not there yet
    QVERIFY(desk.document.saveAs(path("none/p.json")).isSet());
    QCOMPARE(desk.data.sources().at(0).file, QString("b.csv"));
    for (const char *const folder : {"link", "new", "old"}) {
        QVERIFY(!desk.document.saveAs(path(folder) + "/p.json").isSet());
        QFile::remove(path("old/b.csv"));
        Desk moved(path(folder) + "/p.json");
        QVERIFY(live::write(path("old/b.csv"), live::records(5)));
        QTRY_VERIFY(desk.rows("s") == 5 && moved.rows("s") == 5);
        desk.document.undo();
        QTRY_COMPARE(desk.rows("s"), isOwnFile ? 5 : 2); // such a list changes without a step
        desk.document.redo();
        QTRY_COMPARE(desk.rows("s"), 5);
        QVERIFY(!desk.document.isModified());
    }
    QCOMPARE(desk.data.sources().at(0).file, QString("b.csv"));
    ProgrammeDocument copy;
    QVERIFY(!copy.openCopy(path("old/p.json")).isSet());
    ProgrammeDocument restored;
    const LiveData data(&restored);
    QVERIFY(!restored.restore(copy.contents(), QString()).isSet());
    QTRY_COMPARE(data.manager()->health("s").rows, 5);
}

void TestLiveData::refuses_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QString>("url");
    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("no list") << QJsonValue(5) << "http://127.0.0.1/";
    QTest::newRow("torn file") << QJsonValue("list.json") << "http://127.0.0.1/";
    QTest::newRow("password") << none << "http://me:word@127.0.0.1/";
    QTest::newRow("token") << none << "http://127.0.0.1/?token=abc";
}

/** What cannot be read, or must not be written, leaves the programme and its files alone. */
void TestLiveData::refuses()
{
    QFETCH(QJsonValue, stored);
    QFETCH(QString, url);
    const bool isBroken = !stored.isUndefined();
    const QByteArray torn = "[ { \"name\": \"s\", ";
    QVERIFY(live::write(path("list.json"), torn));
    QVERIFY(live::write(path("p.json"), live::programme(stored, {live::item("Plain")})));
    Desk desk(path("p.json"));
    QCOMPARE(desk.data.faults().isEmpty(), !isBroken);
    QCOMPARE(desk.data.obstacle().isEmpty(), !isBroken);
    const QJsonObject before = desk.document.rootMembers();
    SourceSettings settings;
    settings.name = "web";
    settings.type = 3;
    settings.url = url;
    QVERIFY(desk.data.setSources({settings}, "step").isSet());
    QCOMPARE(desk.document.rootMembers(), before);
    QCOMPARE(desk.document.history()->count(), 0);
    QVERIFY(!desk.document.save().isSet());
    QFile list(path("list.json"));
    QFile saved(path("p.json"));
    QVERIFY(list.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), torn);
    const QJsonObject root = QJsonDocument::fromJson(saved.readAll()).object();
    QCOMPARE(root.value("sources"), stored);
    settings.url = "http://127.0.0.1/?token=${env:TOKEN}";
    QCOMPARE(desk.data.setSources({settings}, "step").isSet(), isBroken);
}

void TestLiveData::aMillionRowsAreCountedAside()
{
    constexpr int Rows = 1000000;
    QVERIFY(live::write(path("s.csv"), live::records(Rows)));
    QVERIFY(live::write(path("p.json"), live::programme(QJsonArray{live::csvSource("s", "s.csv")},
                                                        {live::item("Live", Key)})));
    LoopWatch watch;
    Desk desk(path("p.json"));
    LTextEffectNode *const item = desk.items.at(0);
    desk.pages.watch(item);
    QTRY_COMPARE_WITH_TIMEOUT(desk.rows("s"), Rows, 30000);
    QElapsedTimer counting;
    counting.start();
    const auto hasFar = [&] {
        return !desk.pages.page(item, Rows / 2 - 2).isNull();
    };
    QVERIFY(!hasFar() && desk.pages.isCounting(item));
    qInfo("a page far ahead is answered for within %lld ms", counting.elapsed());
    bool isFound = false;
    QObject::connect(&desk.pages, &ItemPages::pagesChanged, [&] { isFound = hasFar(); });
    QTRY_VERIFY_WITH_TIMEOUT(isFound, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(item->GetPageCount() >= Rows / 2, 60000);
    qInfo("%d pages in %lld ms, longest gap %lld ms", item->GetPageCount(), counting.elapsed(),
          watch.longest());
    QVERIFY(watch.longest() < 1000); // counting at one go takes ten times that
    QVERIFY(!desk.pages.page(item, item->GetPageCount() - 1).isNull());
    QVERIFY(desk.pages.page(item, item->GetPageCount()).isNull());
}

QTEST_MAIN(TestLiveData)
#include "tst_livedata.moc"
