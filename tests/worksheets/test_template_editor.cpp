// Template files and the template editors: line ends and blanks on reading, the written
// bytes, the key rules for typed and pasted text, the operator limit, rows, saving under
// the default copy, failed saves, the questions before edits are dropped, and Add refusing
// a line the worksheet would leave out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/MainCommands.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/ListGrid.h"
#include "worksheets/operations/TemplateEditor.h"
#include "worksheets/operations/TemplateFiles.h"

namespace test_template_editor {

using namespace tv;

TEST(TemplateFiles, LineEndsBlanksAndBars)
{
    struct Case {
        const char* text;
        QStringList templates;
    } cases[] = {
        {"n+n\rn*n", {"n+n", "n*n"}},
        {"n+n\nn*n\n", {"n+n", "n*n"}},
        {"n+n\r\n\r\n  \r\n d*n \r\n", {"n+n", " d*n "}},  // blanks kept, blank lines dropped
        {"n|n\r|\r\r", {"n"}},
        {"", {}},
        {"   \r \r", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTemplateText(QString::fromLatin1(c.text)), c.templates) << c.text;

    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    ASSERT_TRUE(WriteTemplateFile(path, {"n+n", " n*(n-n) "}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("n+n\r n*(n-n) "));
    EXPECT_FALSE(WriteTemplateFile(dir.filePath("missing/t.txt"), {"n"}));
    FileReadResult read;
    EXPECT_TRUE(ReadTemplateFile(dir.filePath("none.txt"), &read).isEmpty());
    EXPECT_EQ(read.status, FileReadStatus::NotFound);
}

TEST(TemplateFiles, KeyRulesOfTheTwoKinds)
{
    const auto ops = TemplateKind::Operations, eqs = TemplateKind::Equations;
    for (int c : {int(Qt::Key_Backspace), int(' '), int('('), int(')'), int('^'), int('d'), int('e'), int('n')})
        for (auto k : {ops, eqs})
            EXPECT_EQ(ClassifyTemplateKey(k, c), TemplateKey::Accepted) << c;
    EXPECT_EQ(ClassifyTemplateKey(ops, '='), TemplateKey::Accepted);
    EXPECT_EQ(ClassifyTemplateKey(eqs, '='), TemplateKey::Refused);
    EXPECT_EQ(ClassifyTemplateKey(ops, 'v'), TemplateKey::Refused);
    EXPECT_EQ(ClassifyTemplateKey(eqs, 'v'), TemplateKey::Accepted);
    EXPECT_EQ(ClassifyTemplateKey(ops, '/'), TemplateKey::Counted);
    EXPECT_EQ(ClassifyTemplateKey(eqs, '/'), TemplateKey::Refused);
    for (char c : QByteArray("|\r\nNVx1"))
        EXPECT_EQ(ClassifyTemplateKey(ops, c), TemplateKey::Refused) << int(c);
}

namespace {

// An editor on a temporary template file with recorded boxes and a scripted file dialog.
struct EditorFixture {
    QTemporaryDir dir;
    QStringList messages;
    int answer = vbNo;  // the button the "Save your changes?" box gets
    std::optional<QString> dialogAnswer;
    int dialogs = 0;
    MsgBoxSink oldBox;
    FileDialogSink oldDialog;

    explicit EditorFixture(const QByteArray& content)
    {
        App() = AppState{};
        setProgramFolder(dir.path());
        oldBox = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return r.text == "Save your changes?" ? answer : int(vbOK);
        });
        oldDialog = setFileDialogSink([this](const FileDialogRequest&) {
            ++dialogs;
            return dialogAnswer;
        });
        QFile f(path());
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        TemplateOptionPath(TemplateKind::Operations) = path();
    }
    ~EditorFixture()
    {
        setMsgBoxSink(oldBox);
        setFileDialogSink(oldDialog);
        setProgramFolder(QString());
        App() = AppState{};
    }
    QString path() const { return dir.filePath("mine.txt"); }
    QByteArray read(const QString& p) const
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

}  // namespace

TEST(TemplateEditor, LoadAddSaveRoundTrip)
{
    EditorFixture fx("n+n\r\n  \r\nn*(n-n)\n");
    frmMultOpTemplates ed;
    EXPECT_EQ(ed.windowTitle(), "Multiple Operation Templates");
    EXPECT_EQ(ed.templates(), QStringList({"n+n", "n*(n-n)"}));
    EXPECT_EQ(ed.fg()->textMatrix(2, 0), "2");
    EXPECT_EQ(ed.fg()->textMatrix(0, 1), "Operation Templates");
    EXPECT_EQ(ed.fgSymbols()->textMatrix(6, 0), "/");
    EXPECT_FALSE(ed.changed());

    ed.txtInput()->typeText(" n^e+d ");
    ed.AddTemplate();
    EXPECT_TRUE(ed.changed());
    EXPECT_EQ(ed.txtInput()->text(), "");
    ed.txtInput()->typeText("   ");
    ed.AddTemplate();  // blank: nothing happens
    EXPECT_EQ(ed.fg()->rows(), 4);
    EXPECT_TRUE(ed.SaveList());
    EXPECT_FALSE(ed.changed());
    EXPECT_EQ(fx.read(fx.path()), QByteArray("n+n\rn*(n-n)\r n^e+d "));
    EXPECT_EQ(fx.dialogs, 0);

    frmMultOpTemplates again;
    EXPECT_EQ(again.templates(), ed.templates());
}

TEST(TemplateEditor, TypedAndPastedTextObeyTheKeyRulesAndTheOperatorLimit)
{
    EditorFixture fx("");
    frmAlgebraEquationTemplates ed;
    ed.txtInput()->typeText("Nv|\n*x=/v");
    EXPECT_EQ(ed.txtInput()->text(), "v*v");

    // Eight operators in one template, the ninth refused with the message.
    ed.txtInput()->setText(QString());
    ed.txtInput()->typeText("n+n+n+n+n+n+n+n+n+n");
    EXPECT_EQ(ed.txtInput()->text().count('+'), 8);
    EXPECT_TRUE(fx.messages.contains(TooManyOperatorsMessage()));
    // The count follows the text being edited: removing operators frees them again.
    ed.txtInput()->setText("n+n");
    fx.messages.clear();
    ed.txtInput()->typeText("-n");
    EXPECT_EQ(ed.txtInput()->text(), "n+n-n");
    EXPECT_TRUE(fx.messages.isEmpty());
    ed.AddTemplate();

    // In-place edits of a template: the same rules, 25 characters at most.
    ASSERT_TRUE(ed.fg()->editCell(1, 1));
    FilteredLineEdit* cell = ed.fg()->editor();
    ASSERT_NE(cell, nullptr);
    cell->setText(QString());
    cell->typeText("v|*\r(n+n)+n+n+n+n+n+n+n+n+n");
    EXPECT_FALSE(cell->text().contains('|'));
    EXPECT_LE(cell->text().count('+') + cell->text().count('*'), 8);
    EXPECT_LE(cell->text().size(), 25);
    ed.fg()->finishEdit();
    EXPECT_TRUE(ed.changed());
}

// Add takes only a template the worksheet can draw, by the rule the worksheet reads its file
// with: a line it would leave out is refused with a message that names it, and stays in the
// box to be corrected. An edit in place keeps to the same rule: one that would give such a
// line is refused, named, and the template stays as it was.
TEST(TemplateEditor, AddAndEditsRefuseALineTheWorksheetWouldLeaveOut)
{
    EditorFixture fx("");
    const auto ops = TemplateKind::Operations, eqs = TemplateKind::Equations;
    const struct {
        TemplateKind kind;
        const char* text;
        bool taken;
    } cases[] = {
        {ops, "n+", false},
        {ops, "(n+n", false},
        {ops, "n+n)", false},
        {ops, "=", false},
        {ops, "(((((((((((((((n)))))))))))))))", false},  // 31 tokens: more than a question holds
        {ops, " n + n*(d-n)^e ", true},
        {ops, "n/(n-n)", true},  // only some numbers fail
        {eqs, "v+", false},
        {eqs, "(v", false},
        {eqs, "n*v+n", true},
    };
    for (const auto& c : cases) {
        TemplateEditor ed(c.kind);
        fx.messages.clear();
        ed.txtInput()->setText(QString::fromLatin1(c.text));
        ed.AddTemplate();
        EXPECT_EQ(ed.templates().contains(QString::fromLatin1(c.text)), c.taken) << c.text;
        EXPECT_EQ(ed.changed(), c.taken) << c.text;
        EXPECT_EQ(IsUsableTemplate(c.kind, QString::fromLatin1(c.text)), c.taken) << c.text;
        if (c.taken) {
            EXPECT_TRUE(fx.messages.isEmpty()) << c.text;
            continue;
        }
        ASSERT_EQ(fx.messages.size(), 1) << c.text;
        EXPECT_TRUE(fx.messages[0].contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.text))))
            << fx.messages[0].toStdString();
        EXPECT_EQ(ed.txtInput()->text(), QString::fromLatin1(c.text));
    }
    for (const auto& c : cases) {
        TemplateEditor ed(c.kind);
        const QString before = c.kind == ops ? QStringLiteral("n+n") : QStringLiteral("v+n");
        ed.txtInput()->setText(before);
        ed.AddTemplate();
        const int row = ed.fg()->rows() - 1;
        ASSERT_EQ(ed.fg()->textMatrix(row, 1), before);
        fx.messages.clear();
        ASSERT_TRUE(ed.fg()->editCell(row, 1));
        ed.fg()->editor()->setText(QString::fromLatin1(c.text));
        const QString typed = ed.fg()->editor()->text();  // the cell holds 25 characters
        ed.fg()->finishEdit();
        const bool taken = IsUsableTemplate(c.kind, typed);
        EXPECT_EQ(taken, c.taken && typed == QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(ed.fg()->textMatrix(row, 1), taken ? typed : before) << c.text;
        if (taken) {
            EXPECT_TRUE(fx.messages.isEmpty()) << c.text;
            continue;
        }
        ASSERT_EQ(fx.messages.size(), 1) << c.text;
        EXPECT_TRUE(fx.messages[0].contains(QStringLiteral("\"%1\"").arg(typed)) &&
                    fx.messages[0].contains(QStringLiteral("\"%1\"").arg(before)))
            << fx.messages[0].toStdString();
    }
    // Clearing a template's cell is no way to delete it: the template stays.
    TemplateEditor ed(ops);
    ed.txtInput()->setText(QStringLiteral("n*n"));
    ed.AddTemplate();
    const int row = ed.fg()->rows() - 1;
    ASSERT_TRUE(ed.fg()->editCell(row, 1));
    ed.fg()->editor()->setText(QString());
    ed.fg()->finishEdit();
    EXPECT_EQ(ed.fg()->textMatrix(row, 1), QStringLiteral("n*n"));
}

TEST(TemplateEditor, RowsDeleteAndInsert)
{
    EditorFixture fx("n+n\rn-n\rn*n");
    frmMultOpTemplates ed;
    ed.DeleteRows();
    EXPECT_TRUE(fx.messages.contains("No rows have been selected for deletion."));
    EXPECT_EQ(ed.fg()->rows(), 4);
    EXPECT_FALSE(ed.changed());

    ed.InsertRow();  // nothing selected: a blank row at the top, the header stays
    EXPECT_EQ(ed.fg()->textMatrix(0, 1), "Operation Templates");
    EXPECT_EQ(ed.templates(), QStringList({"", "n+n", "n-n", "n*n"}));
    ed.fg()->select(3);
    ed.InsertRow();
    EXPECT_EQ(ed.templates(), QStringList({"", "n+n", "", "n-n", "n*n"}));
    EXPECT_EQ(ed.fg()->textMatrix(5, 0), "5");
    ed.fg()->select(2);
    ed.fg()->setIsSelected(4, true);
    ed.DeleteRows();
    EXPECT_EQ(ed.templates(), QStringList({"", "", "n*n"}));
    EXPECT_EQ(ed.fg()->textMatrix(3, 0), "3");
    // Blank rows are dropped when the file is read again.
    ASSERT_TRUE(ed.SaveList());
    EXPECT_EQ(ReadTemplateFile(fx.path()), QStringList({"n*n"}));
}

TEST(TemplateEditor, DefaultCopyGoesThroughSaveAsAndEditsAreNeverDroppedSilently)
{
    EditorFixture fx("n+n");
    const QString def = DefaultTemplatePath(TemplateKind::Operations);
    QDir().mkpath(QFileInfo(def).path());
    ASSERT_TRUE(WriteTemplateFile(def, {"n+n"}));
    TemplateOptionPath(TemplateKind::Operations) = def;
    {
        frmMultOpTemplates ed;
        ed.txtInput()->typeText("n*n");
        ed.AddTemplate();

        // Yes, then a cancelled Save As: the window stays open with its edits.
        fx.answer = vbYes;
        fx.dialogAnswer.reset();
        ed.show();
        EXPECT_FALSE(ed.close());
        EXPECT_TRUE(ed.changed());
        EXPECT_EQ(fx.dialogs, 1);
        EXPECT_EQ(ReadTemplateFile(def), QStringList({"n+n"}));

        // A save that fails is reported and the edits stay unsaved.
        fx.dialogAnswer = fx.dir.filePath("no/such/folder/t.txt");
        EXPECT_FALSE(ed.SaveListAs());
        EXPECT_TRUE(ed.changed());
        EXPECT_TRUE(fx.messages.last().startsWith("The templates could not be saved"));

        // Saving elsewhere moves the option; the next Save writes there without a dialog.
        const QString other = fx.dir.filePath("other.txt");
        fx.dialogAnswer = other;
        EXPECT_TRUE(ed.SaveList());
        EXPECT_EQ(TemplateOptionPath(TemplateKind::Operations), other);
        ed.txtInput()->typeText("n/n");
        ed.AddTemplate();
        const int before = fx.dialogs;
        EXPECT_TRUE(ed.SaveList());
        EXPECT_EQ(fx.dialogs, before);
        EXPECT_EQ(ReadTemplateFile(other), QStringList({"n+n", "n*n", "n/n"}));

        // Open asks first: Cancel keeps the edits and opens nothing.
        ed.txtInput()->typeText("n-n");
        ed.AddTemplate();
        fx.answer = vbCancel;
        const int dialogsBefore = fx.dialogs;
        ed.OpenList();
        EXPECT_EQ(fx.dialogs, dialogsBefore);
        EXPECT_EQ(ed.templates().size(), 4);
        // No discards them and opens the chosen file.
        fx.answer = vbNo;
        fx.dialogAnswer = def;
        ed.OpenList();
        EXPECT_EQ(ed.templates(), QStringList({"n+n"}));
        EXPECT_FALSE(ed.changed());
        EXPECT_EQ(TemplateOptionPath(TemplateKind::Operations), def);
        EXPECT_TRUE(ed.close());
    }
}

TEST(TemplateEditor, AFileFarTooLargeToBeATemplateFileIsNotReadAndSaysSo)
{
    EditorFixture fx("");
    {
        QFile f(fx.path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(1536) * 1024 * 1024));  // sparse: takes no disk space
    }
    frmMultOpTemplates ed;
    EXPECT_TRUE(ed.templates().isEmpty());
    ASSERT_EQ(fx.messages.size(), 1);
    EXPECT_TRUE(fx.messages[0].contains(QDir::toNativeSeparators(fx.path()))) << fx.messages[0].toStdString();
    EXPECT_TRUE(fx.messages[0].contains("far larger than any list, template or quotation file"))
        << fx.messages[0].toStdString();
}

}  // namespace test_template_editor
