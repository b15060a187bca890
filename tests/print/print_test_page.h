/*
 * Builds one in-memory worksheet and a recording printer, so print code can run without a real
 * device. The constructor places the elements in the host, and printPage() hands their addresses
 * to the print code, while Answers and ClearAnswers switch the answer elements and log that they
 * were called. The device gives out one surface at a time and files its operations under the
 * current job at newPage or endJob, so a successful beginJob has to come first.
 */
#pragma once
// A worksheet page with every kind of element the printer handles, for the print tests:
// header label, circled question number, question, hidden answer, wrapped word problem,
// rules with and without PrintWidth, a division bar with its bracket, an angle, shapes,
// text boxes, pictures, the header picture container with the answer-key mark, the
// in-place editor box and a label too low on the page to fit.

#include "platform/page/Element.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/PageElements.h"
#include "print/PrintRoutines.h"

#include <QColor>
#include <QImage>
#include <algorithm>

namespace tv::test {

class PrintTestPage : public PrintSource {
public:
    // The bytes run blue, green, red from the high end: kRule 0x00400000 has only blue 0x40, as
    // kAnswerColor 0x000000FF has only red.
    static constexpr VbColor kInk = 0x00000000;
    static constexpr VbColor kRule = 0x00400000;
    static constexpr VbColor kFontColor = 0x00000080;
    static constexpr VbColor kLinesColor = 0x00008080;
    static constexpr VbColor kAnswerColor = 0x000000FF;  // red

    ElementHost host;
    PictureBox* page = nullptr;
    Label* header = nullptr;
    Label* circled = nullptr;
    Label* question = nullptr;
    Label* answer = nullptr;
    Label* wrapped = nullptr;
    PictureBox* imageContainer = nullptr;
    Image* picture = nullptr;
    Image* answerKeyMark = nullptr;
    int paper = 1;

    static PageFont sans(double size)
    {
        PageFont f;
        f.name = QStringLiteral("Liberation Sans");
        f.size = size;
        return f;
    }

    // A null container means the page itself, so `page` must be created before the first call.
    Label* label(const QString& name, const QString& caption, double left, double top, double size,
                 VbColor color = kInk, Element* container = nullptr)
    {
        auto* l = host.add<Label>(name, container ? container : page);
        l->setFont(sans(size));
        l->setAutoSize(true);
        l->setCaption(caption);
        l->setForeColor(color);
        l->move(left, top);
        return l;
    }

    Line* line(const QString& name, double x1, double y1, double x2, double y2, const QString& tag,
               VbColor color = kRule)
    {
        auto* l = host.add<Line>(name, page);
        l->setPoints(x1, y1, x2, y2);
        l->setBorderColor(color);
        l->setTag(tag);
        return l;
    }

    static QImage solid(int w, int h, QColor c)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        return img;
    }

    PrintTestPage()
    {
        // Comes first because label() and line() place their elements on it by default.
        page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
        page->move(0, 0, 306, 396);
        header = label("lblHdrFtr", QStringLiteral("Name: ____________"), 20, 10, 6, 0x00804000);
        circled = label("lblNumber", QStringLiteral("1."), 30, 50, 6);
        // label() turned automatic sizing on; it goes off before the fixed 8 by 8 box is set, so
        // that the caption does not decide the size.
        circled->setAutoSize(false);
        circled->move(30, 50, 8, 8);
        circled->setTag(QStringLiteral("|DRAW=Circle|RADIUS=3"));
        question = label("lblQuestion", QStringLiteral("12 + 7 ="), 50, 50, 8.25);
        answer = label("lblAnswer", QStringLiteral("19"), 120, 50, 8.25, kAnswerColor);
        answer->setVisible(false);
        wrapped = label("lblProblem", QStringLiteral("Sam has four apples and buys three."), 40, 130, 8.25);
        const PageFont f = sans(8.25);
        // The widest of the three intended lines sets the width. The half unit added below leaves
        // room for rounding, while a further word such as "apples" after "Sam has four" still does
        // not fit, which gives three lines.
        const double w = std::max({textWidth(QStringLiteral("Sam has four"), f), textWidth(QStringLiteral("apples and"), f),
                                   textWidth(QStringLiteral("buys three."), f)});
        wrapped->setWordWrap(true);
        wrapped->setWidth(w + 0.5);
        wrapped->setTag(QStringLiteral("|WRAPTEXT=True"));
        // Three edge cases: a hidden label with text, a label holding only blanks, and an empty
        // caption that still carries a circle tag.
        label("lblHidden", QStringLiteral("hidden"), 10, 60, 8.25)->setVisible(false);
        label("lblBlank", QStringLiteral("   "), 10, 70, 8.25);
        Label* emptyCircle = label("lblNumber2", QString(), 10, 80, 6);
        emptyCircle->setTag(QStringLiteral("|DRAW=Circle|RADIUS=3"));

        line("ALine", 10, 100, 100, 100, QString());
        line("ALine2", 10, 110, 100, 110, QStringLiteral("|PRINTWIDTH=8"));
        line("linGraphics", 10, 120, 100, 120, QStringLiteral("|GRAPHICSPRINT=True"));
        line("linDivision", 100, 150, 150, 150, QStringLiteral("|GRAPHICSPRINT=True|DIVISIONCURVE=True"));
        // Both ends are the same point, (60, 200); the size and opening of the angle stand only in
        // the tag.
        line("linCenter", 60, 200, 60, 200, QStringLiteral("|GRAPHICSPRINT=True|ANGLE=True|LENGTH=10|BASE=0|SWEEP=90"));

        auto* rect = host.add<Shape>(QStringLiteral("shpBox"), page);
        rect->move(10, 250, 90, 40);
        rect->setBorderColor(0x00008000);
        rect->setTag(QStringLiteral("|PRINT=Rectangle|PRINTWIDTH=8"));
        auto* oval = host.add<Shape>(QStringLiteral("shpOval"), page);
        oval->move(10, 300, 40, 40);
        oval->setTag(QStringLiteral("|PRINT=Oval"));

        // The two text boxes set visibility against the tag: this one is hidden but tagged
        // PRINT=True, the next is not hidden and has no tag.
        auto* box = host.add<PageTextBox>(QStringLiteral("txtWork"), page);
        box->setFont(sans(8.25));
        box->move(200, 300, 80, 12);
        box->setText(QStringLiteral("Show your work."));
        box->setTag(QStringLiteral("|PRINT=True"));
        box->setVisible(false);
        auto* plainBox = host.add<PageTextBox>(QStringLiteral("txtPlain"), page);
        plainBox->move(200, 320, 80, 12);
        plainBox->setText(QStringLiteral("not printed"));

        auto* coin = host.add<Image>(QStringLiteral("imgCoin"), page);
        coin->setStretch(true);
        coin->setPicture(solid(4, 4, QColor(200, 160, 40)));
        coin->move(150, 250, 30, 20);
        auto* hiddenImage = host.add<Image>(QStringLiteral("imgHidden"), page);
        hiddenImage->setPicture(solid(4, 4, Qt::blue));
        hiddenImage->setVisible(false);

        // Children are placed relative to this container: the picture spans 5 to 55 of its 60
        // units across and 2 to 38 of its 40 down, and the mark lies over the picture.
        imageContainer = host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, page);
        imageContainer->move(200, 10, 60, 40);
        picture = host.addAt<Image>(QStringLiteral("imgPicture"), 0, imageContainer);
        picture->setStretch(true);
        picture->setPicture(solid(10, 8, QColor(30, 120, 200)));
        picture->move(5, 2, 50, 36);
        answerKeyMark = host.add<Image>(QStringLiteral("imgAnswerKey2"), imageContainer);
        answerKeyMark->setStretch(true);
        answerKeyMark->setPicture(solid(4, 4, Qt::red));
        answerKeyMark->move(10, 10, 20, 20);

        auto* change = host.add<PictureBox>(QStringLiteral("picChange"), page);
        change->move(0, 0, 40, 12);
        change->setVisible(false);
        // Only the surrounding box is hidden, not this label, so code that looks at the label's
        // own visibility alone would take it as shown.
        label("lblInEditor", QStringLiteral("99"), 1, 1, 8.25, kInk, change);

        // Starts 26 units above the bottom of the 396-unit page; the rule after it has the same
        // top.
        label("lblLow", QStringLiteral("too low"), 10, 370, 8.25);
        line("ALineLow", 10, 370, 100, 370, QString());
    }

    // The print colours differ from kInk and kRule, so recorded operations can tell them from the
    // elements' own. The pointers lead into this object, which must outlive their use.
    PrintPage printPage() override
    {
        PrintPage p;
        p.host = &host;
        p.page = page;
        p.fontColor = kFontColor;
        p.fontSize = 12;
        p.linesColor = kLinesColor;
        p.imageContainer = imageContainer;
        p.picture = picture;
        p.answerKeyMark = answerKeyMark;
        return p;
    }
    int paperSize() override { return paper; }
    void Answers() override
    {
        answer->setVisible(true);
        answerKeyMark->setVisible(true);
        calls << QStringLiteral("Answers");
    }
    void ClearAnswers() override
    {
        answer->setVisible(false);
        answerKeyMark->setVisible(false);
        calls << QStringLiteral("ClearAnswers");
    }
    // Answers and ClearAnswers in the order they were called, each added after its visibility
    // changes.
    QStringList calls;
};

// A printer that keeps every job and page it is sent, and can refuse a job.
class RecordingDevice : public PrintDevice {
public:
    struct Job {
        PrintJobSettings settings;
        std::vector<std::vector<PrintOp>> pages;
    };
    std::vector<Job> jobs;
    // Counts beginJob calls from 0, refused ones included; -1 matches none. With 1, the second
    // call fails and the third is stored as jobs[1].
    int refuseJob = -1;  // index of the job to refuse
    bool failEnd = false;

    bool beginJob(const PrintJobSettings& settings) override
    {
        if (static_cast<int>(m_begun++) == refuseJob) {
            m_error = QStringLiteral("Printer is offline.");
            return false;
        }
        jobs.push_back({settings, {}});
        m_surface = std::make_unique<RecordingSurface>(612 * 20, QSizeF(576, 756));
        return true;
    }
    // Needs a successful beginJob. newPage replaces the surface, so a reference held from before
    // it must be fetched again.
    PrinterSurface& surface() override { return *m_surface; }
    bool newPage() override
    {
        // The finished page is copied before its surface is replaced, or its operations would be
        // lost.
        jobs.back().pages.push_back(m_surface->ops);
        m_surface = std::make_unique<RecordingSurface>(612 * 20, QSizeF(576, 756));
        return true;
    }
    bool endJob() override
    {
        // The last page is filed here, even when it is empty or the end is made to fail: two
        // newPage calls and endJob give three pages.
        jobs.back().pages.push_back(m_surface->ops);
        if (failEnd) {
            m_error = QStringLiteral("Out of paper.");
            return false;
        }
        return true;
    }
    // Keeps the latest message through later successes, so it tells something only right after a
    // call returned false.
    QString errorText() const override { return m_error; }

private:
    std::unique_ptr<RecordingSurface> m_surface;
    size_t m_begun = 0;
    QString m_error;
};

}  // namespace tv::test
