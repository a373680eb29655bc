// The sound player on Qt Multimedia, a module of its own: the programs load it with their first
// sound, so neither Qt Multimedia nor the sound server's client is loaded at their start.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

namespace {

// Length of a PCM WAV from its header, in ms; 0 when the header can't tell.
int wavDurationMs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8)
            return 0;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 12)
                return 0;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
        } else if (chunk.startsWith("data")) {
            return byteRate ? int(qint64(size) * 1000 / byteRate) : 0;
        } else if (!f.seek(f.pos() + size + (size & 1))) {
            return 0;
        }
    }
    return 0;
}

// The one player of the process: a new sound replaces the one playing, as on the old desktop.
QSoundEffect* player()
{
    static QPointer<QSoundEffect> effect;
    if (!effect && QCoreApplication::instance())
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

}  // namespace

// Plays the WAV at an absolute path; with wait, returns when it has ended (bounded by its
// length). Nothing happens without a sound device.
// runWait runs the wait (the layer's, which the end of the program leaves).
extern "C" Q_DECL_EXPORT void kq_play_wav(const char* utf8Path, int wait,
                                          int (*runWait)(QEventLoop&, QEventLoop::ProcessEventsFlags))
{
    const QString path = QString::fromUtf8(utf8Path);
    // Without a device the player would report "playing" forever: nothing to wait for.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    QSoundEffect* effect = player();
    if (!effect)
        return;
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    if (!wait)
        return;

    // Bounded by the sound's own length, so a device that stalls can't hold the program.
    const int length = wavDurationMs(path);
    QEventLoop loop;
    QTimer::singleShot(length > 0 ? length + 500 : 10000, &loop, &QEventLoop::quit);
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
        if (!effect->isPlaying())
            loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
        if (effect->status() == QSoundEffect::Error)
            loop.quit();
    });
    if (runWait)
        runWait(loop, QEventLoop::ExcludeUserInputEvents);
    else
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}
