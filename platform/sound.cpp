/*
 * Resolves a sound name without regard to case in the current folder and makes it absolute, then
 * hands it to the test hook when one is set, else to the player module's kq_play_wav, along with
 * RunWait so the module's wait goes through the layer. The module's path comes from
 * SetSoundBackend, else from SoundPlayerPath beside the program. Loading is tried only once, so a
 * backend set after the first sound or SoundPlayerAvailable has no effect.
 */
#include "sound.h"

#include "app.h"
#include "picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vb {

namespace {

SoundHook& hook()
{
    static SoundHook h;
    return h;
}

QString& backendPath()
{
    static QString path;
    return path;
}

// The module runs its wait through the layer, so the end of the program leaves it at once.
using WaitFn = int (*)(QEventLoop&, QEventLoop::ProcessEventsFlags);
using PlayFn = void (*)(const char*, int, WaitFn);

// The player module, loaded with the first sound.
PlayFn player()
{
    // A module missing at the first try is never looked for again.
    static bool tried = false;
    static PlayFn play = nullptr;
    if (tried)
        return play;
    tried = true;
    const QString path = backendPath().isEmpty() ? SoundPlayerPath(QCoreApplication::applicationDirPath())
                                                 : backendPath();
    if (!path.isEmpty())
        play = reinterpret_cast<PlayFn>(QLibrary(path).resolve("kq_play_wav"));
    return play;
}

}  // namespace

QString SoundPlayerPath(const QString& programFolder)
{
    const QDir dir(programFolder);
    // Example: for "/opt/kq/bin" this tries "/opt/kq/bin/lib/libkqsound.so" and then
    // "/opt/kq/lib/libkqsound.so", and the canonical path resolves the "..".
    for (const QString& candidate : {QStringLiteral("lib/libkqsound.so"), QStringLiteral("../lib/libkqsound.so")}) {
        const QFileInfo f(dir.filePath(candidate));
        if (f.isFile())
            return f.canonicalFilePath();
    }
    return {};
}

void PlayWav(const QString& file, bool wait)
{
    if (file.isEmpty())
        return;
    const QString found = FindFileNoCase(CurDir(), file);
    if (found.isEmpty())
        return;
    const QString path = QFileInfo(found).absoluteFilePath();
    // With a hook set, the player module is never loaded.
    if (hook()) {
        hook()(path, wait);
        return;
    }
    if (PlayFn play = player())
        play(path.toUtf8().constData(), wait ? 1 : 0, &RunWait);
}

void SetSoundHook(SoundHook h) { hook() = std::move(h); }

void SetSoundBackend(const QString& path) { backendPath() = path; }

bool SoundPlayerAvailable() { return player() != nullptr; }

}  // namespace vb
