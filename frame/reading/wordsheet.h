#pragma once
// The worksheet of the programs that write a pictured word: the word picture with the word
// beside it in large print letters, the word on the form alone or every word of the draw at
// five a page, on portrait A4.
#include <QPixmap>
#include <QString>

#include <functional>

namespace frame {

class ReadingForm;

constexpr int WordSheetPerPage = 5;

struct WordSheet {
    std::function<QPixmap()> picture;      // the word picture on the form now
    std::function<QString()> word;         // its word as the sheet prints it
    std::function<void(bool)> busy;        // the next-task button's captions
    std::function<void()> failed;          // a failed sheet of all words puts the task back
};

// The print-quality dialog, then the pages; the last word printed of all words stays the task.
void PrintWordSheet(ReadingForm& form, const WordSheet& sheet);

}  // namespace frame
