#include "namen.h"

#include "app.h"
#include "cmdline.h"
#include "launcherstate.h"
#include "ruvorglobal.h"
#include "vberror.h"
#include "vbfiles.h"
#include "widgets.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace launcher {

namespace {

const QString kUnknown = QStringLiteral("unbekannt");

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// The name field: the form's key filter alone writes it. A click or Tab gives it the focus,
// which the child sees as the caret at the end of the name, where the next letter goes: the
// field itself moves no caret and marks nothing, by mouse or key, as the letter would still go
// to the end.
class NameField : public vb::TextBox {
public:
    explicit NameField(QWidget* parent) : vb::TextBox(parent)
    {
        setReadOnly(true);
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            setFocus(Qt::MouseFocusReason);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    // Arrows, Home, End and their marking keys: the field has nothing to move.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
    void focusInEvent(QFocusEvent* e) override
    {
        vb::TextBox::focusInEvent(e);
        end(false);  // Tab would mark the whole name
    }
    void paintEvent(QPaintEvent* e) override
    {
        vb::TextBox::paintEvent(e);
        if (!hasFocus())
            return;
        QPainter p(this);
        const QRect caret = cursorRect();
        p.fillRect(QRect(caret.center().x(), caret.top(), 2, caret.height()), palette().color(QPalette::Text));
    }
};

// The list of known names. The letters typed belong to the name, never to the list's search
// for a name by its first letters, which would replace the name being typed; the list moves
// only with its own keys, and the name follows it as it follows a click.
class NameList : public vb::ListBox {
public:
    explicit NameList(QWidget* parent) : vb::ListBox(parent) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                vb::ListBox::keyPressEvent(e);
                return;
            }
            break;
        default:
            break;
        }
        e->accept();
    }
};

}  // namespace

QString ProtocolFolder() { return L().DataRoot + QStringLiteral("/Protokoll_2"); }
QString NamesFile() { return ProtocolFolder() + QStringLiteral("/Namen.ini"); }
QString PupilProtocol(const QString& name) { return ProtocolFolder() + QLatin1Char('/') + name + QStringLiteral(".txt"); }

void PrepareNamesFile()
{
    if (vb::FileExists(NamesFile()))
        return;
    MakeFolder(ProtocolFolder());
    try {
        vb::FileCopy(frame::ApplicationPath() + QStringLiteral("/Protokoll_2/Namen.ini"), NamesFile());
    } catch (const vb::VbError&) {
        // No delivered list: the names the pupils enter make the list.
    }
}

void CreatePupilProtocol(const QString& name)
{
    // Made without truncating what a program may have begun meanwhile, and never through a
    // link; a protocol that can't be made is reported by the program that writes it.
    const QByteArray path = QFile::encodeName(PupilProtocol(name));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::close(fd);
}

QString NamesHeldMessage(bool change)
{
    return QStringLiteral("Die Namensliste ist gerade von einem anderen Programm belegt.") +
           (change ? QStringLiteral("\r\nDie Änderung wurde nicht gespeichert.") : QString());
}

namespace {

// The lines as `Line Input #` reads them.
QStringList linesOf(QByteArray bytes)
{
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    QStringList names;
    if (bytes.isEmpty())
        return names;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        names << vb::FromAnsi(line);
    }
    return names;
}

QByteArray bytesOf(const QStringList& names)
{
    QString text;
    for (const QString& name : names)
        text += name + QStringLiteral("\r\n");
    return vb::ToAnsi(text);
}

// Reads or changes the list; a list held for a moment is tried again, then the message.
bool withNames(const std::function<void()>& action, bool change)
{
    try {
        return vb::RetryWhileLocked(action);
    } catch (const vb::VbError& e) {
        // Whatever stops the list, the launcher goes on without the change.
        vb::MsgBox(e.Number() == 70 || e.Number() == 75 ? NamesHeldMessage(change) : e.Description());
    }
    return false;
}

}  // namespace

std::optional<QStringList> ReadNames()
{
    QStringList names;
    const bool read = withNames([&] {
        names.clear();
        if (!vb::FileExists(NamesFile()))
            return;
        vb::VbFile file;
        file.Open(NamesFile(), vb::OpenMode::Input);
        names = linesOf(file.ReadAll());
    }, false);
    if (!read)
        return std::nullopt;
    return names;
}

bool ChangeNames(const std::function<void(QStringList&)>& change)
{
    return withNames([&] {
        vb::ChangeFile(NamesFile(), [&](const QByteArray& old) {
            QStringList names = linesOf(old);
            const QStringList before = names;
            change(names);
            return names == before ? old : bytesOf(names);
        });
    }, true);
}

// ---- Man_Namen --------------------------------------------------------------------------

Man_Namen::Man_Namen() : vb::Form(QStringLiteral("Man_Namen"))
{
    SetCaption(QStringLiteral("KQ Zahlgarten"));
    SetBorder(vb::Border::FixedDialog);
    SetMinButton(false);
    KeyPreview = true;
    setFont(vb::ArialFont(8.25, true));
    SetOuterSize(8580, 5370);
    CentreOnScreen();

    Picture1 = new vb::PictureBox(Client());
    vb::PlaceTwips(Picture1, 353, 330, 7815, 4695);
    Picture1->SetBackColor(Qt::white);

    const QFont big = vb::ArialFont(15.75, true);
    Label2 = new vb::Label(Picture1);
    vb::PlaceTwips(Label2, 870, 240, 6135, 855);
    Label2->setFont(big);
    Text1 = new NameField(Picture1);
    vb::PlaceTwips(Text1, 1590, 1200, 4695, 480);
    Text1->setFont(big);
    List1 = new NameList(Picture1);
    vb::PlaceTwips(List1, 360, 2160, 4695, 2220);
    List1->setFont(big);
    List1->Click = [this] { List1_Click(); };
    // A name marked by the mouse in any way (a press, a drag over the list) is a choice too.
    QObject::connect(List1, &QListWidget::itemSelectionChanged, List1, [this] {
        if (!unmarking_)
            vb::Guard([this] { List1_Click(); });
    });
    OK = new BildKnopf(Picture1, QStringLiteral("Weiter"));
    vb::PlaceTwips(OK, 5520, 2520, 1815, 1575);
    OK->setFont(big);
    OK->Click = [this] { OK_Click(); };
    // Enter presses it as the default button; a blank typed for the name must not.
    OK->setFocusPolicy(Qt::NoFocus);
    SetDefaultButton(OK);
}

void Man_Namen::Form_Load()
{
    static_cast<BildKnopf*>(OK)->SetBild(LauncherPicture(QStringLiteral("Weiter.png")));
    SetTopmost(true);
    PrepareNamesFile();
    const auto names = ReadNames();
    // A logout while the list was waited for has deleted this form.
    if (vb::Ending())
        return;
    for (const QString& name : names.value_or(QStringList())) {
        if (name != kUnknown)
            AddSorted(List1, name);
    }
    Label2->SetCaption(QStringLiteral("Hallo, schön dass Du üben möchtest!\r\nGib bitte deinen Namen ein:"));
}

void Man_Namen::Form_KeyPress(int ascii)
{
    const bool letter = (ascii >= '0' && ascii <= '9') || (ascii >= 'A' && ascii <= 'Z') ||
                        (ascii >= 'a' && ascii <= 'z') || ascii == 196 || ascii == 214 ||
                        ascii == 220 || ascii == 223 || ascii == 228 || ascii == 246 || ascii == 252;
    QString name = Text1->text();
    if (letter) {
        if (name.size() < 18)
            Text1->setText(name + QChar(ascii));
    } else if (ascii == vb::KeyBack && !name.isEmpty()) {
        name.chop(1);
        Text1->setText(name);
    }
    unmarkOtherName();
}

void Man_Namen::unmarkOtherName()
{
    // The list marks no other name than the field holds: what "Weiter" takes is what is seen.
    const QList<QListWidgetItem*> marked = List1->selectedItems();
    if (marked.isEmpty() || marked.front()->text() == Text1->text())
        return;
    unmarking_ = true;
    List1->clearSelection();
    unmarking_ = false;
}

void Man_Namen::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

void Man_Namen::List1_Click()
{
    const QList<QListWidgetItem*> marked = List1->selectedItems();
    if (!marked.isEmpty())
        Text1->setText(marked.front()->text());
}

void Man_Namen::OK_Click()
{
    QString name = Text1->text();
    if (name.isEmpty())
        name = kUnknown;
    for (QChar c : name) {
        if (!isNameCharacter(c)) {
            vb::MsgBox(QStringLiteral("Gib bitte nur Buchstaben oder Zahlen ein!"));
            return;
        }
    }
    // A name from a list edited by hand can still be blanks alone or too long for a file name.
    if (!frame::IsPlainNameStem(name)) {
        vb::MsgBox(name.trimmed().isEmpty() ? QStringLiteral("Gib bitte nur Buchstaben oder Zahlen ein!")
                                            : QStringLiteral("Gib bitte einen kürzeren Namen ein!"));
        return;
    }
    L().SchuelerName = name;
    CreatePupilProtocol(name);
    // Added to the list as it is now, not as it was when the form opened. A list that stays
    // held only misses the name this time: the pupil still gets to practise.
    ChangeNames([&](QStringList& names) {
        for (const QString& line : names) {
            if (line.compare(name, Qt::CaseInsensitive) == 0)
                return;
        }
        names << name;
    });
    if (vb::Ending())
        return;
    Unload(vb::FormCode);
}

// ---- Man_NamenAnzeigen --------------------------------------------------------------------

Man_NamenAnzeigen::Man_NamenAnzeigen() : vb::Form(QStringLiteral("Man_NamenAnzeigen"))
{
    SetCaption(QStringLiteral("Namen löschen"));
    SetBorder(vb::Border::FixedDialog);
    SetMinButton(false);
    SetShowInTaskbar(false);
    setFont(vb::ArialFont(8.25, true));
    SetOuterSize(5430, 4380);
    CentreOnScreen();
    QWidget* c = Client();
    List1 = new vb::ListBox(c);
    vb::PlaceTwips(List1, 240, 240, 4935, 3105);
    List1->setFont(vb::ArialFont(18, true));
    Command1 = new vb::CommandButton(c, QStringLiteral("Name löschen"));
    vb::PlaceTwips(Command1, 240, 3600, 2295, 495);
    Command1->Click = [this] { Command1_Click(); };
    OK = new vb::CommandButton(c, QStringLiteral("Zurück"));
    vb::PlaceTwips(OK, 2880, 3600, 2295, 495);
    OK->Click = [this] { OK_Click(); };
    SetCancelButton(OK);
}

void Man_NamenAnzeigen::Form_Load()
{
    PrepareNamesFile();
    for (const QString& name : ReadNames().value_or(QStringList()))
        AddSorted(List1, name);
}

void Man_NamenAnzeigen::Form_QueryUnload(int&, int unloadMode)
{
    // The close box keeps the deletions the teacher confirmed, as "Zurück" does.
    if (unloadMode != vb::FormCode)
        saveNames();
}

void Man_NamenAnzeigen::Command1_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    const int answer = vb::MsgBox(QStringLiteral("Soll der Name %1 wirklich gelöscht werden?").arg(name), vb::vbYesNo, {});
    // A logout while the question was open has deleted this form.
    if (answer != vb::vbYes || vb::Ending())
        return;
    if (name == L().SchuelerName)
        L().SchuelerName.clear();
    deleted_ << name;
    delete List1->takeItem(List1->row(item));
}

void Man_NamenAnzeigen::OK_Click()
{
    saveNames();
    if (!vb::Ending())
        Unload(vb::FormCode);
}

void Man_NamenAnzeigen::saveNames()
{
    // Only the names deleted here leave the list as it is now: names another launcher added
    // meanwhile stay. The rest is written in the list's order.
    if (deleted_.isEmpty())
        return;
    ChangeNames([this](QStringList& names) {
        for (const QString& name : deleted_)
            names.removeOne(name);
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    });
    if (!vb::Ending())
        deleted_.clear();
}

}  // namespace launcher
