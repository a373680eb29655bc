// Data files of the reading family made in code.
#pragma once

#include <QByteArray>

namespace assets {

// The delivered word list ("wortlst.kq1" and "wortlst.b_"): twenty words of the eleven
// sounds, one letter a sound, stored as the word-list editor stores what a teacher types.
QByteArray deliveredWordList();

} // namespace assets
