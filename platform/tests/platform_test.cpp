// The form layer as the programs rely on it: lifecycle and unload modes, modal loops
// answered by scripts, the handler guard, values set from code firing Click, key preview,
// default and cancel buttons, menus growing the window, pictures by name.
#include "controls.h"
#include "desktopview.h"
#include "drag.h"
#include "form.h"
#include "picture.h"
#include "pngedit.h"
#include "singleinstance.h"
#include "testkit.h"
#include "timer.h"
#include "vberror.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMap>
#include <QPainter>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <functional>
#include <map>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class Recorder : public vb::Form {
public:
    explicit Recorder(const QString& name = QStringLiteral("Recorder")) : vb::Form(name)
    {
        KeyPreview = true;
        SetInnerSize(3000, 2000);
    }
    void Form_Load() override { log << "load"; }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        log << QStringLiteral("query %1").arg(mode);
        cancel = refuse ? -1 : 0;
    }
    void Form_Unload() override { log << "unload"; }
    void Form_KeyDown(int code, int shift) override { log << QStringLiteral("down %1 %2").arg(code).arg(shift); }
    void Form_KeyPress(int ascii) override { log << QStringLiteral("press %1").arg(ascii); }
    QStringList log;
    bool refuse = false;
};

using PlatformTest = testkit::GuiTest;

TEST_F(PlatformTest, UnloadAsksQueryUnloadWithItsModeAndCanBeRefused)
{
    auto* f = new Recorder;
    QPointer<Recorder> guard(f);
    f->Show();
    f->refuse = true;
    f->close();  // the close box
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_EQ(f->log, (QStringList{"load", "query 0"}));
    EXPECT_TRUE(vb::Form::IsFormLoaded("Recorder"));
    EXPECT_FALSE(vb::Form::IsFormLoaded("recorder"));  // names match exactly

    f->refuse = false;
    EXPECT_TRUE(f->Unload());
    EXPECT_EQ(f->log.mid(2), (QStringList{"query 1", "unload"}));
    EXPECT_FALSE(vb::Form::IsFormLoaded("Recorder"));
    ProcessEvents();
    EXPECT_TRUE(guard.isNull());  // deleted later, never used after its unload
}

TEST_F(PlatformTest, ModalShowReturnsWhenTheScriptUnloadsTheForm)
{
    auto* f = new Recorder;
    bool ranInside = false;
    AnswerModal([&](vb::Form* shown) {
        ranInside = shown == f && vb::Form::ActiveModal() == f;
        shown->Unload();
    });
    f->ShowModal();
    EXPECT_TRUE(ranInside);
    EXPECT_EQ(vb::Form::ActiveModal(), nullptr);
}

TEST_F(PlatformTest, HandlerErrorShowsItsGermanDescriptionAndEndsTheProgram)
{
    auto* f = new Recorder;
    f->Show();
    vb::Guard([] { vb::Raise(53); });
    EXPECT_EQ(messages, (QStringList{"Datei nicht gefunden"}));
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
    // Nothing runs after the end.
    bool ran = false;
    vb::Guard([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(PlatformTest, ValuesSetFromCodeFireClickAsTheUsersChoice)
{
    auto* f = new Recorder;
    QStringList clicks;
    auto* a = new vb::OptionButton(f->Client(), "a");
    auto* b = new vb::OptionButton(f->Client(), "b");
    auto* check = new vb::CheckBox(f->Client(), "c");
    auto* combo = new vb::ComboBox(f->Client());
    combo->addItems({"0", "1"});
    combo->setEnabled(false);
    a->Click = [&] { clicks << "a"; };
    b->Click = [&] { clicks << "b"; };
    check->Click = [&] { clicks << "check"; };
    combo->Click = [&] { clicks << "combo"; };

    a->SetValue(true);
    b->SetValue(true);
    check->SetValue(1);
    check->SetValue(1);  // no change, no click
    combo->SetListIndex(1);  // also while disabled
    EXPECT_EQ(clicks, (QStringList{"a", "b", "check", "combo"}));
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
}

TEST_F(PlatformTest, AListBoxClicksWhenTheKeysMoveItsSelection)
{
    auto* f = new Recorder;
    auto* list = new vb::ListBox(f->Client());
    list->addItems({"Anna", "Ben", "Carl"});
    int clicks = 0;
    list->Click = [&] { ++clicks; };
    f->Show();
    list->SetListIndex(0);
    PressKey(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 1);
    PressKey(list, Qt::Key_Up);
    PressKey(list, Qt::Key_Up);  // already at the top: no choice made
    EXPECT_EQ(clicks, 3);
    list->clear();
    list->addItem("Dora");
    EXPECT_EQ(clicks, 3);  // filling the list is no choice
}

// The check style: a click anywhere on an item or the space bar changes its mark, and every
// change clicks once; items flow down into columns side by side.
TEST_F(PlatformTest, ACheckedListMarksByMouseAndKeyAndClicksOnEveryChange)
{
    auto* f = new Recorder;
    f->SetInnerSize(6000, 3500);
    auto* list = new vb::ListBox(f->Client());
    vb::PlaceTwips(list, 0, 0, 6015, 2760);
    list->SetCheckStyle(true);
    list->SetColumns(3);
    for (int i = 0; i < 36; ++i)
        list->addItem(QString::number(i));
    int clicks = 0;
    list->Click = [&] { ++clicks; };
    f->Show();
    ProcessEvents();

    const auto clickItem = [&](int i) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(i)).center() + QPoint(10, 0));
    };
    clickItem(4);
    EXPECT_TRUE(list->Selected(4));
    EXPECT_EQ(clicks, 1);
    clickItem(4);
    EXPECT_FALSE(list->Selected(4));
    EXPECT_EQ(clicks, 2);
    list->setCurrentRow(7);
    PressKey(list, Qt::Key_Space);
    EXPECT_TRUE(list->Selected(7));
    PressKey(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 8);
    EXPECT_EQ(clicks, 3) << "moving changes no mark";
    list->SetSelected(9, true);
    list->SetSelected(9, true);  // no change, no click
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(list->SelCount(), 2);

    // Column after column, three across the box without scrolling.
    int rows = 1;
    while (rows < 36 && list->visualItemRect(list->item(rows)).left() == list->visualItemRect(list->item(0)).left())
        ++rows;
    EXPECT_GE(rows, 12) << "36 items fit in three columns";
    const QRect first = list->visualItemRect(list->item(0));
    const QRect next = list->visualItemRect(list->item(rows));
    EXPECT_EQ(next.top(), first.top());
    EXPECT_GT(next.left(), first.right());
    EXPECT_LE(list->visualItemRect(list->item(35)).right(), list->viewport()->width());
}

TEST_F(PlatformTest, AMessageBoxOverAModalFormSurvivesTheEndOfTheProgram)
{
    // A real box this time: the program ends while it is open, and the modal form it belongs
    // to is deleted with it.
    vb::SetMsgBoxHook(nullptr);
    auto* dialog = new Recorder("Dialog");
    bool returned = false;
    AnswerModal([&](vb::Form*) {
        QTimer::singleShot(0, [] {
            vb::Form::UnloadAll(vb::AppWindows, true);
            vb::End();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        // The box the end closed answers No, as the word-list questions rely on.
        EXPECT_EQ(vb::MsgBox("Wirklich?", vb::vbYesNo, QString()), vb::vbNo);
        returned = true;
    });
    dialog->ShowModal();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(vb::Ending());
}

TEST_F(PlatformTest, KeyPreviewSeesKeysOfInnerControlsOnce)
{
    auto* f = new Recorder;
    auto* button = new vb::CommandButton(f->Client(), "x");
    f->Show();
    PressKey(button, Qt::Key_F6, Qt::ShiftModifier);
    PressKey(f, Qt::Key_7);
    EXPECT_EQ(f->log.mid(1), (QStringList{"down 16 1", "down 117 1", "down 55 0", "press 55"}));
}

TEST_F(PlatformTest, ADisabledFormTakesNoKeysClicksOrCloseAndKeepsItsLook)
{
    auto* f = new Recorder;
    auto* button = new vb::CommandButton(f->Client(), "x");
    int clicks = 0;
    button->Click = [&] { ++clicks; };
    f->Show();
    f->SetEnabled(false);
    PressKey(button, Qt::Key_F6);
    ClickOn(button);
    f->close();
    ProcessEvents();
    EXPECT_EQ(f->log, QStringList{"load"});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_TRUE(button->isEnabled()) << "not greyed";
    f->SetEnabled(true);
    PressKey(button, Qt::Key_F6);
    ClickOn(button);
    EXPECT_EQ(f->log.mid(1), QStringList{"down 117 0"});
    EXPECT_EQ(clicks, 1);
    // Disabled the Qt way (a print run greys the form): no keys either.
    f->setEnabled(false);
    PressKey(button, Qt::Key_F6);
    EXPECT_EQ(f->log.size(), 2);
}

TEST_F(PlatformTest, AGraphicalButtonWithACaptionShowsThePictureAboveIt)
{
    auto* f = new Recorder;
    auto* button = new vb::CommandButton(f->Client(), QStringLiteral("Spiel starten"));
    vb::PlacePixels(button, 10, 10, 105, 81);
    QPixmap picture(30, 30);
    picture.fill(Qt::magenta);
    button->SetPicture(picture);
    f->Show();
    const QImage face = button->grab().toImage();
    QRect shown;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) == QColor(Qt::magenta).rgb())
                shown |= QRect(x, y, 1, 1);
    ASSERT_EQ(shown.size(), QSize(30, 30));
    EXPECT_EQ(button->PictureRect(), shown);
    EXPECT_NEAR(shown.center().x(), 52, 2);
    EXPECT_LT(shown.bottom(), 81 - button->fontMetrics().height() - 2) << "above the caption";
}

// Keys pressed while a pause runs are lost, not judged once it is over.
TEST_F(PlatformTest, APauseDropsTheKeys)
{
    auto* f = new Recorder;
    f->Show();
    vb::SetClock(nullptr);   // the real clock's pause
    QTimer::singleShot(10, f, [f] {
        QCoreApplication::postEvent(f, new QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8"));
    });
    vb::Pause(60);
    ProcessEvents();
    vb::SetClock(&clock);
    EXPECT_EQ(f->log, QStringList{"load"});
    PressKey(f, Qt::Key_9);
    EXPECT_EQ(f->log.last(), "press 57");
}

TEST_F(PlatformTest, AnAutoSizeLabelTakesItsCaptionsWidthWhileHiddenSoLabelsStandEdgeToEdge)
{
    auto* f = new Recorder;
    auto* first = new vb::Label(f->Client());
    auto* second = new vb::Label(f->Client());
    for (vb::Label* l : {first, second}) {
        l->setFont(vb::ArialFont(48, true));
        l->SetAutoSize(true);
        l->hide();
    }
    vb::PlacePixels(first, 16, 8, 18, 75);
    first->SetCaption(QStringLiteral("Sch"));
    const QFontMetrics fm(vb::ArialFont(48, true));
    EXPECT_EQ(first->width(), fm.horizontalAdvance(QStringLiteral("Sch"))) << "while hidden";
    EXPECT_EQ(first->height(), fm.height());
    EXPECT_EQ(first->pos(), QPoint(16, 8)) << "the left edge stays";
    second->move(first->x() + first->width(), 8);
    second->SetCaption(QStringLiteral("f"));
    first->show();
    second->show();
    f->Show();
    // Ink of both letters, no blank column wider than the letters' own side bearings.
    const QImage row = f->Client()->grab().toImage();
    int lastInk = -1, widestGap = 0;
    for (int x = 16; x < second->x() + second->width(); ++x) {
        bool ink = false;
        for (int y = 8; y < 8 + first->height() && !ink; ++y)
            ink = qGray(row.pixel(x, y)) < 100;
        if (ink) {
            if (lastInk >= 0)
                widestGap = std::max(widestGap, x - lastInk - 1);
            lastInk = x;
        }
    }
    EXPECT_LT(widestGap, 12);
    first->SetCaption(QString());
    EXPECT_EQ(first->width(), 0);
    first->SetAutoSize(false);
    first->SetCaption(QStringLiteral("Schaf"));
    EXPECT_EQ(first->width(), 0) << "without AutoSize the size is the design's";
}

TEST_F(PlatformTest, EnterAndEscapePressTheDefaultAndCancelButtons)
{
    auto* f = new Recorder;
    auto* ok = new vb::CommandButton(f->Client(), "OK");
    auto* cancel = new vb::CommandButton(f->Client(), "Abbrechen");
    QStringList clicks;
    ok->Click = [&] { clicks << "ok"; };
    cancel->Click = [&] { clicks << "cancel"; };
    f->SetDefaultButton(ok);
    f->SetCancelButton(cancel);
    f->Show();
    PressKey(f, Qt::Key_Return);
    PressKey(f, Qt::Key_Escape);
    EXPECT_EQ(clicks, (QStringList{"ok", "cancel"}));
}

// The keyboard as a child uses it: at start the form holds the keys, not the first button
// made; Return presses only the default button, space nothing, until Tab chooses a button and
// its frame shows it; a click gives no button the keys, and takes them back from one.
TEST_F(PlatformTest, ReturnAndSpacePressOnlyAButtonTheChildSeesChosen)
{
    for (bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault ? "with a default button" : "without");
        auto* f = new Recorder;
        QStringList clicks;
        std::vector<vb::CommandButton*> buttons;
        for (const char* name : {"ende", "antwort", "weiter"}) {
            auto* b = new vb::CommandButton(f->Client(), name);
            vb::PlaceTwips(b, 100 + 900 * int(buttons.size()), 100, 800, 400);
            b->Click = [&clicks, name] { clicks << name; };
            buttons.push_back(b);
        }
        auto* option = new vb::OptionButton(f->Client(), "lang");
        vb::PlaceTwips(option, 100, 800, 800, 400);
        option->Click = [&clicks] { clicks << "lang"; };
        if (withDefault)
            f->SetDefaultButton(buttons[2]);
        f->Show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(QApplication::focusWidget(), f);
        EXPECT_EQ(buttons[2]->isDefault(), withDefault) << "the default button shows it is";
        const auto type = [f](Qt::Key key) {
            TypeKey(f, key);
            ProcessEvents();
        };

        const QStringList byReturn = withDefault ? QStringList{"weiter"} : QStringList{};
        type(Qt::Key_Return);
        type(Qt::Key_Space);
        EXPECT_EQ(clicks, byReturn) << "at start";
        clicks.clear();
        ClickOn(buttons[1]);
        ClickOn(option);
        EXPECT_EQ(QApplication::focusWidget(), f) << "a click gives no button the keys";
        type(Qt::Key_Return);
        type(Qt::Key_Space);
        EXPECT_EQ(clicks, QStringList({"antwort", "lang"}) + byReturn) << "after clicks";
        clicks.clear();

        // A focus the child can't see (given from code) takes neither key, and shows nothing.
        const QImage plain = buttons[0]->grab().toImage();
        buttons[0]->setFocus();
        EXPECT_FALSE(vb::HasVisibleFocus(buttons[0]));
        EXPECT_EQ(buttons[0]->grab().toImage(), plain);
        type(Qt::Key_Return);
        type(Qt::Key_Space);
        EXPECT_EQ(clicks, byReturn) << "unseen focus";
        clicks.clear();

        // Tab chooses the first button, which shows it; then both keys press that one.
        f->setFocus();
        type(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), buttons[0]);
        EXPECT_TRUE(vb::HasVisibleFocus(buttons[0]));
        EXPECT_NE(buttons[0]->grab().toImage(), plain) << "the focus frame is drawn";
        type(Qt::Key_Return);
        type(Qt::Key_Space);
        EXPECT_EQ(clicks, QStringList({"ende", "ende"}));
        clicks.clear();
        // Back to the mouse: a press on the free area takes the keys from the button.
        QTest::mouseClick(f->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 150));
        EXPECT_EQ(QApplication::focusWidget(), f);
        type(Qt::Key_Space);
        EXPECT_TRUE(clicks.isEmpty());
        delete f;
    }
}

// A form that opens with a text box first in its tab order takes the first letters typed
// there; any other form keeps the keys itself, so no button holds a focus nobody sees.
TEST_F(PlatformTest, AFormGivesTheFocusToAFirstControlThatTakesTyping)
{
    enum Kind { Text, DisabledText, ReadOnlyText, EditableCombo, PlainCombo, List, Button };
    struct Case {
        const char* name;
        std::vector<Kind> controls;   // in tab order
        int typedInto;                // index of the control that takes the letters, -1 the form
    };
    const std::vector<Case> cases = {
        {"text box first", {Text, Text, Button}, 0},
        {"buttons only", {Button, Button}, -1},
        {"a button before the text box", {Button, Text}, -1},
        {"a disabled text box first", {DisabledText, Text, Button}, 1},
        {"a disabled text box, then a button", {DisabledText, Button, Text}, -1},
        {"a read-only name box, then a list", {ReadOnlyText, List, Button}, -1},
        {"a combo box with an edit first", {EditableCombo, Button}, 0},
        {"a drop-down list first", {PlainCombo, Text}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new Recorder;
        std::vector<QWidget*> controls;
        for (Kind kind : c.controls) {
            QWidget* w = nullptr;
            if (kind == Text || kind == DisabledText || kind == ReadOnlyText) {
                auto* box = new vb::TextBox(f->Client());
                box->setEnabled(kind != DisabledText);
                if (kind == ReadOnlyText) {
                    box->setReadOnly(true);
                    box->setFocusPolicy(Qt::NoFocus);
                }
                w = box;
            } else if (kind == EditableCombo || kind == PlainCombo) {
                auto* combo = new vb::ComboBox(f->Client());
                combo->setEditable(kind == EditableCombo);
                combo->addItems({"eins", "zwei"});
                combo->setCurrentIndex(-1);
                w = combo;
            } else if (kind == List) {
                auto* list = new vb::ListBox(f->Client());
                list->addItems({"Anna", "Ben"});
                w = list;
            } else {
                w = new vb::CommandButton(f->Client(), "OK");
            }
            vb::PlaceTwips(w, 100, 100 + 500 * int(controls.size()), 1500, 400);
            controls.push_back(w);
        }
        auto* ok = new vb::CommandButton(f->Client(), "Weiter");
        int clicks = 0;
        ok->Click = [&clicks] { ++clicks; };
        f->SetDefaultButton(ok);
        f->Show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QWidget* expected = c.typedInto < 0 ? f : controls[c.typedInto];
        EXPECT_EQ(QApplication::focusWidget(), expected);
        f->log.clear();
        TypeKey(f, Qt::Key_M);
        if (c.typedInto < 0) {
            EXPECT_EQ(f->log, (QStringList{"down 77 0", "press 109"}));
        } else {
            auto* box = qobject_cast<QLineEdit*>(expected);
            auto* combo = qobject_cast<QComboBox*>(expected);
            EXPECT_EQ(box ? box->text() : combo->currentText(), "m");
        }
        // Return presses the default button wherever the focus is.
        TypeKey(f, Qt::Key_Return);
        EXPECT_EQ(clicks, 1);
        delete f;
    }
}

TEST_F(PlatformTest, MenuBarShowsOnlyWithAVisibleMenuAndKeepsTheControlsInPlace)
{
    auto* f = new Recorder;
    vb::Menu* teacher = f->AddMenu("dasmenu", "Lehrermenü");
    teacher->AddItem("Hilfe", "Hilfe");
    teacher->SetVisible(false);
    f->Show();
    const int height = f->Height();
    EXPECT_FALSE(f->MenuBarVisible());
    const int clientTop = f->Client()->y();

    f->SetHeight(height + vb::Form::MenuBarHeightTwips);
    teacher->SetVisible(true);
    EXPECT_TRUE(f->MenuBarVisible());
    EXPECT_EQ(f->Client()->y(), clientTop + vb::Px(vb::Form::MenuBarHeightTwips));
    EXPECT_EQ(f->Client()->height(), vb::Px(height - vb::Form::FrameHeightTwips));
}

// A form deleted while one of its figures is carried (no unload handler ran) lets go of the
// mouse and the drag cursor; a drag of another form's control goes on.
TEST_F(PlatformTest, AFormThatGoesAwayEndsTheDragOfItsControl)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    for (bool own : {true, false}) {
        SCOPED_TRACE(own ? "own control" : "other form's control");
        auto* form = new Recorder;
        Recorder other(QStringLiteral("Other"));
        auto* figure = new vb::PictureBox(own ? form->Client() : other.Client());
        figure->DragIcon = icon;
        bool cancelled = false;
        vb::BeginDrag(figure, [&](QWidget*) { cancelled = true; });
        ASSERT_TRUE(vb::DragActive());
        delete form;
        EXPECT_EQ(vb::DragActive(), !own);
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, !own);
        EXPECT_FALSE(cancelled);
        vb::EndDrag();
    }
}

TEST_F(PlatformTest, PicturesLoadByContentAndNameWithoutCase)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(programDir + "/Bus.b2h", "PNG");
    EXPECT_EQ(vb::LoadPicture("bus.b2h").size(), QSize(4, 3));
    WriteFile(programDir + "/kaputt.b2h", "no picture");
    struct Case {
        QString name;
        int number;
        QString message;   // of the programs' loader, which ends the program with it
    };
    for (const Case& c : {Case{"fehlt.b2h", 53, "Die Bilddatei fehlt.b2h fehlt."},
                          Case{"kaputt.b2h", 481, "Die Bilddatei kaputt.b2h ist beschädigt."}}) {
        try {
            vb::LoadPicture(c.name);
            ADD_FAILURE() << c.name.toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number(), c.number);
        }
        try {
            vb::LoadNamedPicture(c.name);
            ADD_FAILURE() << c.name.toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), c.message);
        }
    }
    EXPECT_EQ(vb::LoadNamedPicture("BUS.b2h", programDir).size(), QSize(4, 3));
}

namespace {

QByteArray pngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A 3x3 picture of transparent black, interlaced, whose pixel stream has `bytes` bytes (42
// fill the seven passes of its rows).
QByteArray interlacedPng(int bytes)
{
    QByteArray header(13, '\0');
    header[3] = 3;    // width
    header[7] = 3;    // height
    header[8] = 8;    // bits a sample
    header[9] = 6;    // red, green, blue, alpha
    header[12] = 1;   // interlaced
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + testkit::PngChunk("IHDR", header) +
           testkit::PngChunk("IDAT", qCompress(QByteArray(bytes, '\0')).mid(4)) + testkit::PngChunk("IEND", {});
}

}  // namespace

// The start-up's check finds a picture as the loader does and tells a whole file from a
// missing, cut or damaged one without keeping its pixels; the two always agree, neither passes
// a PNG damaged inside, also where the decoder would show what it could read, and neither
// refuses a whole picture for what a chunk that only describes it says.
TEST_F(PlatformTest, ThePictureCheckAgreesWithTheLoader)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QByteArray png = pngBytes(image);
    WriteFile(programDir + "/Ganz.png", png);
    WriteFile(programDir + "/lang.png", png + "trailing bytes");
    WriteFile(programDir + "/Kurz.png", png.left(png.size() - 20));
    WriteFile(programDir + "/Kopf.png", png.left(33));
    WriteFile(programDir + "/Rauschen.png", QByteArray(300, '\x5a'));
    image.save(programDir + "/Bitmap.png", "BMP");
    // Every colour type and depth the decoder reads, at a size whose rows end inside a byte;
    // each loads with the colours it was written with.
    QMap<QString, QImage> written{{"Ganz.png", image}};
    QImage odd(37, 23, QImage::Format_ARGB32);
    odd.fill(QColor(10, 200, 30, 128));
    QPainter(&odd).fillRect(3, 4, 20, 9, QColor(250, 120, 0));
    for (const auto& [name, format] : {std::pair{"Palette.png", QImage::Format_Indexed8},
                                       {"Mono.png", QImage::Format_Mono},
                                       {"Grau.png", QImage::Format_Grayscale8},
                                       {"Grau16.png", QImage::Format_Grayscale16},
                                       {"Farbe.png", QImage::Format_RGB888},
                                       {"Farbe64.png", QImage::Format_RGBA64}}) {
        written[name] = odd.convertToFormat(format);
        WriteFile(programDir + "/" + name, pngBytes(written[name]));
    }
    WriteFile(programDir + "/Zeilensprung.png", interlacedPng(42));
    written["Zeilensprung.png"] = QImage(3, 3, QImage::Format_ARGB32);
    written["Zeilensprung.png"].fill(Qt::transparent);
    WriteFile(programDir + "/ZeilensprungKurz.png", interlacedPng(41));
    WriteFile(programDir + "/ZeilensprungLang.png", interlacedPng(43));
    // Damaged inside: a few bytes of the pixel data garbled, the chunk's checksum stale or
    // written anew.
    WriteFile(programDir + "/Mitte.png", testkit::GarblePixelData(png, false));
    WriteFile(programDir + "/MitteNeu.png", testkit::GarblePixelData(png, true));
    // The pixel stream's own checksum garbled, the chunk's written anew: the decoder draws every
    // row and only warns.
    WriteFile(programDir + "/Pruefsumme.png",
              testkit::EditPngChunk(png, "IDAT", [](QByteArray& d) { d[d.size() - 2] = char(d[d.size() - 2] ^ 0x5a); }, true));
    // A row's filter type no decoder knows, in a stream whose every checksum holds.
    WriteFile(programDir + "/Filter.png", testkit::EditPngChunk(png, "IDAT", [](QByteArray& d) {
                  QByteArray rows = qUncompress(QByteArray("\0\1\0\0", 4) + d);
                  rows[rows.size() / 30 * 5] = 9;   // the filter byte of the sixth of 30 rows
                  d = qCompress(rows).mid(4);
              }, true));
    // A text chunk garbled: the decoder drops it and shows the picture.
    QImage titled = image;
    titled.setText("Titel", "Ein blaues Bild");
    WriteFile(programDir + "/Text.png",
              testkit::EditPngChunk(pngBytes(titled), "tEXt", [](QByteArray& d) { d[3] = char(d[3] ^ 0x5a); }, false));
    // Only the checksum of the pixel data garbled: its last byte comes right before the end
    // chunk's length.
    QByteArray sum = png;
    sum[sum.indexOf("IEND") - 5] = char(sum[sum.indexOf("IEND") - 5] ^ 0x5a);
    WriteFile(programDir + "/Summe.png", sum);
    // Chunks that only describe the picture, written in ways libpng complains of (as image
    // editors write some of them), each with a right checksum: the picture is whole.
    const auto withChunks = [&](const QByteArray& chunks) { return png.left(33) + chunks + png.mid(33); };
    const QByteArray resolution("\0\0\x0b\x13\0\0\x0b\x13\x01", 9);
    for (const auto& [name, chunks] :
         {std::pair{"Profil.png", testkit::PngChunk("iCCP", QByteArray("Farben\0\0", 8) + "kein Profil")},
          {"Gamma.png", testkit::PngChunk("sRGB", QByteArray(1, '\0')) +
                            testkit::PngChunk("gAMA", QByteArray("\0\x01\x86\xa0", 4))},
          {"Aufloesung.png", testkit::PngChunk("pHYs", resolution) + testkit::PngChunk("pHYs", resolution)},
          {"Notiz.png", testkit::PngChunk("zTXt", QByteArray("Titel\0\0", 7) + "nicht gepackt")},
          {"Bits.png", testkit::PngChunk("sBIT", QByteArray(4, '\0'))}}) {
        WriteFile(programDir + "/" + name, withChunks(chunks));
        written[name] = image;
    }
    // Not a picture a decoder takes, each checksum right: a critical chunk of a kind nobody
    // knows, a palette of 300 colours, and sizes beyond what a program takes (a side over a
    // million pixels, more pixels than 256 MB hold), which are refused before any memory is
    // taken for them.
    QByteArray palette(13, '\0');
    palette[3] = 2, palette[7] = 2, palette[8] = 8, palette[9] = 3;
    WriteFile(programDir + "/Unbekannt.png", withChunks(testkit::PngChunk("ZZZZ", "x")));
    WriteFile(programDir + "/Palette300.png",
              QByteArray("\x89PNG\r\n\x1a\n", 8) + testkit::PngChunk("IHDR", palette) +
                  testkit::PngChunk("PLTE", QByteArray(900, '\0')) +
                  testkit::PngChunk("IDAT", qCompress(QByteArray(6, '\0')).mid(4)) + testkit::PngChunk("IEND", {}));
    // Whole pixel data for the header's size, or a few bytes where that would be gigabytes.
    const auto sized = [](quint32 width, quint32 height, bool wholeData = true) {
        QByteArray header(13, '\0');
        for (int i = 0; i < 4; ++i)
            header[i] = char(width >> (24 - 8 * i)), header[4 + i] = char(height >> (24 - 8 * i));
        header[8] = 1;   // one bit a pixel, grey: the file stays small
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + testkit::PngChunk("IHDR", header) +
               testkit::PngChunk("IDAT", qCompress(QByteArray(wholeData ? qsizetype(height) * (1 + (width + 7) / 8) : 16, '\0')).mid(4)) +
               testkit::PngChunk("IEND", {});
    };
    WriteFile(programDir + "/Breit.png", sized(1000001, 1));
    WriteFile(programDir + "/Riesig.png", sized(9000, 9000));
    WriteFile(programDir + "/Ueberlauf.png", sized(0x7fffffff, 0x7ffffff0, false));
    struct Case {
        QString name;
        QString message;   // "" when the picture is whole
    };
    const Case cases[] = {
        {"Profil.png", ""},
        {"Gamma.png", ""},
        {"Aufloesung.png", ""},
        {"Notiz.png", ""},
        {"Bits.png", ""},
        {"Unbekannt.png", "Die Bilddatei Unbekannt.png ist beschädigt."},
        {"Palette300.png", "Die Bilddatei Palette300.png ist beschädigt."},
        {"Breit.png", "Die Bilddatei Breit.png ist beschädigt."},
        {"Riesig.png", "Die Bilddatei Riesig.png ist beschädigt."},
        {"Ueberlauf.png", "Die Bilddatei Ueberlauf.png ist beschädigt."},
        {"Ganz.png", ""},
        {"GANZ.PNG", ""},
        {"Lang.png", ""},                     // bytes after the end chunk: it still loads
        {"Bitmap.png", ""},                   // no PNG: decided by loading it
        {"Palette.png", ""},
        {"Mono.png", ""},
        {"Grau.png", ""},
        {"Grau16.png", ""},
        {"Farbe.png", ""},
        {"Farbe64.png", ""},
        {"Zeilensprung.png", ""},
        {"ZeilensprungKurz.png", "Die Bilddatei ZeilensprungKurz.png ist beschädigt."},
        {"ZeilensprungLang.png", "Die Bilddatei ZeilensprungLang.png ist beschädigt."},
        {"Kurz.png", "Die Bilddatei Kurz.png ist beschädigt."},
        {"Kopf.png", "Die Bilddatei Kopf.png ist beschädigt."},
        {"Rauschen.png", "Die Bilddatei Rauschen.png ist beschädigt."},
        {"Mitte.png", "Die Bilddatei Mitte.png ist beschädigt."},
        {"MitteNeu.png", "Die Bilddatei MitteNeu.png ist beschädigt."},
        {"Pruefsumme.png", "Die Bilddatei Pruefsumme.png ist beschädigt."},
        {"Filter.png", "Die Bilddatei Filter.png ist beschädigt."},
        {"Text.png", "Die Bilddatei Text.png ist beschädigt."},
        {"Summe.png", "Die Bilddatei Summe.png ist beschädigt."},
        {"Fehlt.png", "Die Bilddatei Fehlt.png fehlt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (bool one : {true, false}) {
            QString message;
            try {
                if (one)
                    vb::CheckNamedPicture(c.name);
                else
                    vb::CheckNamedPictures({"Ganz.png", c.name, "Ganz.png"});
            } catch (const vb::VbError& e) {
                message = e.Description();
            }
            EXPECT_EQ(message, c.message);
        }
        QString loaded;
        try {
            const QImage picture = vb::LoadNamedPicture(c.name).toImage();
            EXPECT_FALSE(picture.isNull());
            if (written.contains(c.name))
                EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                          written[c.name].convertToFormat(QImage::Format_ARGB32_Premultiplied));
        } catch (const vb::VbError& e) {
            loaded = e.Description();
        }
        EXPECT_EQ(loaded, c.message);
    }
}

// Timers tick on the fake clock in time order, a new interval starts the count anew, a
// disabled timer is silent, and a tick comes also while a modal form is open.
TEST_F(PlatformTest, TimersTickOnTheClockInTimeOrderAndInsideModalForms)
{
    QStringList ticks;
    auto* form = new Recorder;
    form->Show();
    vb::Timer& slow = *new vb::Timer(form);
    vb::Timer& fast = *new vb::Timer(form);
    slow.Tick = [&] { ticks << QStringLiteral("slow %1").arg(clock.now); };
    fast.Tick = [&] { ticks << QStringLiteral("fast %1").arg(clock.now); };
    slow.SetInterval(1000);
    fast.SetInterval(400);
    clock.Advance(1200);
    EXPECT_EQ(ticks, (QStringList{"fast 400", "fast 800", "slow 1000", "fast 1200"}));

    ticks.clear();
    slow.SetInterval(1000);   // counts from 1200 again
    fast.SetEnabled(false);
    clock.Pause(1000);        // a pause lets the time run as well
    EXPECT_EQ(ticks, (QStringList{"slow 2200"}));
    fast.SetEnabled(true);    // from 2200: due at 2600
    EXPECT_EQ(fast.DueMs(), 2600);
    slow.SetInterval(0);
    EXPECT_EQ(slow.DueMs(), -1);

    ticks.clear();
    auto* dialog = new Recorder(QStringLiteral("Dialog"));
    AnswerModal([&](vb::Form* shown) {
        clock.Advance(400);
        shown->Unload(vb::FormCode, true);
    });
    dialog->ShowModal();
    EXPECT_EQ(ticks, (QStringList{"fast 2600"}));

    // A run-time error in a tick ends the program like any handler's.
    fast.Tick = [] { vb::Raise(53); };
    clock.Advance(400);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(messages.size(), 1);
}

// With the real clock a timer runs on Qt's event loop.
TEST_F(PlatformTest, TimersTickOnTheRealClock)
{
    vb::SetClock(nullptr);
    int ticks = 0;
    vb::Timer t;
    t.Tick = [&] { ++ticks; };
    t.SetInterval(5);
    EXPECT_EQ(t.DueMs(), -1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    t.SetEnabled(false);
    vb::SetClock(&clock);
}

// ---- owner windows ----------------------------------------------------------------------------

// An owned form is a dialog of its owner for the window system (so a window manager keeps it in
// front), and an owner that is activated, by a click on it, passes the activation on to the
// form in front of it. A modal form is a dialog of the form it blocks.
TEST_F(PlatformTest, TheFormInFrontOfItsOwnerTakesTheActivation)
{
    auto* owner = new Recorder(QStringLiteral("Owner"));
    auto* owned = new Recorder(QStringLiteral("Owned"));
    owned->SetOwner(owner);
    owner->Show();
    owned->Show();
    EXPECT_EQ(owned->windowType(), Qt::Dialog);
    EXPECT_EQ(owner->windowType(), Qt::Window);
    EXPECT_EQ(owned->windowHandle()->transientParent(), owner->windowHandle());

    ASSERT_TRUE(QTest::qWaitFor([&] { return owned->isActiveWindow(); }));
    auto* other = new Recorder(QStringLiteral("Other"));
    other->Show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->isActiveWindow(); }));
    owner->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return owned->isActiveWindow(); }));

    AnswerModal([&](vb::Form* dialog) {
        EXPECT_EQ(dialog->windowType(), Qt::Dialog);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), owned->windowHandle());
        dialog->Unload();
    });
    (new Recorder(QStringLiteral("Dialog")))->ShowModal();

    owned->SetOwner(nullptr);
    EXPECT_EQ(owned->windowType(), Qt::Window);
    EXPECT_EQ(owned->windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(owned->isVisible());

    // A modal form with no form shown below it (a start menu before the main form) stays a
    // window of its own, with its place in the task bar.
    for (vb::Form* f : {static_cast<vb::Form*>(owner), static_cast<vb::Form*>(owned), static_cast<vb::Form*>(other)})
        f->Hide();
    AnswerModal([&](vb::Form* dialog) {
        EXPECT_EQ(dialog->windowType(), Qt::Window);
        dialog->Unload();
    });
    (new Recorder(QStringLiteral("Menu")))->ShowModal();
}

// A form shown and active, with a button that counts its clicks: the form a modal window blocks.
class BlockedForm {
public:
    explicit BlockedForm(bool minimiseBox) : form(new Recorder(QStringLiteral("Owner")))
    {
        form->SetMinButton(minimiseBox);
        button_ = new vb::CommandButton(form->Client(), "weiter");
        button_->Click = [this] { ++clicks_; };
        form->Show();
        form->activateWindow();
    }
    ~BlockedForm() { delete form; }
    BlockedForm(const BlockedForm&) = delete;
    BlockedForm& operator=(const BlockedForm&) = delete;

    // Once the modal window has ended: active, it takes a click and a key, delivered as the
    // window system does, to the window (Qt drops input to a window a modal one blocks).
    ::testing::AssertionResult TakesClicksAndKeys()
    {
        if (!QTest::qWaitForWindowActive(form))
            return ::testing::AssertionFailure() << "not active";
        const int before = clicks_;
        QWindow* window = form->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, button_->mapTo(form, button_->rect().center()));
        if (clicks_ != before + 1)
            return ::testing::AssertionFailure() << "takes no clicks";
        form->log.clear();
        QTest::keyClick(window, Qt::Key_F6);
        if (form->log != QStringList{"down 117 0"})
            return ::testing::AssertionFailure() << "takes no keys";
        return ::testing::AssertionSuccess();
    }

    Recorder* const form;

private:
    vb::CommandButton* button_;
    int clicks_ = 0;
};

// A window manager that draws a minimise box on a modal dialog (openbox) iconifies the dialog
// together with the forms it belongs to. The dialog's loop goes on, nothing stays minimised,
// and once the dialog ends its owner takes clicks and keys again.
TEST_F(PlatformTest, AModalFormMinimisedByTheWindowManagerKeepsItsLoopAndItsOwner)
{
    for (bool ownerHasMinimiseBox : {true, false}) {
        SCOPED_TRACE(ownerHasMinimiseBox ? "owner with a minimise box" : "owner without");
        BlockedForm blocked(ownerHasMinimiseBox);
        Recorder* owner = blocked.form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner));

        QPointer<Recorder> dialog = new Recorder(QStringLiteral("Dialog"));
        auto* cancel = new vb::CommandButton(dialog->Client(), "Abbrechen");
        cancel->Click = [&dialog] { dialog->Unload(); };
        dialog->SetCancelButton(cancel);
        bool stillModal = false;
        bool restored = false;
        AnswerModal([&](vb::Form* shown) {
            // As the window system reports it: the state changes, and the window is hidden.
            shown->setWindowState(Qt::WindowMinimized);
            owner->setWindowState(Qt::WindowMinimized);
            // The teacher looks for the dialog and cancels it.
            QTimer::singleShot(100, [&] {
                stillModal = dialog && vb::Form::ActiveModal() == dialog;
                restored = dialog && !dialog->isMinimized() && !owner->isMinimized();
                if (dialog)
                    TypeKey(dialog, Qt::Key_Escape);
            });
        });
        dialog->ShowModal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog; }, 2000)) << "the dialog never ended";
        EXPECT_TRUE(stillModal) << "the minimise ended the dialog's loop";
        EXPECT_TRUE(restored) << "the dialog or its owner stayed minimised";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !owner->isMinimized(); }, 2000));
        EXPECT_FALSE(QApplication::activeModalWidget());
        owner->activateWindow();
        EXPECT_TRUE(blocked.TakesClicksAndKeys());
    }
}

// A message box belongs to the form it blocks, and the window manager can't lose it: minimised
// alone (metacity), with the forms it belongs to (openbox), or shown while its form is
// minimised, over a main form or over a modal one, it comes back, in front and active.
// Once answered, the form below takes clicks and keys again.
TEST_F(PlatformTest, AMessageBoxTheWindowManagerMinimisesComesBackAndItsFormTakesInputAfterIt)
{
    enum class Minimise { Box, BoxAndOwners, OwnerBeforeTheBox };
    struct Case {
        const char* name;
        bool overModal;
        Minimise minimise;
    };
    const Case cases[] = {
        {"over a main form, the box alone", false, Minimise::Box},
        {"over a main form, with its owner", false, Minimise::BoxAndOwners},
        {"over a main form minimised before", false, Minimise::OwnerBeforeTheBox},
        {"over a modal form, the box alone", true, Minimise::Box},
        {"over a modal form, with its owners", true, Minimise::BoxAndOwners},
    };
    vb::SetMsgBoxHook(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockedForm blocked(true);   // without a minimise box it would come back by itself
        Recorder* main = blocked.form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));

        bool owned = false, back = false, inFront = false;
        int answer = 0;
        auto ask = [&](vb::Form* owner) {
            if (c.minimise == Minimise::OwnerBeforeTheBox) {
                // Settled before the box shows: only the box's showing can bring the form back.
                owner->setWindowState(Qt::WindowMinimized);
                ProcessEvents();
                ASSERT_TRUE(owner->isMinimized()) << "a form came back with nothing modal open";
            }
            QTimer::singleShot(0, [&, owner] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_TRUE(box && box != owner);
                owned = box->windowHandle()->transientParent() == owner->windowHandle();
                if (c.minimise != Minimise::OwnerBeforeTheBox)
                    box->setWindowState(Qt::WindowMinimized);
                if (c.minimise == Minimise::BoxAndOwners) {
                    owner->setWindowState(Qt::WindowMinimized);
                    main->setWindowState(Qt::WindowMinimized);
                }
                // The teacher looks for the box and answers it.
                QTimer::singleShot(100, [&, box, owner] {
                    back = !box->isMinimized() && !owner->isMinimized() && !main->isMinimized();
                    inFront = box->isActiveWindow();
                    for (auto* b : box->findChildren<QAbstractButton*>())
                        if (b->text() == QStringLiteral("Nein"))
                            b->click();
                });
            });
            answer = vb::MsgBox(QStringLiteral("Wirklich?"), vb::vbYesNo, QString());
            // The form below takes the keys without being activated by anybody.
            EXPECT_TRUE(QTest::qWaitFor([owner] { return owner->isActiveWindow(); }, 2000))
                << "the form below the box is not active";
            auto* recorder = static_cast<Recorder*>(owner);
            recorder->log.clear();
            QTest::keyClick(owner->windowHandle(), Qt::Key_F6);
            EXPECT_EQ(recorder->log, QStringList{"down 117 0"});
        };
        if (c.overModal) {
            AnswerModal([&](vb::Form* dialog) {
                ask(dialog);
                dialog->Unload();
            });
            (new Recorder(QStringLiteral("Dialog")))->ShowModal();
        } else {
            ask(main);
        }
        EXPECT_TRUE(owned) << "the box does not belong to the form it blocks";
        EXPECT_TRUE(back) << "the box or a form below it stayed minimised";
        EXPECT_TRUE(inFront) << "the box is not the active window";
        EXPECT_EQ(answer, vb::vbNo);
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_TRUE(blocked.TakesClicksAndKeys());
    }
}

// The view's waits (a keeper's answer to a minimising, the focus hand-on, the view's end) are
// over, and the window system has answered what they asked for.
bool ViewWaitsOver()
{
    const bool over = QTest::qWaitFor([] { return !vb::ViewWaitsForTest(); }, 5000);
    QCoreApplication::processEvents();
    return over;
}

// "Show desktop": the window manager minimises every window and brings them back when its view
// ends; a window that came back by itself meanwhile would end the view for every program, and
// xfwm4 then leaves the others minimised. So nothing comes back and nothing takes the
// activation while the desktop shows, not a box nor a form without a minimise box, not after
// the moment a window waits before it comes back (every real view lasts longer), not when the
// window manager hands a form behind the box the focus, nor when it says that the view started
// only after it hid the windows, nor when the box is answered meanwhile.
// When the view ends, what it left minimised comes back, and the box takes the activation again
// if the program had it and no other program took it over meanwhile; a view ended by picking
// another program leaves everything to that program, the windows where the window manager left
// them, also what it minimises as it ends the view (openbox), but a form in front of all that it
// shows again (metacity) goes back to minimised, and an activation it hands back to the box
// (kwin) goes on to the program picked, with the keys meant for it. A box the window
// manager minimises alone just after the view (metacity) comes back as at any other time.
TEST_F(PlatformTest, WhileTheDesktopShowsNothingComesBackAndTheBoxIsInFrontWhenTheViewEnds)
{
    // What the window manager brings back itself; NoBox: only the form without a minimise box,
    // which stays in front of all (metacity, as the launcher's names form).
    enum class Restores { Main, All, None, NoBox };
    // When it minimises the windows: after it says that the view started, a moment before (as
    // xfwm4 does), or as it ends the view for another program picked (as openbox does).
    enum class Hides { InView, BeforeView, AtEnd };
    // The box: left open through the view, answered while the view lasts, minimised alone
    // by the window manager just after the view, or minimised alone once the child is back in
    // the program after the view.
    enum class Box { Open, AnsweredInView, MinimisedAfterView, MinimisedBackInTheProgram };
    struct Case {
        const char* name;
        bool activeAtStart;     // the program had the activation when the view began
        Restores restores;      // None: it ended the view for another program picked
        bool otherAtEnd;        // another program has the activation as the view ends
        bool back;              // every window is back afterwards
        bool boxActive;         // the box has the activation afterwards
        Hides hides = Hides::InView;
        Box box = Box::Open;
        bool handsBack = false;  // it gives the activation back to the box (kwin)
    };
    const Case cases[] = {
        {"the main form restored, the rest left minimised", true, Restores::Main, false, true, true},
        {"every window restored", true, Restores::All, false, true, true},
        {"another program had the activation", false, Restores::Main, false, true, false},
        {"another program picked to end the view", true, Restores::None, true, false, false},
        {"another program picked, every window restored", true, Restores::All, true, true, false},
        {"the windows hidden before the view is said", true, Restores::All, false, true, true,
         Hides::BeforeView},
        {"another program picked, the windows minimised as the view ends", true, Restores::None,
         true, false, false, Hides::AtEnd},
        {"another program picked, the main form restored, the rest left minimised", true,
         Restores::Main, true, false, false},
        {"another program picked, the activation handed back to the box", true, Restores::All, true,
         true, false, Hides::InView, Box::Open, true},
        {"another program picked, the form in front of all shown again", true, Restores::NoBox, true,
         false, false},
        {"the box answered while the desktop shows", true, Restores::All, false, true, false,
         Hides::InView, Box::AnsweredInView},
        {"the box minimised alone just after the view", true, Restores::All, false, true, true,
         Hides::InView, Box::MinimisedAfterView},
        {"another program picked, the child back in the program, the box minimised alone", true,
         Restores::None, true, false, false, Hides::InView, Box::MinimisedBackInTheProgram},
    };
    vb::SetMsgBoxHook(nullptr);
    vb::SetDesktopShownForTest(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockedForm blocked(true);
        Recorder* main = blocked.form;
        auto* other = new Recorder(QStringLiteral("Other"));
        other->SetMinButton(false);
        other->SetTopmost(c.restores == Restores::NoBox);
        other->Show();
        QWidget stranger(nullptr, Qt::Tool);  // stands in for another program's window
        stranger.show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));

        bool stayed = false, back = false, boxActive = false;
        QPointer<QWidget> box;
        std::vector<QWidget*> windows;
        const auto minimise = [&windows] {
            for (QWidget* w : windows)
                w->setWindowState(Qt::WindowMinimized);
        };
        const auto oursActive = [&windows] {
            return std::find(windows.begin(), windows.end(), QApplication::activeWindow()) != windows.end();
        };
        // The window manager hands the focus on while it hides the windows and brings them back.
        const auto focusBehindTheBox = [main] {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(main, &activate);
        };
        const auto answer = [&box] {
            for (auto* b : box->findChildren<QAbstractButton*>())
                if (b->text() == QStringLiteral("Nein"))
                    b->click();
        };
        const auto endView = [&] {
            if (c.restores == Restores::Main)
                main->setWindowState(Qt::WindowNoState);
            if (c.restores == Restores::All) {
                for (QWidget* w : windows)
                    w->setWindowState(Qt::WindowNoState);
            }
            if (c.restores == Restores::NoBox)
                other->setWindowState(Qt::WindowNoState);
            // and gives the activation to a window on top, not ours, or to the one picked, or
            // back to the box, the window active before the view
            if (c.handsBack) {
                box->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            } else if (c.restores != Restores::Main || c.otherAtEnd) {
                stranger.activateWindow();
            }
            vb::SetDesktopShownForTest(false, c.otherAtEnd, c.otherAtEnd ? stranger.windowHandle() : nullptr);
            focusBehindTheBox();
            if (c.hides == Hides::AtEnd)
                minimise();
            // The child presses Return for the program picked.
            if (c.handsBack)
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            if (c.box == Box::MinimisedAfterView) {
                ProcessEvents();
                box->setWindowState(Qt::WindowMinimized);
            }
            EXPECT_TRUE(ViewWaitsOver());
            back = std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isMinimized(); });
            boxActive = box && box->isActiveWindow();
            // It would cover the program picked: it comes back with its own program.
            if (c.restores == Restores::NoBox)
                EXPECT_TRUE(other->isMinimized()) << "the form in front of all stays over the program picked";
        };
        QTimer::singleShot(0, [&] {
            box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            windows = {box, main, other};
            if (!c.activeAtStart)
                stranger.activateWindow();
            if (c.hides == Hides::BeforeView) {
                minimise();
                QCoreApplication::processEvents();
            }
            vb::SetDesktopShownForTest(true, !c.activeAtStart);
            if (c.hides == Hides::InView)
                minimise();
            focusBehindTheBox();
            // and activates the desktop's own window.
            stranger.activateWindow();
            // The view lasts longer than any wait.
            EXPECT_TRUE(ViewWaitsOver());
            stayed = !oursActive() &&
                     (c.hides == Hides::AtEnd ||
                      std::all_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isMinimized(); }));
            if (c.box == Box::AnsweredInView) {
                answer();
                return;
            }
            endView();
            // The child comes back to the program later, picked in the task bar, and answers the
            // box.
            box->setWindowState(Qt::WindowNoState);
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            if (c.box == Box::MinimisedBackInTheProgram) {
                // The program is no longer left to the task bar: what the window manager
                // minimises alone comes back.
                box->setWindowState(Qt::WindowMinimized);
                EXPECT_TRUE(ViewWaitsOver());
                EXPECT_FALSE(box->isMinimized()) << "the box minimised alone stays minimised";
            }
            answer();
        });
        EXPECT_EQ(vb::MsgBox(QStringLiteral("Wirklich?"), vb::vbYesNo, QString()), vb::vbNo);
        if (c.box == Box::AnsweredInView) {
            // The form the box blocked is left to the view's end too.
            windows = {main, other};
            EXPECT_TRUE(ViewWaitsOver());
            stayed = stayed && main->isMinimized() && !oursActive();
            endView();
        }
        EXPECT_TRUE(stayed) << "a window came back or took the activation while the desktop shows";
        EXPECT_EQ(back, c.back) << "every window back after the view";
        EXPECT_EQ(boxActive, c.boxActive) << "the box active after the view";
        main->activateWindow();
        EXPECT_TRUE(blocked.TakesClicksAndKeys());
        delete other;
    }

    // Without a box: a form without a minimise box that the view left minimised comes back.
    auto* plain = new Recorder(QStringLiteral("Plain"));
    plain->SetMinButton(false);
    plain->Show();
    auto* restored = new Recorder(QStringLiteral("Restored"));
    restored->Show();
    vb::SetDesktopShownForTest(true);
    plain->setWindowState(Qt::WindowMinimized);
    restored->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(ViewWaitsOver());
    EXPECT_TRUE(plain->isMinimized()) << "it came back while the desktop shows";
    restored->setWindowState(Qt::WindowNoState);
    vb::SetDesktopShownForTest(false);
    EXPECT_TRUE(ViewWaitsOver());
    EXPECT_FALSE(plain->isMinimized()) << "it stays minimised after the view";
    delete plain;
    delete restored;
}

// While xfwm4 hides the windows for "show desktop", it moves the focus through them before it
// says that the view started: the form behind a box loses the focus and is offered it. Qt
// would hand that on to the box at once, asking for its activation, and the window manager
// then shows the box and its form again on the desktop. So the hand-on waits, and is left out
// when by then the desktop shows, the box is minimised (the keeper brings back a box
// minimised alone), or the focus went on to another program.
TEST_F(PlatformTest, TheFocusHandOnToABoxWaitsForTheWindowManagerAndLeavesItsViewAlone)
{
    constexpr std::uint32_t anotherProgram = 0xabcdef;
    struct Case {
        const char* name;
        // what the window manager did a few ms after its events
        bool showing;      // said that the desktop shows
        bool boxIconic;    // minimised the box
        bool focusOn;      // moved the focus on to another program's window
        bool handedOn;
    };
    const Case cases[] = {
        {"the windows hidden, then the view said (xfwm4)", true, true, false, false},
        {"the view said, the windows left mapped (kwin)", true, false, false, false},
        {"the box minimised alone", false, true, false, false},
        {"the focus gone on to another program", false, false, true, false},
        {"nothing more: the focus stays behind the box", false, false, false, true},
    };
    vb::SetMsgBoxHook(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::XServerForTest x;
        vb::WatchXForTest(&x);
        auto* main = new Recorder(QStringLiteral("Main"));
        main->Show();
        QWidget stranger(nullptr, Qt::Tool);  // another program's window, where the focus goes first
        stranger.show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        bool early = false, handedOn = false;
        QTimer::singleShot(0, [&] {
            QDialog* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            // As the window manager takes the focus from the box.
            stranger.activateWindow();
            if (!QTest::qWaitForWindowActive(&stranger)) {
                ADD_FAILURE() << "the focus stays with the box";
                box->reject();
                return;
            }
            const QMetaObject::Connection watch = QObject::connect(
                qApp, &QGuiApplication::focusWindowChanged,
                [&handedOn, box](QWindow* w) { handedOn = handedOn || w == box->windowHandle(); });
            const auto form = std::uint32_t(main->winId());
            const auto boxId = std::uint32_t(box->winId());
            // The focus comes to the form and goes again; Qt learns that the program lost it.
            x.focus = form;
            EXPECT_EQ(vb::FeedWatchForTest(vb::XEventForTest::FocusIn, form), 0u);
            EXPECT_EQ(vb::FeedWatchForTest(vb::XEventForTest::FocusOut, form), boxId);
            EXPECT_EQ(vb::FeedWatchForTest(vb::XEventForTest::TakeFocus, form), boxId);
            ProcessEvents();
            early = handedOn;
            x.showingDesktop = c.showing;
            if (c.boxIconic)
                x.iconic = {boxId};
            if (c.focusOn)
                x.focus = anotherProgram;
            if (c.showing)
                vb::FeedWatchForTest(vb::XEventForTest::DesktopHint);
            EXPECT_TRUE(ViewWaitsOver());
            QObject::disconnect(watch);
            box->reject();
        });
        vb::MsgBox(QStringLiteral("Wirklich?"), vb::vbYesNo, QString());
        EXPECT_FALSE(early) << "handed on before the window manager went on";
        EXPECT_EQ(handedOn, c.handedOn) << "the box asked for the activation";
        delete main;
        vb::EndDesktopViewTest();
    }
}

// The show-desktop key pressed again just as the view ends: the new view's hint may come after
// the moment the program brings back what the last view left minimised. What it brings back,
// it asks the X server for first, so the box stays with the new view.
TEST_F(PlatformTest, AViewThatStartsAgainAsTheLastOneEndsKeepsTheBoxHidden)
{
    vb::SetMsgBoxHook(nullptr);
    vb::XServerForTest x;
    vb::WatchXForTest(&x);
    BlockedForm blocked(true);
    Recorder* main = blocked.form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    bool hidden = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        x.showingDesktop = true;
        box->setWindowState(Qt::WindowMinimized);
        main->setWindowState(Qt::WindowMinimized);
        vb::FeedWatchForTest(vb::XEventForTest::DesktopHint);
        EXPECT_TRUE(ViewWaitsOver());
        // The view ends, the window manager brings the main form back, and the view starts again.
        x.showingDesktop = false;
        vb::FeedWatchForTest(vb::XEventForTest::DesktopHint);
        main->setWindowState(Qt::WindowNoState);
        x.showingDesktop = true;
        EXPECT_TRUE(ViewWaitsOver());
        hidden = box->isMinimized();
        box->reject();
    });
    vb::MsgBox(QStringLiteral("Wirklich?"), vb::vbYesNo, QString());
    EXPECT_TRUE(hidden) << "the box came back while the desktop shows";
}

// Who has the activation as the view ends, as the window manager says it. The box takes it
// back when the program had it and nobody took it over: not the desktop's own window, no
// window at all, nor one the window manager activates behind the program's form in front of
// all (xfwm4); its windows come back, the form in front of all too. A program the window
// manager switched to keeps it. So does one a task bar asked for during the view: the form in
// front of all stays minimised (it would cover that program), and when the window manager
// hands the activation back to the box (kwin), the program asks for the window picked, a few
// times at most. What the user picks last counts: the program itself picked after another
// one, or picked again at once, or kept by a window manager that refuses the window picked.
TEST_F(PlatformTest, AtTheViewsEndTheBoxTakesTheActivationBackOnlyIfNobodyTookItOver)
{
    constexpr std::uint32_t anotherProgram = 0xabcdef, desktop = 0xdec;
    enum class Active { Box, Nobody, Desktop, AnotherProgram, AnotherBehindOurs };
    // What a task bar asked for meanwhile.
    enum class Pick { None, AnotherProgram, AnotherThenOurForm };
    struct Case {
        const char* name;
        Active atEnd;
        Pick pick;
        bool boxActive;       // the box has the activation afterwards
        std::size_t asks;     // requests for the window picked
        bool grants = true;   // the window manager activates the window asked for
        bool backAtOnce = false;  // the child picks the program again just after the view
    };
    const Case cases[] = {
        {"the box active again", Active::Box, Pick::None, true, 0},
        {"no window active", Active::Nobody, Pick::None, true, 0},
        {"the desktop's own window active", Active::Desktop, Pick::None, true, 0},
        {"the window manager switched to another program", Active::AnotherProgram, Pick::None, false, 0},
        {"another program activated behind the form in front of all (xfwm4)", Active::AnotherBehindOurs,
         Pick::None, true, 0},
        {"another program picked, which has the activation", Active::AnotherProgram, Pick::AnotherProgram,
         false, 0},
        {"another program picked, the activation handed back to the box (kwin)", Active::Box,
         Pick::AnotherProgram, false, 1},
        {"another program picked, the window manager keeps the box active", Active::Box, Pick::AnotherProgram,
         true, 3, false},
        {"another program picked, then the program itself", Active::Box, Pick::AnotherThenOurForm, true, 0},
        {"another program picked, the program picked again at once", Active::AnotherProgram,
         Pick::AnotherProgram, true, 0, true, true},
    };
    vb::SetMsgBoxHook(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::XServerForTest x;
        x.desktop = desktop;
        x.grants = c.grants;
        vb::WatchXForTest(&x);
        QWidget stranger(nullptr, Qt::Tool);  // where Qt's focus goes while the desktop shows
        stranger.show();
        // A form in front of all, as the launcher's names form.
        Recorder front(QStringLiteral("Front"));
        front.SetMinButton(false);
        front.SetTopmost(true);
        front.Show();
        BlockedForm blocked(true);
        Recorder* main = blocked.form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        bool boxActive = false, frontShown = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            const auto boxId = std::uint32_t(box->winId());
            const auto form = std::uint32_t(main->winId());
            x.active = boxId;
            vb::FeedWatchForTest(vb::XEventForTest::ActiveWindow);
            // The view: every window hidden, the desktop's window active.
            x.showingDesktop = true;
            for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(main), static_cast<QWidget*>(&front)})
                w->setWindowState(Qt::WindowMinimized);
            vb::FeedWatchForTest(vb::XEventForTest::DesktopHint);
            x.active = desktop;
            vb::FeedWatchForTest(vb::XEventForTest::ActiveWindow);
            stranger.activateWindow();
            EXPECT_TRUE(ViewWaitsOver());
            if (c.pick != Pick::None)
                vb::FeedWatchForTest(vb::XEventForTest::TaskBarPick, anotherProgram);
            if (c.pick == Pick::AnotherThenOurForm)
                vb::FeedWatchForTest(vb::XEventForTest::TaskBarPick, form);
            // Its end: every window back.
            x.showingDesktop = false;
            for (QWidget* w : {static_cast<QWidget*>(&front), static_cast<QWidget*>(main), static_cast<QWidget*>(box)})
                w->setWindowState(Qt::WindowNoState);
            const std::map<Active, std::uint32_t> active = {{Active::Box, boxId},
                                                            {Active::Nobody, 0},
                                                            {Active::Desktop, desktop},
                                                            {Active::AnotherProgram, anotherProgram},
                                                            {Active::AnotherBehindOurs, anotherProgram}};
            x.active = active.at(c.atEnd);
            if (c.atEnd == Active::AnotherBehindOurs)
                x.stacking = {anotherProgram, form, boxId};
            vb::FeedWatchForTest(vb::XEventForTest::ActiveWindow);
            vb::FeedWatchForTest(vb::XEventForTest::DesktopHint);
            stranger.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&stranger));
            if (c.backAtOnce) {
                // Once the program has left the form in front of all to the task bar, the child
                // picks its box.
                EXPECT_TRUE(QTest::qWaitFor([&front] { return front.isMinimized(); }, 5000));
                x.active = boxId;
                vb::FeedWatchForTest(vb::XEventForTest::ActiveWindow);
                box->activateWindow();
            }
            EXPECT_TRUE(ViewWaitsOver());
            boxActive = box->isActiveWindow();
            frontShown = !front.isMinimized();
            box->reject();
        });
        vb::MsgBox(QStringLiteral("Wirklich?"), vb::vbYesNo, QString());
        EXPECT_EQ(boxActive, c.boxActive) << "the box has the activation";
        if (!c.backAtOnce)
            EXPECT_EQ(frontShown, c.pick == Pick::None || c.boxActive) << "the form in front of all shows";
        EXPECT_EQ(x.asked.size(), c.asks) << "requests for the window picked";
        for (std::uint32_t w : x.asked)
            EXPECT_EQ(w, anotherProgram);
        vb::EndDesktopViewTest();
    }
}

// The child clicked into another program: no window of ours is active, and a box still
// belongs to a form, the newest one shown, so it stays in front of the program's windows.
TEST_F(PlatformTest, AMessageBoxWhileTheProgramIsNotActiveBelongsToTheNewestFormShown)
{
    vb::SetMsgBoxHook(nullptr);
    auto* older = new Recorder(QStringLiteral("Older"));
    older->Show();
    auto* newest = new Recorder(QStringLiteral("Newest"));
    newest->Show();
    older->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(older));
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(QApplication::activeWindow());
    QWindow* owner = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        owner = box->windowHandle()->transientParent();
        static_cast<QDialog*>(box)->accept();
    });
    vb::MsgBox(QStringLiteral("Das Schülerprotokoll kann nicht gespeichert werden."));
    EXPECT_EQ(owner, newest->windowHandle()) << "the box does not belong to the newest form";
}

// A box over a modal form, closed just before the form ends: the window system may leave the
// activation with the box that is gone; the form below takes it, and with it the keys.
TEST_F(PlatformTest, TheFormBelowAModalFormTakesTheKeysWhenItEnds)
{
    auto* owner = new Recorder(QStringLiteral("Owner"));
    owner->Show();
    owner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
    AnswerModal([](vb::Form* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QWidget box;
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.hide();
        dialog->Unload();
    });
    (new Recorder(QStringLiteral("Dialog")))->ShowModal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner->isActiveWindow(); }, 2000))
        << "active: " << (QApplication::activeWindow() ? "another window" : "none");
    owner->log.clear();
    QTest::keyClick(owner->windowHandle(), Qt::Key_F6);
    EXPECT_EQ(owner->log, QStringList{"down 117 0"});
}

// ---- the end from outside --------------------------------------------------------------------

// The program's start as from a terminal, where Ctrl+C is not ignored (tests run as a background
// job ignore it) and a file size limit's signal kills (a runner may ignore it), whichever test
// comes first: the signals are taken over once a process.
void InitAppAsFromATerminal()
{
    struct sigaction interrupt {};
    if (sigaction(SIGINT, nullptr, &interrupt) == 0 && interrupt.sa_handler == SIG_IGN)
        std::signal(SIGINT, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    const char* args[] = {"test"};
    vb::InitApp(1, const_cast<char**>(args), QStringLiteral("Test"));
}

// A logout (SIGTERM, SIGHUP) or Ctrl+C (SIGINT) while the program waits before its main loop
// runs, as a start-up box does: the forms unload once, as when the desktop closes them, the
// wait ends at once, and nothing after it waits for anybody.
TEST_F(PlatformTest, ASignalEndsTheProgramInsideAWaitBeforeTheMainLoop)
{
    class Starter : public Recorder {
    public:
        using Recorder::Recorder;
        std::function<void()> onLoad;
        void Form_Load() override
        {
            Recorder::Form_Load();
            onLoad();
            log << "after";
        }
    };
    struct Case {
        const char* where;
        std::vector<int> sent;  // a second signal must not unload again
    };
    InitAppAsFromATerminal();
    for (const Case& c : {Case{"box", {SIGTERM, SIGHUP}}, Case{"pause", {SIGHUP}},
                          Case{"modal form", {SIGTERM}}, Case{"box", {SIGINT}}}) {
        SCOPED_TRACE(c.where);
        vb::ResetAppForTest();
        vb::SetClock(nullptr);  // a real pause
        auto* f = new Starter;
        f->onLoad = [&] {
            QTimer::singleShot(50, [&] {
                for (int sig : c.sent)
                    ::kill(::getpid(), sig);
            });
            const std::string where = c.where;
            if (where == "box")
                vb::MsgBox(QStringLiteral("Die Bilddatei bus.b2h ist beschädigt."));
            else if (where == "pause")
                vb::Pause(5000);
            else
                (new Recorder(QStringLiteral("Dialog")))->ShowModal();
            // What follows the wait meets the end: no box, no pause.
            vb::Pause(5000);
            vb::MsgBox(QStringLiteral("nach dem Ende"));
        };
        // A box the end leaves open is closed here, so the test fails instead of waiting.
        bool rescued = false;
        QTimer rescue;
        QObject::connect(&rescue, &QTimer::timeout, [&rescued] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible()) {
                    box->reject();
                    rescued = true;
                }
        });
        rescue.start(3000);
        QElapsedTimer t;
        t.start();
        f->Show();
        // Ended at once, not after the 5000 ms pause: a busy machine may take a second for it.
        EXPECT_LT(t.elapsed(), 4000);
        EXPECT_FALSE(rescued) << "the end left a box open";
        EXPECT_EQ(f->log, (QStringList{"load", "unload", "after"}));
        EXPECT_TRUE(vb::Ending());
        EXPECT_TRUE(vb::Form::LoadedForms().empty());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible()) << "a box is left open";
        ProcessEvents();
    }
}

// A file size limit (a login script's ulimit -f) meets a write as a full disk does: the write
// fails and the program goes on, where the default signal would kill it in mid-line.
TEST_F(PlatformTest, AWritePastAFileSizeLimitFailsAndTheProgramGoesOn)
{
    InitAppAsFromATerminal();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Anna.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ssize_t first = ::write(file.handle(), "Die Aufgabe", 11);
    errno = 0;
    const ssize_t second = ::write(file.handle(), "\r\n", 2);
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(first, 8);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(error, EFBIG);
}

// The look the start sets loads a style and fonts, which may write their caches: a file size
// limit meets those first writes as it meets the protocol's, without killing the program.
TEST_F(PlatformTest, AFileSizeLimitKillsNothingFromTheFirstStepOfTheStart)
{
    class LookWatcher : public QWidget {
    public:
        int fd = -1;
        int error = 0;
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::StyleChange && fd >= 0 && error == 0)
                error = ::write(fd, "ab", 2) < 0 ? errno : -1;
            return QWidget::event(e);
        }
    };
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    LookWatcher watcher;
    QApplication::setStyle(QStringLiteral("Fusion"));  // the start's look changes it
    watcher.fd = file.handle();
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    InitAppAsFromATerminal();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(watcher.error, EFBIG) << "the look's change was not met with a write";
}

// ---- single instance ------------------------------------------------------------------------

// The window of a first instance shown, and another window, active, over it.
struct FirstsWindow {
    Recorder* window;
    Recorder* other;
};
FirstsWindow ShowFirstsWindowBehindAnother(vb::SingleInstance& first, const QString& name = {})
{
    auto* window = new Recorder(QStringLiteral("Form") + name);
    window->Show();
    first.SetWindow(window);
    auto* other = new Recorder(QStringLiteral("Other") + name);
    other->Show();
    other->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other->isActiveWindow(); }));
    return {window, other};
}

TEST_F(PlatformTest, ASecondInstanceFindsTheFirstAndActivatesIt)
{
    auto first = std::make_unique<vb::SingleInstance>(vb::InstanceKey());
    ASSERT_FALSE(first->OtherRunning());
    Recorder* window = ShowFirstsWindowBehindAnother(*first).window;

    vb::SingleInstance second(vb::InstanceKey());
    EXPECT_TRUE(second.OtherRunning());
    second.ActivateOther();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));

    // The first one's end frees the place.
    first.reset();
    vb::SingleInstance third(vb::InstanceKey());
    EXPECT_FALSE(third.OtherRunning());
}

// The place is held per login session: the display without its screen number, else the
// session id.
TEST_F(PlatformTest, EachLoginSessionHasItsOwnFirstInstance)
{
    struct Start {
        const char* display;
        const char* session;
        bool first;
    };
    const std::vector<Start> starts = {
        {":7", "", true}, {":7.1", "", false}, {":8", "", true},
        {"", "c3", true}, {"", "c3", false}, {"", "c4", true},
    };
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    const QByteArray oldWayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray oldSession = qgetenv("XDG_SESSION_ID");
    qunsetenv("WAYLAND_DISPLAY");
    std::vector<std::unique_ptr<vb::SingleInstance>> held;
    for (const Start& s : starts) {
        qputenv("DISPLAY", s.display);
        qputenv("XDG_SESSION_ID", s.session);
        held.push_back(std::make_unique<vb::SingleInstance>(vb::InstanceKey()));
        EXPECT_EQ(!held.back()->OtherRunning(), s.first) << s.display << s.session;
    }
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("DISPLAY", oldDisplay);
    restore("WAYLAND_DISPLAY", oldWayland);
    restore("XDG_SESSION_ID", oldSession);
}

// Program starts in processes of their own, all testing at the same instant, round after
// round: each round exactly one of them is the first.
TEST_F(PlatformTest, OfStartsAtTheSameInstantExactlyOneIsFirst)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), root());
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<QProcess>> probes;
        for (int i = 0; i < 5; ++i) {
            probes.push_back(std::make_unique<QProcess>());
            probes.back()->setProcessEnvironment(env);
            probes.back()->start(QStringLiteral(INSTANCEPROBE_PATH), {QStringLiteral("race")});
        }
        for (auto& p : probes)
            ASSERT_TRUE(p->canReadLine() || p->waitForReadyRead(10000)) << "probe not ready";
        const qint64 moment = (QDateTime::currentMSecsSinceEpoch() + 100) * 1000000;
        for (auto& p : probes) {
            p->write(QByteArray::number(moment) + '\n');
            p->waitForBytesWritten(1000);
        }
        QStringList answers;
        for (auto& p : probes) {
            p->readLine();  // "ready"
            while (!p->canReadLine() && p->waitForReadyRead(10000)) {
            }
            answers << QString::fromLatin1(p->readLine()).trimmed();
        }
        EXPECT_EQ(answers.count(QStringLiteral("first")), 1) << "round " << round << ": "
                                                             << answers.join(' ').toStdString();
        EXPECT_EQ(answers.count(QStringLiteral("second")), 4);
        for (auto& p : probes) {
            p->closeWriteChannel();
            p->waitForFinished(5000);
        }
    }
}

// Another user's program, as the probe acting as that user; root alone can play it.
constexpr const char* kOtherUser = "65534";

std::unique_ptr<QProcess> OtherUsersProbe(const QStringList& args)
{
    auto probe = std::make_unique<QProcess>();
    probe->start(QStringLiteral(INSTANCEPROBE_PATH), args);
    return probe;
}

QString LineOf(QProcess& p)
{
    QElapsedTimer t;
    t.start();
    while (!p.canReadLine() && p.state() != QProcess::NotRunning && t.elapsed() < 10000) {
        QCoreApplication::processEvents();
        p.waitForReadyRead(20);
    }
    return QString::fromLatin1(p.readLine()).trimmed();
}

// The other user's server heard from nobody: no start of ours talked to it.
void ExpectHeardNothing(QProcess& squatter)
{
    squatter.closeWriteChannel();
    ASSERT_TRUE(squatter.waitForFinished(10000));
    EXPECT_EQ(squatter.readAll(), "") << "a start talked to somebody else";
}

// What others put where the program keeps its place in the temp folder, or an earlier first
// instance left there, neither stops the first start nor is touched by it, and a second start
// finds the first and brings it forward, talking to nobody else.
TEST_F(PlatformTest, WhatOthersPlantedNeitherStopsTheFirstStartNorTakesItsPlace)
{
    const QString victim = root() + QStringLiteral("/victim");
    // Where the lock goes when its place in the temp folder isn't the user's.
    const QString run = root() + QStringLiteral("/run");
    ASSERT_TRUE(QDir().mkpath(run));
    ASSERT_TRUE(QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    testkit::ScopedEnv env;
    env.Set("XDG_RUNTIME_DIR", run);
    std::unique_ptr<QProcess> squatter;
    struct Case {
        const char* name;
        bool asRoot;  // another user's things: root alone can make them
        std::function<void(const QString& key, const QString& lock)> plant;
    };
    const std::vector<Case> cases = {
        {"a link at the lock file's place", false,
         [&](const QString&, const QString& lock) { ASSERT_TRUE(QFile::link(victim, lock)); }},
        {"a hard link to a file of the user's at the lock file's place", false,
         [&](const QString&, const QString& lock) {
             ASSERT_EQ(::link(victim.toLocal8Bit().constData(), lock.toLocal8Bit().constData()), 0);
         }},
        {"a folder at the lock file's place", false,
         [&](const QString&, const QString& lock) { ASSERT_TRUE(QDir().mkpath(lock)); }},
        {"the name of an earlier first instance, gone, in the lock file", false,
         [&](const QString& key, const QString& lock) {
             WriteFile(lock, (vb::SingleInstance::ServerName(key) + QStringLiteral("-5eed\n")).toLatin1());
         }},
        {"another user's lock file, open to all", true,
         [&](const QString&, const QString& lock) {
             WriteFile(lock, "of somebody else\n");
             ASSERT_EQ(::chown(lock.toLocal8Bit().constData(), 65534, 65534), 0);
             QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                             QFile::WriteOther);
         }},
        {"another user's server on the name", true,
         [&](const QString& key, const QString&) {
             squatter = OtherUsersProbe({"squat", vb::SingleInstance::ServerName(key), kOtherUser});
             ASSERT_EQ(LineOf(*squatter), "ready");
         }},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asRoot && !root)
            continue;
        const QString key = vb::InstanceKey() + QString::number(&c - cases.data());
        const QString lock = vb::SingleInstance::LockPath(key);
        WriteFile(victim, "of somebody else\n");
        squatter.reset();
        ASSERT_NO_FATAL_FAILURE(c.plant(key, lock));

        vb::SingleInstance first(key);
        ASSERT_FALSE(first.OtherRunning()) << "the first start stopped";
        EXPECT_FALSE(first.Listening().isEmpty());
        EXPECT_EQ(ReadFile(victim), "of somebody else\n");
        if (c.asRoot && !squatter)
            EXPECT_EQ(ReadFile(lock), "of somebody else\n");
        Recorder* window = ShowFirstsWindowBehindAnother(first, key).window;
        vb::SingleInstance second(key);
        ASSERT_TRUE(second.OtherRunning());
        second.ActivateOther();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
        if (squatter)
            ExpectHeardNothing(*squatter);
    }
    if (!root)
        GTEST_SKIP() << "another user's lock file and server need root to be made";
}

// A temp folder that is gone puts the lock file into the system's, not into the root folder.
TEST_F(PlatformTest, WithoutItsTempFolderTheLockFileGoesToTheSystems)
{
    qputenv("TMPDIR", (root() + QStringLiteral("/gone")).toLocal8Bit());
    const QString lock = vb::SingleInstance::LockPath(vb::InstanceKey());
    {
        vb::SingleInstance first(vb::InstanceKey());
        EXPECT_FALSE(first.OtherRunning());
    }
    qputenv("TMPDIR", tempDir.toLocal8Bit());
    EXPECT_EQ(QFileInfo(lock).path(), QStringLiteral("/tmp"));
    EXPECT_TRUE(QFile::remove(lock));
}

// On a shared computer another user can work out the lock file's place and the usual name, and
// take both before the user's first start, or the name alone where the temp folder can't be
// written. The lock then lives in a folder only the user can write, with the name of chance:
// a second and a third start find the first, bring it forward and end, talking to nobody else.
TEST_F(PlatformTest, AnotherUsersLockFileAndServerTogetherLeaveOneInstance)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's lock file and server need root to be made";
    enum Runtime { Users, Unset, SomebodyElses };
    struct Case {
        const char* name;
        bool lockFile;      // another user's lock file at the lock's place in the temp folder
        bool tempWritable;  // else the temp folder can't be written (root writes anywhere else)
        Runtime runtime;
        bool inRuntime;  // the lock goes into the runtime folder, else into the user's cache
    };
    const Case cases[] = {
        {"the lock file and the name, a runtime folder of the user's", true, true, Users, true},
        {"the lock file and the name, no runtime folder", true, true, Unset, false},
        {"the lock file and the name, a runtime folder somebody else made", true, true, SomebodyElses, false},
        {"the name, a temp folder that can't be written", false, false, Users, true},
        {"the name, a temp folder that can't be written, no runtime folder", false, false, Unset, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = vb::InstanceKey() + QStringLiteral("-together%1").arg(&c - cases);
        const QString folder = root() + QStringLiteral("/") + key;
        const QString run = folder + QStringLiteral("/run");
        const QString cache = folder + QStringLiteral("/home/.cache/kq-instances");
        ASSERT_TRUE(QDir().mkpath(run));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/home")));
        ASSERT_TRUE(QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        testkit::ScopedEnv env;
        env.Set("HOME", folder + QStringLiteral("/home"));
        env.Unset("XDG_CACHE_HOME");
        if (c.runtime == Unset)
            env.Unset("XDG_RUNTIME_DIR");
        else
            env.Set("XDG_RUNTIME_DIR", run);
        if (c.runtime == SomebodyElses)
            ASSERT_EQ(::chown(run.toLocal8Bit().constData(), 65534, 65534), 0);
        // A folder nobody may create a file in, root neither.
        if (!c.tempWritable)
            env.Set("TMPDIR", QStringLiteral("/proc"));
        const QString lock = vb::SingleInstance::LockPath(key);
        if (c.lockFile) {
            WriteFile(lock, "of somebody else\n");
            ASSERT_EQ(::chown(lock.toLocal8Bit().constData(), 65534, 65534), 0);
            QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther);
        }
        auto squatter = OtherUsersProbe({"squat", vb::SingleInstance::ServerName(key), kOtherUser});
        ASSERT_EQ(LineOf(*squatter), "ready");

        vb::SingleInstance first(key);
        ASSERT_FALSE(first.OtherRunning()) << "the first start stopped";
        EXPECT_FALSE(first.Listening().isEmpty());
        Recorder* window = ShowFirstsWindowBehindAnother(first, key).window;
        for (const char* start : {"second", "third"}) {
            SCOPED_TRACE(start);
            vb::SingleInstance next(key);
            ASSERT_TRUE(next.OtherRunning()) << "a start of its own";
            next.ActivateOther();
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
            auto* other = new Recorder(QStringLiteral("Again") + key + QLatin1String(start));
            other->Show();
            other->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return other->isActiveWindow(); }));
        }
        const QString place = c.inRuntime ? run : cache;
        EXPECT_EQ(QDir(place).entryList({QStringLiteral("kq-*.lock")}, QDir::Files).size(), 1)
            << "no lock in " << place.toStdString();
        if (c.lockFile)
            EXPECT_EQ(ReadFile(lock), "of somebody else\n");
        ExpectHeardNothing(*squatter);
    }
}

// A second start that comes while the first holds the lock but listens, or tells its name of
// chance, a moment later still brings the first forward.
TEST_F(PlatformTest, ASecondStartBeforeTheFirstListensBringsItForwardAllTheSame)
{
    const bool root = ::geteuid() == 0;
    for (const bool nameOfChance : {false, true}) {
        SCOPED_TRACE(nameOfChance ? "a name of chance" : "the usual name");
        if (nameOfChance && !root)
            continue;
        const QString key = vb::InstanceKey() + QStringLiteral("-late%1").arg(nameOfChance);
        std::unique_ptr<QProcess> squatter;
        if (nameOfChance) {
            squatter = OtherUsersProbe({"squat", vb::SingleInstance::ServerName(key), kOtherUser});
            ASSERT_EQ(LineOf(*squatter), "ready");
        }
        // The first start, as far as its lock.
        const int lock = ::open(vb::SingleInstance::LockPath(key).toLocal8Bit().constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        auto second = OtherUsersProbe({"activate", key});
        ASSERT_EQ(LineOf(*second), "second");
        // It asks, and nobody answers yet.
        QTest::qWait(200);
        ::close(lock);
        vb::SingleInstance first(key);
        ASSERT_FALSE(first.OtherRunning());
        EXPECT_EQ(first.Listening() != vb::SingleInstance::ServerName(key), nameOfChance);
        Recorder* window = ShowFirstsWindowBehindAnother(first, key).window;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 10000))
            << "the first did not come forward";
        EXPECT_TRUE(QTest::qWaitFor([&] { return second->state() == QProcess::NotRunning; }, 10000));
        if (squatter)
            ExpectHeardNothing(*squatter);
    }
    if (!root)
        GTEST_SKIP() << "another user's server on the name needs root to be played";
}

// Another user of the machine, who can see the server's name, can't make the first instance
// come forward.
TEST_F(PlatformTest, AnotherUserCanNotBringTheFirstInstanceForward)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's program needs root to be played";
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    Recorder* other = ShowFirstsWindowBehindAnother(first).other;

    auto knock = OtherUsersProbe({"knock", first.Listening(), kOtherUser});
    EXPECT_EQ(LineOf(*knock), "refused");
    ProcessEvents();
    EXPECT_TRUE(other->isActiveWindow()) << "somebody else brought the first instance forward";
    knock->waitForFinished(10000);

    // Nor does a second start talk to another user's server on the name while the first one
    // has yet to listen.
    const QString key = vb::InstanceKey() + QStringLiteral("-starting");
    auto squatter = OtherUsersProbe({"squat", vb::SingleInstance::ServerName(key), kOtherUser});
    ASSERT_EQ(LineOf(*squatter), "ready");
    const int lock = ::open(vb::SingleInstance::LockPath(key).toLocal8Bit().constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    vb::SingleInstance second(key);
    ASSERT_TRUE(second.OtherRunning());
    second.ActivateOther();
    ::close(lock);
    ExpectHeardNothing(*squatter);
}

// With no socket to be had, the program runs all the same, and says once on stderr that a
// second start can't reach it.
TEST_F(PlatformTest, AFirstInstanceWithoutItsServerRunsAndSaysSo)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tempDir);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(INSTANCEPROBE_PATH), {QStringLiteral("fdsfull"), QStringLiteral("Probe")});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.readAllStandardOutput(), "first\n");
    const QStringList said = QString::fromLocal8Bit(probe.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 1) << said.join('|').toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Probe: Ein zweiter Start kann dieses Programm nicht nach vorn holen")))
        << said[0].toStdString();
}

TEST_F(PlatformTest, ASecondInstanceNeverShowsAHiddenMainFormButTheWindowThatShows)
{
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    auto* main = new Recorder(QStringLiteral("Form1"));
    auto* menu = new Recorder(QStringLiteral("Form3"));
    main->Load();
    menu->Show();
    first.SetWindow(main);
    vb::SingleInstance second(vb::InstanceKey());
    ASSERT_TRUE(second.OtherRunning());
    menu->SetMinButton(true);   // else it would not stay minimised
    menu->showMinimized();
    second.ActivateOther();
    for (int i = 0; i < 50 && menu->isMinimized(); ++i) {
        ProcessEvents();
        QThread::msleep(10);
    }
    EXPECT_FALSE(menu->isMinimized()) << "the menu comes forward";
    EXPECT_FALSE(main->isVisible());
}

// A form without a control box asks the window manager for a title without buttons (Qt turns
// exactly these flags into _MOTIF_WM_HINTS "move and resize only"). A window manager that
// draws the boxes anyway can't leave a form minimised or maximised that has no box for it.
TEST_F(PlatformTest, AFormAsksOnlyForItsBoxesAndComesBackFromAStateItHasNoBoxFor)
{
    struct Case {
        const char* name;
        bool controlBox, minButton;
        Qt::WindowFlags buttons;   // the form asks for
        Qt::WindowState state;     // the window manager sets
        bool back;
    };
    const Qt::WindowFlags box = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const Case cases[] = {
        {"no control box", false, false, {}, Qt::WindowMinimized, true},
        {"no control box, so no minimise box", false, true, {}, Qt::WindowMinimized, true},
        {"no minimise box", true, false, box, Qt::WindowMinimized, true},
        {"minimise box", true, true, box | Qt::WindowMinimizeButtonHint, Qt::WindowMinimized, false},
        {"no maximise box", true, true, box | Qt::WindowMinimizeButtonHint, Qt::WindowMaximized, true},
    };
    const Qt::WindowFlags anyButton = box | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new Recorder;
        f->SetControlBox(c.controlBox);
        f->SetMinButton(c.minButton);
        f->Show();
        EXPECT_EQ(f->windowFlags() & anyButton, c.buttons);
        EXPECT_TRUE(f->windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
        f->setWindowState(c.state);
        ProcessEvents();
        EXPECT_EQ(f->windowState(), c.back ? Qt::WindowNoState : c.state);
        f->Unload();
    }
}

TEST_F(PlatformTest, TheProgramsPointerCoversEveryControlUntilItIsGivenBack)
{
    auto* f = new Recorder;
    auto* button = new vb::OptionButton(f->Client(), "rot");
    QPixmap own(32, 32), brush(32, 32);
    own.fill(Qt::blue);
    brush.fill(Qt::red);
    button->MousePointer = vb::PointerCustom;
    button->MouseIcon = own;
    vb::ApplyMousePointer(button);
    f->Show();

    vb::SetScreenMousePointer(vb::PointerCustom, brush, {1, 30});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 30));
    EXPECT_EQ(vb::ScreenMousePointer(), vb::PointerCustom);
    // A second icon replaces the first; it does not pile up.
    vb::SetScreenMousePointer(vb::PointerCustom, own, {1, 30});
    EXPECT_EQ(vb::ScreenMouseIcon().toImage(), own.toImage());
    vb::SetScreenMousePointer(vb::PointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(vb::ScreenMousePointer(), vb::PointerDefault);
    EXPECT_TRUE(vb::ScreenMouseIcon().isNull());
    // The control's own pointer shows again.
    EXPECT_EQ(button->cursor().pixmap().toImage(), own.toImage());
    vb::SetScreenMousePointer(vb::PointerDefault);   // nothing to give back twice
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformTest, CodeReleasesBothOptionButtonsOfAGroup)
{
    auto* f = new Recorder;
    auto* red = new vb::OptionButton(f->Client());
    auto* yellow = new vb::OptionButton(f->Client());
    f->Show();
    ClickOn(red);
    EXPECT_TRUE(red->Value());
    red->SetValue(false);
    yellow->SetValue(false);
    EXPECT_FALSE(red->Value());
    EXPECT_FALSE(yellow->Value());
    // Still one group: choosing one releases the other.
    ClickOn(yellow);
    ClickOn(red);
    EXPECT_TRUE(red->Value());
    EXPECT_FALSE(yellow->Value());
}

TEST_F(PlatformTest, AMenuHiddenFromTheBarPopsUpAtThePointerAndRunsTheChosenItem)
{
    auto* f = new Recorder;
    vb::Menu* menu = f->AddMenu("MMenu", QString::fromUtf8("Menü"));
    QStringList clicks;
    menu->AddItem("m3", "3")->Click = [&] { clicks << "3"; };
    menu->AddSeparator("Hallo");
    menu->AddItem("Zufall", "Zufall")->Click = [&] { clicks << "Zufall"; };
    menu->SetVisible(false);
    f->Show();
    QCursor::setPos(f->mapToGlobal(QPoint(40, 30)));

    AnswerPopup("Zufall", [&](vb::Menu* shown) {
        EXPECT_EQ(shown, menu);
        EXPECT_TRUE(shown->Submenu()->isVisible());
        EXPECT_EQ(shown->Submenu()->pos(), QCursor::pos());
        EXPECT_TRUE(clicks.isEmpty());
    });
    f->PopupMenu(menu);
    EXPECT_EQ(clicks, QStringList{"Zufall"});
    EXPECT_FALSE(menu->Submenu()->isVisible());
    EXPECT_FALSE(f->MenuBarVisible());

    AnswerPopup("");   // closed without a choice
    f->PopupMenu(menu);
    EXPECT_EQ(clicks, QStringList{"Zufall"});
}

TEST_F(PlatformTest, ShapesAndLinesLetClicksThroughToTheLabelOrTheFreeArea)
{
    struct Clicked : Recorder {
        void Form_Click() override { log << "form"; }
    };
    auto* f = new Clicked;
    auto* label = new vb::Label(f->Client(), "7");
    vb::PlaceTwips(label, 300, 300, 900, 900);
    auto* frame = new vb::Shape(f->Client());
    vb::PlaceTwips(frame, 300, 300, 900, 900);
    frame->SetBorderColor(Qt::red);
    frame->SetBorderWidth(3);
    auto* line = new vb::Line(f->Client());
    line->SetPointsTwips(150, 1500, 2850, 1500);
    line->SetBorderWidth(3);
    label->Click = [&] { f->log << "label"; };
    label->MouseDown = [&](int button, int, int, int) { f->log << QStringLiteral("down %1").arg(button); };
    f->Show();
    f->log.clear();

    EXPECT_EQ(line->Points(), QLine(10, 100, 190, 100));
    EXPECT_TRUE(line->geometry().contains(QPoint(100, 100)));
    // Through the window, as the mouse does: the control under the pointer gets the click.
    const auto click = [f](Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(f->windowHandle(), button, Qt::NoModifier, f->Client()->mapTo(f, at));
    };
    click(Qt::LeftButton, {21, 21});   // on the frame
    click(Qt::RightButton, {40, 40});
    click(Qt::LeftButton, {100, 100}); // on the line
    click(Qt::LeftButton, {150, 20});
    EXPECT_EQ(f->log, (QStringList{"down 1", "label", "down 2", "form", "form"}));

    // The frame is drawn in its colour, inside its bounds.
    const QImage image = f->Client()->grab().toImage();
    EXPECT_EQ(image.pixelColor(21, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(22, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::black));
}

}  // namespace
