// The custom quotation editor: loading drops blank lines, awkward entries survive a round
// trip byte for byte, typed entries stay one line, rows are deleted and renumbered, Save
// and Save As set the custom quotation file and make its lines drawable at once, and
// unsaved edits are never dropped silently. A picture of the editor is written when
// TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>

#include "app/AppState.h"
#include "app/HeaderFooter.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "lib/Win1252.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/BasicControls.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/Toolbar.h"
#include "print/QuotationEditor.h"
#include "print/Quotations.h"

using namespace tv;

namespace {

// A quotation file in a temporary folder named by the option, boxes and file dialogs
// answered by script, and the help topics asked for recorded.
struct QuoteEditorFixture : ::testing::Test {
    QTemporaryDir dir;
    QStringList messages;
    int answer = vbNo;  // the answer to "Save your changes?"
    std::optional<QString> dialogAnswer;
    std::vector<FileDialogRequest> dialogs;
    QStringList topics;
    MsgBoxSink oldBox;
    FileDialogSink oldDialog;
    HelpTopicHandler oldHelp;

    void SetUp() override
    {
        App() = AppState{};
        CustomQuotes().clear();
        setSettingsFile(dir.filePath("store.ini"));
        App().DataFolders.MyDocsPath = dir.filePath("docs");
        oldBox = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return r.text == "Save your changes?" ? answer : int(vbOK);
        });
        oldDialog = setFileDialogSink([this](const FileDialogRequest& r) {
            dialogs.push_back(r);
            return dialogAnswer;
        });
        oldHelp = setHelpTopicHandler([this](const QString& t) { topics << t; });
    }
    void TearDown() override
    {
        setMsgBoxSink(oldBox);
        setFileDialogSink(oldDialog);
        setHelpTopicHandler(oldHelp);
        setSettingsFile(QString());
        CustomQuotes().clear();
        App() = AppState{};
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    }
    QString useFile(const QByteArray& bytes)
    {
        return App().OptionSettings.CustomQuotesPath = write("quotes.txt", bytes);
    }
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void press(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &e);
    }
    static void add(frmCustomQuote& ed, const QString& text)
    {
        ed.txtInput->setText(text);
        ed.AddQuote();
    }
};

}  // namespace

TEST_F(QuoteEditorFixture, AwkwardEntriesComeBackUnchanged)
{
    // Bars and tabs are no cell separators here, and blanks and the code page's own
    // characters stay as they are; text outside the code page keeps UTF-8.
    const QByteArray files[] = {
        win1252::encode(QStringLiteral("a|b|c\r\n\tTab at the start\tand inside\r\n  Leading and trailing  \r\n"
                                       "Caf\u00e9 \u201cquoted\u201d \u2013 \u20ac5 - Someone\r\n")),
        QStringLiteral("\u03c0 \u2248 3.14159 - circle people\r\nKnock, knock. Who's there? | Lettuce.\r\n").toUtf8(),
    };
    for (const QByteArray& bytes : files) {
        const QString path = useFile(bytes);
        frmCustomQuote ed;
        EXPECT_EQ(ed.quotes(), ParseCustomQuoteText(bytes));
        EXPECT_EQ(ed.FlexGrid->cols(), 2);
        for (int r = 1; r < ed.FlexGrid->rows(); ++r)
            EXPECT_EQ(ed.FlexGrid->textMatrix(r, 0), QString::number(r));
        ed.txtInput->setText("x");
        ed.AddQuote();
        ed.FlexGrid->select(ed.FlexGrid->rows() - 1);
        ed.DeleteSelectedRows();
        ASSERT_TRUE(ed.SaveQuotes());
        EXPECT_EQ(read(path), bytes);
        EXPECT_TRUE(dialogs.empty());
    }
}

TEST_F(QuoteEditorFixture, LoadDropsBlankLinesAndTheGridKeepsItsHeader)
{
    const QString path = useFile("First\r\n\r\n   \r\nSecond\nThird\r\n\r\n");
    frmCustomQuote ed;
    EXPECT_EQ(ed.windowTitle(), "Custom Quotation and Riddle Editor");
    EXPECT_EQ(ed.FlexGrid->textMatrix(0, 1), "Quotation or Riddle");
    EXPECT_EQ(ed.quotes(), QStringList({"First", "Second", "Third"}));
    EXPECT_EQ(ed.FlexGrid->textMatrix(3, 0), "3");
    EXPECT_NEAR(ed.FlexGrid->colWidth(0), 500, 15);  // to the nearest pixel
    EXPECT_FALSE(ed.changed());
    ASSERT_TRUE(ed.SaveQuotes());
    EXPECT_EQ(read(path), QByteArray("First\r\nSecond\r\nThird\r\n"));
}

TEST_F(QuoteEditorFixture, TypedEntriesAreTrimmedOneLineAndNumbered)
{
    useFile("One\r\n");
    frmCustomQuote ed;
    add(ed, "   ");
    EXPECT_EQ(ed.FlexGrid->rows(), 2);
    EXPECT_FALSE(ed.changed());
    add(ed, "  Why is six afraid of seven?  ");
    EXPECT_EQ(ed.quotes(), QStringList({"One", "Why is six afraid of seven?"}));
    EXPECT_EQ(ed.FlexGrid->textMatrix(2, 0), "2");
    EXPECT_EQ(ed.FlexGrid->row(), 2);
    EXPECT_EQ(ed.txtInput->text(), "");
    EXPECT_TRUE(ed.changed());

    // Enter adds the entry; no line break ever reaches the box, pasted ones neither, and
    // a pasted line break adds nothing.
    ed.show();
    FilteredLineEdit* box = ed.txtInput->lineEdit();
    box->typeText("Seven ate nine.");
    press(box, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(ed.quotes().last(), "Seven ate nine.");
    EXPECT_EQ(box->text(), "");
    QGuiApplication::clipboard()->setText("Line one\r\nline two\n");
    press(box, Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(box->text(), "Line oneline two");
    ed.txtInput->setText("a");
    ed.txtInput->setSelStart(1);
    ed.PasteText();
    EXPECT_EQ(box->text(), "aLine oneline two");
    EXPECT_EQ(ed.FlexGrid->rows(), 4);
    ed.hide();
}

// An entry holds what a header text holds: typed or pasted text stops there and says so; a
// longer line of the file is named when the editor opens and stays whole in the file, and a
// page draws only what a header text holds of it, so that its worksheet file keeps what it shows.
TEST_F(QuoteEditorFixture, LongQuotationsStopAtWhatAHeaderTextHoldsAndAreNamed)
{
    const QString huge(100000, QLatin1Char('w'));
    const QString path = useFile(("Short one.\r\n" + huge + "\r\n").toLatin1());
    {
        frmCustomQuote ed;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("A quotation or riddle holds at most 500 characters. Line 2 of this "
                                              "file is longer: worksheets take only the first 500 characters."));
        EXPECT_EQ(ed.quotes(), QStringList({"Short one.", huge}));
        EXPECT_FALSE(ed.changed());

        messages.clear();
        ed.show();
        ed.txtInput->lineEdit()->typeText(QString(600, QLatin1Char('t')));
        EXPECT_EQ(ed.txtInput->text().size(), kMaxHeaderTextLength);
        ed.txtInput->setText("ab");
        ed.txtInput->setSelStart(1);
        QGuiApplication::clipboard()->setText(QString(600, QLatin1Char('p')));
        ed.PasteText();
        EXPECT_EQ(ed.txtInput->text(), "a" + QString(kMaxHeaderTextLength - 2, QLatin1Char('p')) + "b");
        const QString limit = QStringLiteral("A quotation or riddle holds at most 500 characters.");
        EXPECT_EQ(messages, QStringList({limit, limit}));
        ed.hide();
    }
    EXPECT_EQ(read(path).size(), 100000 + 14);  // the file stays whole
    OpenCustomQuotes();
    ASSERT_EQ(CustomQuotes().size(), 3);
    EXPECT_EQ(CustomQuotes()[1], huge.left(kMaxHeaderTextLength));
}

TEST_F(QuoteEditorFixture, DeleteNeedsASelectionAndRenumbers)
{
    useFile("A\r\nB\r\nC\r\nD\r\n");
    frmCustomQuote ed;
    ed.DeleteSelectedRows();
    EXPECT_EQ(messages, QStringList({"No rows have been selected for deletion."}));
    EXPECT_FALSE(ed.changed());
    ed.FlexGrid->select(1);
    ed.FlexGrid->setIsSelected(3, true);
    ed.DeleteSelectedRows();
    EXPECT_EQ(ed.quotes(), QStringList({"B", "D"}));
    EXPECT_EQ(ed.FlexGrid->textMatrix(2, 0), "2");
    EXPECT_TRUE(ed.changed());

    // An edit in place marks the grid changed too.
    frmCustomQuote other;
    ASSERT_TRUE(other.FlexGrid->editCell(2, 1));
    other.FlexGrid->editor()->setText("Bee");
    other.FlexGrid->finishEdit();
    EXPECT_TRUE(other.changed());
    EXPECT_EQ(other.quotes(), QStringList({"A", "Bee", "C", "D"}));
    EXPECT_FALSE(other.FlexGrid->editCell(2, 0));  // the row numbers are not edited
}

TEST_F(QuoteEditorFixture, SaveWithoutAFileAsksForOneAndItsLinesAreDrawnAtOnce)
{
    frmCustomQuote ed;
    EXPECT_EQ(ed.FlexGrid->rows(), 1);
    add(ed, "Only this one");
    const QString chosen = dir.filePath("docs-custom.txt");
    dialogAnswer = chosen;
    ASSERT_TRUE(ed.SaveQuotes());
    ASSERT_EQ(dialogs.size(), 1u);
    const FileDialogRequest& r = dialogs[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.fileName, "Custom Quotes.txt");
    EXPECT_EQ(r.initDir, App().DataFolders.MyDocsPath);
    EXPECT_EQ(r.filter, "Text Document (*.txt)|*.txt");
    EXPECT_EQ(r.defaultExt, "txt");
    EXPECT_EQ(r.flags, cdlOFNOverwritePrompt | cdlOFNHideReadOnly);
    EXPECT_EQ(App().OptionSettings.CustomQuotesPath, chosen);
    EXPECT_FALSE(ed.changed());
    EXPECT_EQ(CustomQuotes(), QStringList({"Only this one", ""}));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(GetRandomCustomQuote(), "Only this one");

    // From then on Save writes that file without asking.
    add(ed, "And another");
    ASSERT_TRUE(ed.SaveQuotes());
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(read(chosen), QByteArray("Only this one\r\nAnd another\r\n"));
    EXPECT_EQ(CustomQuotes().size(), 3);
}

TEST_F(QuoteEditorFixture, UnsavedEditsAreNeverDroppedSilently)
{
    const QString path = useFile("Kept\r\n");
    frmCustomQuote ed;
    ed.show();
    add(ed, "New");

    // Cancel keeps the editor and its changes, whether closed by Close or by Esc; Enter
    // does not close it.
    answer = vbCancel;
    EXPECT_FALSE(ed.close());
    EXPECT_TRUE(ed.changed());
    press(&ed, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    press(&ed, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(messages.count("Save your changes?"), 2);

    // A save that fails is reported; the edits stay unsaved and the editor open.
    answer = vbYes;
    App().OptionSettings.CustomQuotesPath = dir.filePath("no/such/folder/q.txt");
    EXPECT_FALSE(ed.close());
    EXPECT_TRUE(messages.last().startsWith("The quotations could not be saved to "));
    EXPECT_TRUE(ed.changed());

    // Yes with no file goes through Save As; cancelling it keeps the editor open.
    App().OptionSettings.CustomQuotesPath.clear();
    dialogAnswer.reset();
    EXPECT_FALSE(ed.close());
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(ed.changed());
    EXPECT_EQ(read(path), QByteArray("Kept\r\n"));

    // Open asks first: Cancel opens nothing and keeps the edits.
    answer = vbCancel;
    ed.OpenQuotes();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(ed.quotes(), QStringList({"Kept", "New"}));

    // Yes saves to the file and then closes.
    App().OptionSettings.CustomQuotesPath = path;
    answer = vbYes;
    EXPECT_TRUE(ed.close());
    EXPECT_EQ(read(path), QByteArray("Kept\r\nNew\r\n"));
}

TEST_F(QuoteEditorFixture, OpenMakesTheChosenFileTheCustomFileEvenUnsaved)
{
    useFile("Old\r\n");
    const QString other = write("other.txt", "Fresh one\r\n\r\nFresh two");
    answer = vbNo;
    QTimer::singleShot(0, [&] {
        frmCustomQuote* ed = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<frmCustomQuote*>(w); e && e->isVisible())
                ed = e;
        ASSERT_NE(ed, nullptr);
        add(*ed, "Unsaved");
        // No discards the edit; a cancelled dialog changes nothing.
        dialogAnswer.reset();
        ed->OpenQuotes();
        EXPECT_EQ(ed->quotes(), QStringList({"Old", "Unsaved"}));
        dialogAnswer = other;
        ed->OpenQuotes();
        EXPECT_EQ(dialogs[0].save, false);
        EXPECT_EQ(ed->quotes(), QStringList({"Fresh one", "Fresh two"}));
        EXPECT_FALSE(ed->changed());
        ed->close();
    });
    ShowCustomQuoteEditor();
    EXPECT_EQ(App().OptionSettings.CustomQuotesPath, other);
    // Closing reloaded the quotations from the file now named.
    EXPECT_EQ(CustomQuotes(), QStringList({"Fresh one", "", "Fresh two", ""}));

    // A file that cannot be read is reported and changes nothing.
    frmCustomQuote ed;
    QDir(dir.path()).mkdir("folder.txt");
    dialogAnswer = dir.filePath("folder.txt");
    ed.OpenQuotes();
    EXPECT_TRUE(messages.last().endsWith("could not be read."));
    EXPECT_EQ(App().OptionSettings.CustomQuotesPath, other);
}

// A file that is no quotation file (random bytes, a picture, text in UTF-16) is named as
// the worksheets name it and shows no lines: as the custom quotation file, Save asks for a
// name rather than write over it and pages draw nothing from it; chosen with Open, it changes
// nothing. Text with a stray control character is still a quotation file.
TEST_F(QuoteEditorFixture, AFileThatIsNoQuotationFileIsNamedAndNeverWrittenOver)
{
    const auto fixture = [](const char* name) {
        QFile f(QStringLiteral(TV_TEST_DATA_DIR) + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    };
    const QString notes = QStringLiteral("Shopping notes\r\nmilk, bread\r\n");
    QByteArray utf16("\xFF\xFE");
    for (QChar c : notes)
        utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    const QByteArray foreign[] = {fixture("lists/items_random_bytes.txt"), fixture("pictures/huge.png"), utf16};
    for (const QByteArray& bytes : foreign) {
        const QString path = useFile(bytes);
        messages.clear();
        dialogs.clear();
        {
            frmCustomQuote ed;
            EXPECT_EQ(messages, QStringList{QuoteFileReadMessage(path, QuoteFileStatus::NotQuotations)});
            EXPECT_TRUE(ed.quotes().isEmpty());
            add(ed, "Mine");
            dialogAnswer.reset();
            EXPECT_FALSE(ed.SaveQuotes());
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_TRUE(dialogs[0].save);
            EXPECT_EQ(read(path), bytes);
        }
        messages.clear();
        CustomQuotes() = {"stale", ""};
        OpenCustomQuotes();
        EXPECT_EQ(CustomQuotes(), QStringList{QString()});
        EXPECT_EQ(messages, QStringList{QuoteFileReadMessage(path, QuoteFileStatus::NotQuotations)});
    }

    EXPECT_FALSE(IsForeignQuoteFile("A \x1B"));
    const QString kept = useFile("Kept\r\nA stray \x1B here\r\n");
    frmCustomQuote ed;
    EXPECT_EQ(ed.quotes(), QStringList({"Kept", "A stray \x1B here"}));
    for (const QByteArray& bytes : foreign) {
        messages.clear();
        dialogAnswer = write("other.txt", bytes);
        ed.OpenQuotes();
        EXPECT_EQ(messages, QStringList{QuoteFileReadMessage(*dialogAnswer, QuoteFileStatus::NotQuotations)});
        EXPECT_EQ(ed.quotes(), QStringList({"Kept", "A stray \x1B here"}));
        EXPECT_EQ(App().OptionSettings.CustomQuotesPath, kept);
    }
    EXPECT_TRUE(QuoteFileReadMessage(kept, QuoteFileStatus::NotQuotations).contains("It is not a quotation file"));
}

TEST_F(QuoteEditorFixture, ClipboardActsOnTheInputSelectionAndHelpShowsItsPage)
{
    frmCustomQuote ed;
    ed.txtInput->setText("Hello world");
    ed.txtInput->setSelStart(6);
    ed.txtInput->setSelLength(5);
    ed.Toolbar1->clickButton(*ed.Toolbar1->button("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "world");
    EXPECT_EQ(ed.txtInput->text(), "Hello world");
    ed.txtInput->setSelStart(0);
    ed.txtInput->setSelLength(6);
    ed.Toolbar1->clickButton(*ed.Toolbar1->button("Cut"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hello ");
    EXPECT_EQ(ed.txtInput->text(), "world");
    ed.txtInput->setSelStart(5);
    ed.Toolbar1->clickButton(*ed.Toolbar1->button("Paste"));
    EXPECT_EQ(ed.txtInput->text(), "worldHello ");
    // With no text on the clipboard Paste leaves the box alone.
    QGuiApplication::clipboard()->clear();
    ed.PasteText();
    EXPECT_EQ(ed.txtInput->text(), "worldHello ");

    ed.Toolbar1->clickButton(*ed.Toolbar1->button("Help"));
    EXPECT_EQ(topics, QStringList({"html\\Customize the Header and Footer.htm"}));
    EXPECT_EQ(App().HelpTopic, "Customize the Header and Footer.htm");
    EXPECT_EQ(ed.Toolbar1->button("Save")->toolTipText(), "Save Text");
}

TEST_F(QuoteEditorFixture, EditorToPictures)
{
    const QByteArray out = qgetenv("TV_RENDER_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the picture";
    useFile("Why did the student eat his homework? The teacher said it was a piece of cake.\r\n"
            "Knock, knock. Who's there? Interrupting cow. Interrupting c- MOO!\r\n"
            "Tongue Twister: Six sick slick slim sycamore saplings.\r\n"
            "Practice makes progress. - Ms. Rivera, Room 12\r\n");
    setProgramFolder(QStringLiteral(TV_BUILD_DIR));  // the toolbar's pictures
    frmCustomQuote ed;
    setProgramFolder(QString());
    ed.txtInput->setText("A new riddle being typed");
    ed.show();
    ed.SetupGrid();
    ed.grab().save(QString::fromLocal8Bit(out) + "/custom_quote_editor.png");
}
