#include "PanelFixture.h"
#include "desktop/MprisClient.h"
#include "ui/DesktopControls.h"
#include "ui/PosterImage.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>
#include <optional>

/// What the desktop is told of what plays, and what it asks for: real sound, over a real bus.
class tst_DesktopControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { bus = std::make_unique<PrivateBus>(); }
    void cleanupTestCase() { bus.reset(); }
    void init();
    void cleanup();
    void theDesktopControlsAFilm();
    void aChannelHasNoPlaces();
    void nothingTellsCredentials();
    void onlyAPosterOnDiskIsShown();
    void theWindowTellsWhatPlays();
    void mediaKeys();

private:
    QString status() const { return desktop->get(u"PlaybackStatus"_s).toString(); }

    std::unique_ptr<PrivateBus> bus;
    std::optional<PanelFixture> fixture;
    std::unique_ptr<MprisClient> desktop;
    DesktopControls *controls = nullptr;
};

void tst_DesktopControls::init()
{
    fixture.emplace();
    fixture->window.setWindowTitle(u"Vantiro Player"_s);
    desktop = std::make_unique<MprisClient>(bus.get());
    controls =
        new DesktopControls(&fixture->player, &fixture->session, &fixture->panel, &fixture->window);
    QTRY_VERIFY(desktop->isThere());
}

void tst_DesktopControls::cleanup()
{
    delete controls;
    fixture.reset();
    desktop.reset();
    QTRY_VERIFY(!bus->hasService(MprisClient::name()));
}

void tst_DesktopControls::theDesktopControlsAFilm()
{
    fixture->playSound();
    QTRY_COMPARE(status(), u"Playing"_s);
    QTRY_VERIFY(desktop->get(u"CanSeek"_s).toBool());
    QVERIFY(desktop->metadata().value(u"mpris:length"_s).toLongLong() > 9'000'000);
    desktop->call(u"Play"_s); // it does
    QCOMPARE(status(), u"Playing"_s);
    desktop->call(u"Pause"_s);
    QCOMPARE(status(), u"Paused"_s);
    QTRY_VERIFY(!fixture->player.isPlaying());
    desktop->call(u"Pause"_s); // it is
    QCOMPARE(status(), u"Paused"_s);
    desktop->call(u"PlayPause"_s);
    QTRY_VERIFY(fixture->player.isPlaying());
    desktop->call(u"Seek"_s, {qlonglong{5'000'000}});
    QTRY_VERIFY(desktop->get(u"Position"_s).toLongLong() >= 4'900'000);
    desktop->set(u"Volume"_s, 0.4);
    QCOMPARE(fixture->volumeSlider.value(), 40);
    QCOMPARE(desktop->get(u"Volume"_s), 0.4);
    desktop->call(u"Stop"_s);
    QCOMPARE(status(), u"Stopped"_s);
    QCOMPARE(fixture->session.state(), PlaybackSession::State::Idle);
    QCOMPARE(desktop->metadata(), QVariantMap());
}

void tst_DesktopControls::aChannelHasNoPlaces()
{
    fixture->play(StreamKind::Live, u"News"_s);
    QCOMPARE(desktop->metadata().value(u"xesam:title"_s), u"News"_s);
    QVERIFY(!desktop->metadata().contains(u"mpris:length"_s));
    QCOMPARE(desktop->get(u"CanSeek"_s), false);
    QCOMPARE(desktop->get(u"CanGoNext"_s), false);
    controls->setNeighbours(true, true);
    QCOMPARE(desktop->get(u"CanGoNext"_s), true);
    const QSignalSpy next(controls, &DesktopControls::nextRequested);
    const QSignalSpy previous(controls, &DesktopControls::previousRequested);
    desktop->call(u"Next"_s);
    desktop->call(u"Previous"_s);
    QCOMPARE(next.size(), 1);
    QCOMPARE(previous.size(), 1);
}

void tst_DesktopControls::nothingTellsCredentials()
{
    fixture->play(StreamKind::Live, u"http://127.0.0.1:1/live/anna/pa55word/1.ts"_s);
    const QString title = desktop->metadata().value(u"xesam:title"_s).toString();
    QVERIFY(title.startsWith("http://127.0.0.1"_L1));
    QVERIFY2(!title.contains("pa55word"_L1), qPrintable(title));
    QVERIFY(!fixture->window.windowTitle().contains("pa55word"_L1));
}

void tst_DesktopControls::onlyAPosterOnDiskIsShown()
{
    const QString url = u"http://user:pa55word@127.0.0.1:1/poster.png"_s;
    controls->setPosterUrl(url);
    fixture->play(StreamKind::Movie);
    QVERIFY(!desktop->metadata().contains(u"mpris:artUrl"_s));
    const QString path = posterCachePath(url);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    controls->setPosterUrl(url);
    QCOMPARE(desktop->metadata().value(u"mpris:artUrl"_s),
             QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    QVERIFY(file.remove());
}

void tst_DesktopControls::theWindowTellsWhatPlays()
{
    QCOMPARE(fixture->window.windowTitle(), u"Vantiro Player"_s);
    fixture->play(StreamKind::Movie, u"Ada [*]"_s);
    QCOMPARE(fixture->window.windowTitle(), u"Ada [*][*] - Vantiro Player"_s);
    fixture->interrupt();
    QCOMPARE(fixture->window.windowTitle(), u"Vantiro Player"_s);
    fixture->play(StreamKind::Live, u"News"_s);
    fixture->session.stop();
    QCOMPARE(fixture->window.windowTitle(), u"Vantiro Player"_s);
}

void tst_DesktopControls::mediaKeys()
{
    fixture->playSoundFromItsMiddle();
    QTRY_VERIFY(desktop->get(u"CanSeek"_s).toBool());
    const QSignalSpy next(controls, &DesktopControls::nextRequested);
    const QSignalSpy previous(controls, &DesktopControls::previousRequested);
    fixture->pressKey(Qt::Key_MediaPlay);
    QTRY_VERIFY(!fixture->player.isPlaying());
    fixture->pressKey(Qt::Key_MediaTogglePlayPause);
    QTRY_VERIFY(fixture->player.isPlaying());
    fixture->pressKey(Qt::Key_MediaPause);
    QTRY_VERIFY(!fixture->player.isPlaying());
    fixture->pressKey(Qt::Key_AudioRewind);
    QTRY_VERIFY(fixture->player.timeMs() < 1000);
    fixture->pressKey(Qt::Key_MediaNext);
    QCOMPARE(next.size(), 1);
    fixture->pressKey(Qt::Key_MediaPrevious);
    QCOMPARE(previous.size(), 1);
    fixture->pressKey(Qt::Key_MediaStop);
    QCOMPARE(fixture->session.state(), PlaybackSession::State::Idle);
}

VANTIRO_TEST_MAIN(tst_DesktopControls)
#include "tst_DesktopControls.moc"
