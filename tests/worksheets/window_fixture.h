#pragma once
// A worksheet window of one type on a fresh program state, its settings kept in a temporary
// store, on a chosen paper turned either way, with the page painted to a picture for
// looking at it as a teacher would.

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/HeaderFooter.h"
#include "app/PageSetup.h"
#include "app/Settings.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/Random.h"
#include "platform/page/PagePainter.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/WorksheetTypes.h"

// The folder TV_RENDER_DIR names, as `dir`, for a case that writes pictures to look at
// (make pictures); without one the case is skipped.
#define TV_RENDER_DIR_OR_SKIP(dir)                      \
    const QByteArray dir = qgetenv("TV_RENDER_DIR"); \
    if (dir.isEmpty())                                  \
    GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures"

namespace tv::test {

// Papers by their Page Setup numbers.
enum Paper : int { Letter = 1, Legal = 5, A4 = 9 };

// A worksheet page painted at three pixels to the page unit (a printed page seen closely)
// into dir/file.png; nothing when dir is empty.
inline void savePagePicture(WorksheetForm& form, const QByteArray& dir, const QString& file)
{
    if (dir.isEmpty())
        return;
    PictureBox* page = form.picWorksheet();
    QImage img(int(page->width() * 3), int(page->height() * 3), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPageElements(painter, form.host(), page, 3, true);
    painter.end();
    img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + file + QStringLiteral(".png"));
}

// The random source seeded and kept from the clock for one scope, so that every draw in it
// repeats from run to run; the clock reseeding is as it was again afterwards.
struct SeededRandom {
    explicit SeededRandom(std::uint64_t seed) : m_reseeding(rng().clockReseedEnabled())
    {
        rng().seed(seed);
        rng().setClockReseedEnabled(false);
    }
    ~SeededRandom() { rng().setClockReseedEnabled(m_reseeding); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

private:
    bool m_reseeding;
};

// The seed a window fixture starts its random source from, unless a test gives its own:
// every page a test makes repeats from run to run, so a failure repeats too.
inline constexpr std::uint64_t kWindowSeed = 20261214;

// A window's random source: seeded with `seed` unless the test has seeded it already (a
// SeededRandom made before the window), which it then leaves as it is.
struct WindowRandom {
    explicit WindowRandom(std::uint64_t seed)
    {
        if (rng().clockReseedEnabled())
            m_seeded.emplace(seed);
    }
    std::optional<SeededRandom> m_seeded;
};

// A window of the type: made directly, or, for a frame that several types share (or any
// worksheet window, asked for as a WorksheetForm), by the type's own factory as the program
// binds it.
template <class Form>
std::unique_ptr<Form> MakeWindow(const WorksheetTypeInfo& type)
{
    if constexpr (std::is_abstract_v<Form> || std::is_same_v<Form, WorksheetForm>) {
        static const Catalogue catalogue = [] {
            Catalogue c;
            RegisterWorksheetTypes(c);
            return c;
        }();
        std::unique_ptr<WorksheetForm> made(catalogue.create(type));
        auto* form = dynamic_cast<Form*>(made.get());
        if (form)
            made.release();
        return std::unique_ptr<Form>(form);
    } else {
        return std::make_unique<Form>(type);
    }
}

// The window saved to the worksheet file `path` and the file opened in a new window of its
// type, through the program's writer, reader and open path.
template <class Form>
std::unique_ptr<Form> SaveAndOpen(Form& form, const QString& path)
{
    QString error;
    EXPECT_TRUE(WriteWorksheetFile(form, path, &error)) << error.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const WorksheetFileReadResult read = readWorksheetFileRecord(file.readAll());
    EXPECT_EQ(read.error, WorksheetFileError::None);
    auto opened = MakeWindow<Form>(form.typeInfo());
    LoadWindowFromRecord(*opened, read.record);
    opened->Form_Activate();
    return opened;
}

template <class Form>
struct FormWindow {
    WindowRandom random;
    QTemporaryDir store;
    std::unique_ptr<Form> form;

    // A landscape sheet is the paper with its sides swapped.
    explicit FormWindow(const char* className, int paper = Letter, bool landscape = false,
                        std::uint64_t seed = kWindowSeed)
        : random(seed)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        auto& ps = App().PrintSettings;
        ps.PaperSize = paper;
        ps.PaperWidth = paper == A4 ? 291.6f : 306;
        ps.PaperHeight = paper == Legal ? 504 : paper == A4 ? 421.2f : 396;
        if (landscape)
            std::swap(ps.PaperWidth, ps.PaperHeight);
        form = MakeWindow<Form>(*Catalogue::findByClass(QString::fromLatin1(className)));
        form->Form_Load();
        form->Form_Activate();
    }
    ~FormWindow()
    {
        form.reset();
        setSettingsFile(QString());
        App() = AppState{};
    }

    Form& operator*() const { return *form; }
    Form* operator->() const { return form.get(); }

    template <class T>
    T* get(const QString& name, int index = 0) const { return form->host().template get<T>(name, index); }
    Label* label(const QString& name, int index) const { return get<Label>(name, index); }
    Line* line(const QString& name, int index) const { return get<Line>(name, index); }
    CheckBox* check(const QString& name, int index = 0) const { return get<CheckBox>(name, index); }
    TextBox* box(const QString& name, int index = 0) const { return get<TextBox>(name, index); }

    // The window saved to a worksheet file and the file opened in a new window of its type,
    // through the program's writer, reader and open path.
    std::unique_ptr<Form> saveAndOpen() const { return SaveAndOpen(*form, store.filePath(QStringLiteral("saved.tvw"))); }

    // The page painted into dir/file.png (see savePagePicture).
    void savePage(const QByteArray& dir, const QString& file) const { savePagePicture(*form, dir, file); }
};

// The tallest header and footer the settings or a file can give the page: every text of the
// most characters the editor takes, words of a teacher's note, at the largest size.
inline void SetTallestHeader(WorksheetForm& form)
{
    QString note;
    while (note.size() < kMaxHeaderTextLength)
        note += QStringLiteral("Homework for Friday: every question, with the working shown. ");
    note.truncate(kMaxHeaderTextLength);
    clsHdrFtr& h = form.WS().HdrFtr();
    h.General().blnAutoQuote = false;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        h.Labels(i).strCaption = note;
        h.Labels(i).sngFontSize = 12;
        h.Labels(i).blnVisible = true;
    }
    SetupHdrFtr(form);
}

}  // namespace tv::test
