#include "readingdata.h"

#include "wortlistformat.h"

#include <QStringList>

namespace assets {

QByteArray deliveredWordList() {
  // One typed sound a position, "." for an empty one, as in the editor's four boxes.
  static const char *const words[] = {
      "M a m a", "P a p a", "O m a .", "O p a .", "L a m a", "S o f a", "U f o .",
      "E s e l", "L u p e", "F i sch .", "Sch a f .", "M o f a", "L i m o", "M o p s",
      "F e l s", "Sch a l .", "M u s .", "M i a .", "E l f .", "L i s a",
  };
  QByteArray list;
  for (const char *typed : words) {
    const QStringList sounds = QString::fromLatin1(typed).split(u' ');
    frame::Word word;
    for (int p = 0; p < 4; ++p)
      word[p] = {frame::StoredSoundText(sounds[p]), frame::SoundCodeOf(sounds[p], p + 1)};
    list += frame::WordRecords(word);
  }
  return list;
}

} // namespace assets
