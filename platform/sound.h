#pragma once
// Word sounds: a WAV file by name, played in the background or waited for. A missing file,
// a file that is no sound, or a computer without a sound device plays nothing, quietly.
#include <QString>

#include <functional>

namespace vb {

// A bare name is looked up in the current folder (without regard to case, as pictures are).
// A new sound stops the one still playing. With wait, returns when the sound has ended;
// input is dropped meanwhile, painting goes on.
void PlayWav(const QString& file, bool wait = false);

// Tests: hear nothing, learn what would have been played (the full path of an existing file).
using SoundHook = std::function<void(const QString& path, bool wait)>;
void SetSoundHook(SoundHook hook);
// The player module of the installation a program folder belongs to: "lib" beside the
// launcher, one level up for the programs of a family folder; "" when there is none.
QString SoundPlayerPath(const QString& programFolder);
// Tests: the player module to load instead of the one beside the program.
void SetSoundBackend(const QString& path);
// Loads the player module if that has not been tried yet; false when there is none.
bool SoundPlayerAvailable();

}  // namespace vb
