// What a word of the command line, a dropped link or a typed address is.

#include "desktop/OpenTarget.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifndef Q_OS_WIN
#include <cerrno>

#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using Kind = OpenTarget::Kind;

Q_DECLARE_METATYPE(OpenTarget::Kind)

class tst_OpenTarget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_data();
    void paths();
    void addressesKeepTheirText_data();
    void addressesKeepTheirText();
    void typed_data();
    void typed();
    void files_data();
    void files();
    void urls_data();
    void urls();
    void aFolderAndNothing();
    void aPipe();
    void aFileThatCannotBeOpened();
    void dropped_data();
    void dropped();
};

void tst_OpenTarget::paths_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("path"); // below the folder
    QTest::newRow("relative") << u"film.mp4"_s << u"film.mp4"_s;
    QTest::newRow("relative, in a folder") << u"./a/film.mp4"_s << u"./a/film.mp4"_s;
    QTest::newRow("blanks") << u" a  film .mp4 "_s << u" a  film .mp4 "_s;
    QTest::newRow("not ASCII") << u"Fërn 電視.mp4"_s << u"Fërn 電視.mp4"_s;
    QTest::newRow("percent signs stay") << u"100%41.mp4"_s << u"100%41.mp4"_s;
    QTest::newRow("a name like an option") << u"--film"_s << u"--film"_s;
    QTest::newRow("a file: URL") << u"file://%FOLDER%/a%20film%23%C3%AB%25.mp4"_s
                                 << u"a film#ë%.mp4"_s;
    QTest::newRow("a file: URL with the machine")
        << u"FILE://localhost%FOLDER%/film.mp4"_s << u"film.mp4"_s;
    QTest::newRow("a file: URL with the machine's name")
        << u"file://"_s + QSysInfo::machineHostName() + u"%FOLDER%/film.mp4"_s << u"film.mp4"_s;
    QTest::newRow("a file: URL with one slash") << u"file:%FOLDER%/film.mp4"_s << u"film.mp4"_s;
#ifdef Q_OS_WIN
    QTest::newRow("backslashes") << u"a\\film.mp4"_s << u"a/film.mp4"_s;
#else
    QTest::newRow("a colon is no scheme") << u"news: at ten.ts"_s << u"news: at ten.ts"_s;
#endif
}

void tst_OpenTarget::paths()
{
    QCOMPARE(openAddress({}, PrivateProfile::current().root()), QString());
    QFETCH(QString, word);
    QFETCH(const QString, path);
    const QString folder = PrivateProfile::current().root();
    // On Windows the path of a URL begins before the drive.
    word.replace("%FOLDER%"_L1, QUrl::fromLocalFile(folder).path());
    QCOMPARE(openAddress(word, folder), folder + u'/' + path);
    // From wherever it was started.
    if (!path.startsWith(u'.')) {
        QCOMPARE(openAddress(folder + u'/' + path, u"/elsewhere"_s), folder + u'/' + path);
    }
}

void tst_OpenTarget::addressesKeepTheirText_data()
{
    QTest::addColumn<QString>("word");
    for (const QString &word :
         {u"http://127.0.0.1/a b|c?x=%zz&y=ë"_s, u"HTTPS://User:p%40w@Host/x.m3u"_s,
          u"udp://@239.0.0.1:1234"_s, u"http/ts://127.0.0.1/1"_s}) {
        QTest::newRow(qPrintable(word)) << word;
    }
}

void tst_OpenTarget::addressesKeepTheirText()
{
    QFETCH(const QString, word);
    QCOMPARE(openAddress(u"  "_s + word + u'\n', u"/"_s), word);
}

void tst_OpenTarget::typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("a URL") << u" rtsp://127.0.0.1/1 "_s << u"rtsp://127.0.0.1/1"_s;
    QTest::newRow("a server") << u"127.0.0.1:80/1.ts"_s << u"http://127.0.0.1:80/1.ts"_s;
    QTest::newRow("a path") << QDir::rootPath() + u"a b/c.ts"_s << QDir::rootPath() + u"a b/c.ts"_s;
    QTest::newRow("a file: URL") << QUrl::fromLocalFile(QDir::rootPath() + u"a b"_s).toString()
                                 << QDir::rootPath() + u"a b"_s;
}

void tst_OpenTarget::typed()
{
    QFETCH(const QString, text);
    QTEST(typedAddress(text), "address");
}

void tst_OpenTarget::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Kind>("kind");
    const QByteArray list = "#EXTM3U\n#EXTINF:-1,One\nhttp://127.0.0.1:9/1\n";
    const QByteArray stream = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:4\n"
                              "#EXTINF:4,\n0.ts\n#EXT-X-ENDLIST\n";
    const QByteArray streams = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8\n";
    QTest::newRow("a list") << u"list.m3u"_s << list << Kind::Playlist;
    QTest::newRow("a list in UTF-8") << u"list.m3u8"_s << list << Kind::Playlist;
    QTest::newRow("a suffix in capitals") << u"LIST.M3U"_s << "http://x/1\n"_ba << Kind::Playlist;
    QTest::newRow("a list without a suffix") << u"get"_s << list << Kind::Playlist;
    QTest::newRow("a list with a byte order mark and blanks")
        << u"list.txt"_s << "\xef\xbb\xbf \r\n"_ba + list << Kind::Playlist;
    QTest::newRow("a list without its first line")
        << u"list.txt"_s << list.mid(8) << Kind::Playlist;
    QTest::newRow("an HLS stream") << u"film.m3u8"_s << stream << Kind::Film;
    QTest::newRow("HLS streams") << u"film.m3u8"_s << streams << Kind::Film;
    QTest::newRow("an HLS stream under the other suffix") << u"a.m3u"_s << stream << Kind::Film;
    QTest::newRow("a film") << u"A  film, %41 ë#?.mp4"_s << "\0\0\0 ftypisom"_ba << Kind::Film;
    QTest::newRow("no suffix") << u"film"_s << "G"_ba << Kind::Film;
}

void tst_OpenTarget::files()
{
    QFETCH(QString, name);
    QFETCH(const QByteArray, content);
    QFETCH(const Kind, kind);
#ifdef Q_OS_WIN
    name.remove(u'?');
#endif
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    writeFile(path, content);
    const OpenTarget target = openTarget(path);
    QCOMPARE(target.kind, kind);
    if (kind == Kind::Playlist) {
        QCOMPARE(target.title, QFileInfo(name).completeBaseName());
        QCOMPARE(target.address, path);
    } else {
        QCOMPARE(target.title, name.simplified());
        // What libVLC gets needs no more encoding, and names the same file.
        QVERIFY(target.address.startsWith("file:///"_L1));
        QVERIFY(!target.address.contains(u' ') && !target.address.contains(u'#'));
        QCOMPARE(QUrl(target.address).toLocalFile(), path);
    }
}

void tst_OpenTarget::urls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("title");
    const QString host = u"tv.example"_s;
    QTest::newRow("a playlist") << u"http://tv.example:81/a/list.M3U?x=1"_s << Kind::Playlist
                                << host;
    QTest::newRow("an account's playlist")
        << u"http://tv.example/get.php?username=me&password=s3cret&type=m3u_plus&output=ts"_s
        << Kind::Playlist << host;
    QTest::newRow("another get.php") << u"http://tv.example/get.php?id=1"_s << Kind::Live << host;
    QTest::newRow("HLS is a stream") << u"https://tv.example/live.m3u8"_s << Kind::Live << host;
    QTest::newRow("a live stream") << u"http://me:s3cret@tv.example/1.ts"_s << Kind::Live << host;
    QTest::newRow("a path that ends in a password")
        << u"http://tv.example/live/me/s3cret"_s << Kind::Live << host;
    QTest::newRow("a film") << u"http://tv.example/movie/me/s3cret/A%20film.MKV?t=s3cret"_s
                            << Kind::Film << u"A film.MKV"_s;
    for (const QString &scheme : {u"ftp"_s, u"sftp"_s, u"smb"_s}) {
        QTest::newRow(qPrintable(u"a film on a file server: "_s + scheme))
            << scheme + u"://me:s3cret@tv.example/x"_s << Kind::Film << host;
    }
    QTest::newRow("multicast") << u"udp://@239.0.0.1:1234"_s << Kind::Live << u"239.0.0.1"_s;
    QTest::newRow("multicast, any group") << u"rtp://@:1234"_s << Kind::Live << u":1234"_s;
    QTest::newRow("a demuxer in the scheme")
        << u"http/ts://me:s3cret@tv.example/1"_s << Kind::Live << host;
    QTest::newRow("invalid characters") << u"http://tv.example/a b|c.ts"_s << Kind::Live << host;
    QTest::newRow("no server") << u"http:///x.ts"_s << Kind::Unfit << u"http"_s;
    for (const QString &url : {u"vlc://quit"_s, u"v4l2:///dev/video0"_s, u"screen://"_s,
                               u"magnet://x"_s, u"javascript://x"_s}) {
        QTest::newRow(qPrintable(u"not "_s + url)) << url << Kind::Unfit << QString();
    }
}

void tst_OpenTarget::urls()
{
    QFETCH(const QString, url);
    QFETCH(const Kind, kind);
    QFETCH(const QString, title);
    const OpenTarget target = openTarget(openAddress(url, u"/"_s));
    QCOMPARE(target.kind, kind);
    QVERIFY(!target.title.contains("s3cret"_L1));
    QCOMPARE(target.problem.isEmpty(), kind != Kind::Unfit);
    if (!title.isEmpty()) {
        QCOMPARE(target.title, title);
    }
    QCOMPARE(target.address, kind == Kind::Unfit ? QString() : url);
}

void tst_OpenTarget::aFolderAndNothing()
{
    const QTemporaryDir folder;
    for (const QString &path : {folder.path(), folder.filePath(u"gone.mp4"_s), QString()}) {
        const OpenTarget target = openTarget(path);
        QCOMPARE(target.kind, Kind::Unfit);
        QVERIFY(!target.problem.isEmpty());
    }
    QCOMPARE(openTarget(folder.filePath(u"gone.mp4"_s)).title, u"gone.mp4"_s);
}

/// Nobody reads what comes through it but libVLC.
void tst_OpenTarget::aPipe()
{
#ifdef Q_OS_WIN
    QSKIP("pipes are no files");
#else
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"a pipe.m3u"_s);
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR), 0);
    const OpenTarget target = openTarget(path);
    QCOMPARE(target.kind, Kind::Live);
    QCOMPARE(target.title, u"a pipe.m3u"_s);
    QCOMPARE(QUrl(target.address).toLocalFile(), path);
#endif
}

/// Root may read every file: here no more files can be opened at all.
void tst_OpenTarget::aFileThatCannotBeOpened()
{
#ifdef Q_OS_WIN
    QSKIP("has no such limit");
#else
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"film.mp4"_s);
    writeFile(path, "x");
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
    const rlimit none{0, before.rlim_max};
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
    const OpenTarget target = openTarget(path);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &before), 0);
    QCOMPARE(target.kind, Kind::Unfit);
    QCOMPARE(target.title, u"film.mp4"_s);
    QCOMPARE(target.problem, qt_error_string(EMFILE));
    QCOMPARE(openTarget(path).kind, Kind::Film);
#endif
}

void tst_OpenTarget::dropped_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("addresses");
    const QString path = QDir::rootPath() + u"a b/ë%41#.mp4"_s;
    QTest::newRow("files and links")
        << QList<QUrl>{QUrl::fromLocalFile(path), QUrl(u"http://127.0.0.1/x%20y?a=%26"_s)}
        << QString() << QStringList{path, u"http://127.0.0.1/x%20y?a=%26"_s};
    QTest::newRow("a link as text")
        << QList<QUrl>() << u" http://127.0.0.1/x \n"_s << QStringList{u"http://127.0.0.1/x"_s};
    QTest::newRow("other text") << QList<QUrl>() << u"some words: and more\n/etc/passwd"_s
                                << QStringList();
    QTest::newRow("nothing") << QList<QUrl>() << QString() << QStringList();
}

void tst_OpenTarget::dropped()
{
    QFETCH(const QList<QUrl>, urls);
    QFETCH(const QString, text);
    QFETCH(const QStringList, addresses);
    QMimeData data;
    if (!urls.isEmpty()) {
        data.setUrls(urls);
    }
    if (!text.isEmpty()) {
        data.setText(text);
    }
    QCOMPARE(openAddresses(data), addresses);
}

VANTIRO_TEST_GUILESS_MAIN(tst_OpenTarget)
#include "tst_OpenTarget.moc"
