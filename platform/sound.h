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

}  // namespace vb
