#include "worksheets/measurement/PictureCellForm.h"

#include <algorithm>
#include <cmath>

#include "app/Numbering.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

PictureCellForm::PictureCellForm(const WorksheetTypeInfo& type, int maxQuestions, const QString& pictureArray,
                                 QWidget* parent)
    : WorksheetForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("12"), maxQuestions, 2)
        ->setToolTipText(QStringLiteral("Enter the number of questions to generate."));
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    auto* image = host().addAt<Image>(pictureArray, 1, picWorksheet());
    image->setStretch(true);
    image->setVisible(false);
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QString());
    AddPageLine(QStringLiteral("linAnswer"), 1);
    Shape1 = Bind<Shape>(u"Shape1");
    picture = Bind<Image>(pictureArray);
    lblNumber = Bind<Label>(u"lblNumber");
    lblAnswer = Bind<Label>(u"lblAnswer");
    linAnswer = Bind<Line>(u"linAnswer");
}

void PictureCellForm::LoadCellArrays(int count)
{
    SetTagValue(&lblAnswer[1], QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays({Shape1, picture, lblNumber, lblAnswer, linAnswer}, count);
}

void PictureCellForm::ClearCells(int count)
{
    for (int i = 1; i <= count; ++i) {
        Image& image = picture[i];
        image.setVectorPicture(nullptr);
        image.setTag(QString());
    }
    ShowArrays({Shape1, picture, lblNumber, lblAnswer, linAnswer}, count, false);
}

void PictureCellForm::LayoutCells(int n)
{
    auto& page = WS().Page();
    const int perRow = std::max(1, GetQuestionsPerRow());
    page.intQuestionsPerRow = static_cast<Integer>(perRow);
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(n, perRow));
    picWorksheet()->cls();
    const double width = page.sngWrkSpcWidth / perRow;
    const double height = page.sngWrkSpcHeight / std::max<int>(page.intRowsPerPage, 1);
    // On whole units, so that a worksheet file keeps the squares exactly.
    const double side = std::max(std::floor(std::min(width, height) - 21), 1.0);
    for (int i = 1; i <= n; ++i) {
        Shape& cell = Shape1[i];
        const int column = (i - 1) % perRow, row = (i - 1) / perRow;
        cell.move(page.sngWrkSpcLeft + column * width, page.sngWrkSpcTop + row * height, width, height);
        Image& image = picture[i];
        image.move(cell.left() + (width - side) / 2, cell.top() + 9, side, side);
        SetTagValue(&image, QStringLiteral("Print"), QStringLiteral("True"));
        image.setVisible(true);
    }
    m_block.placed();
}

void PictureCellForm::CentreCells()
{
    m_block.centre(*this, {Shape1, picture}, [this] { FinalLayout(); });
    m_lastFitting.reset();
}

void PictureCellForm::PlaceNumbersAndAnswers(int n)
{
    auto& page = WS().Page();
    // The cells as a worksheet file keeps them, so that an opened page comes out the same.
    KeepPagePositionsInFileUnits(host(), picWorksheet());
    // The numbers in their own small size first, then each with its circle inside the
    // bottom left corner of its cell, and the circles drawn where they stand.
    SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, page.intQuestionsPerRow,
                         page.intNumbering, WS().Font().lngColor);
    for (int i = 1; i <= n; ++i) {
        const Shape& cell = Shape1[i];
        Label& number = lblNumber[i];
        number.move(std::round(cell.left() + 3.75 - number.width() / 2),
                    std::round(cell.top() + cell.height() - 3.75 - number.height() / 2));
    }
    picWorksheet()->cls();
    SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, page.intQuestionsPerRow,
                         page.intNumbering, WS().Font().lngColor);

    // The answer lines run from the number to 9 short of the cell's right edge; `reach`
    // takes them further into that gap.
    double reach = 0;
    const auto answerLeft = [&](int i) { return lblNumber[i].left() + lblNumber[i].width() + 3; };
    const auto lineEnd = [&](int i) { return Shape1[i].left() + Shape1[i].width() - 9 + reach; };
    const auto bottom = [&](int i) { return Shape1[i].top() + Shape1[i].height(); };
    const auto drawLines = [&] {
        for (int i = 1; i <= n; ++i) {
            linAnswer[i].setPoints(answerLeft(i), bottom(i), lineEnd(i), bottom(i));
            linAnswer[i].setVisible(true);
        }
    };
    drawLines();
    // The answers in the largest size in which every one stands on its line in one line, as
    // its neighbours do.
    const auto place = [&](bool wrap) {
        for (int i = 1; i <= n; ++i) {
            Label& answer = lblAnswer[i];
            if (answer.wordWrap()) {
                answer.setWordWrap(false);
                answer.setCaption(answer.caption());
            }
            if (!answer.tagValue(u"WrapText").isEmpty())
                answer.setTagValue(u"WrapText", QString());
            const double room = lineEnd(i) - answerLeft(i);
            if (answer.width() > room + 0.01) {
                if (!wrap)
                    return false;
                WrapWithin(&answer, room, QString());
            }
            answer.move(answerLeft(i), bottom(i) - answer.height());
        }
        return true;
    };
    // A fitting of answers that each size themselves depends on nothing but their captions,
    // fonts and rooms: asked again with the same, its first tries fail as they did and are
    // passed over, the sizes still set in turn.
    AnswerFitting fitting;
    fitting.worksheetSize = WS().Font().sngSize;
    bool autoSized = true;
    for (int i = 1; i <= n; ++i) {
        const Label& answer = lblAnswer[i];
        PageFont font = answer.font();
        font.size = 0;
        autoSized = autoSized && answer.autoSize();
        fitting.answers.push_back({answer.caption(), font, lineEnd(i) - answerLeft(i)});
    }
    const bool asBefore = autoSized && m_lastFitting && m_lastFitting->answers == fitting.answers &&
                          m_lastFitting->worksheetSize == fitting.worksheetSize;
    const int failed = asBefore ? m_lastFitting->tries - 1 : 0;
    if (!FitBySize(ArrayLabels({lblAnswer}), [&] { return ++fitting.tries > failed && place(false); })) {
        // Not even the smallest size lets every answer stand on its line: every line of the
        // page (all alike, so that the pupil's copy tells nothing) reaches as far into the gap
        // as the longest answer needs, up to 3 short of the cell's edge. An answer longer
        // still wraps above its line, into the room under the picture.
        for (int i = 1; i <= n; ++i)
            reach = std::max(reach, lblAnswer[i].width() - (lineEnd(i) - answerLeft(i)));
        reach = std::min(reach, 6.0);
        drawLines();
        place(true);
    }
    m_lastFitting.reset();
    if (autoSized)
        m_lastFitting = std::move(fitting);
}

}  // namespace tv
