/*
 * Lays out arithmetic questions on the left and their shuffled answers on the right, to be matched
 * by letter, by connecting line or both. FinalLayout computes the answers, fits the text size,
 * places both columns and then has ShuffleAnswers move the answers to random rows and prepare the
 * key. ApplyMatchingStyle marks with a Status tag which parts of the key belong to the chosen
 * option; Answers shows the tagged parts and ClearAnswers hides them all. The shuffle needs the
 * answers in question order and the lines already in place, so these steps cannot change places.
 */
#include "worksheets/operations/frmBasicOpsMatching.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

namespace tv {

frmBasicOpsMatching::frmBasicOpsMatching(const WorksheetTypeInfo& type, QWidget* parent)
    : frmBasicOps(type, kMaxQuestions, parent)
{
    // The scratch list of the shuffle (empty between layouts).
    List1 = host().add<ListBox>(QStringLiteral("List1"), fraTab(0));
    // A working list only, so it is hidden and never part of what the user sees.
    List1->move(120, 6800, 600, 300);
    List1->setVisible(false);

    auto* fra = host().add<Frame>(QStringLiteral("fraMatching"), fraTab(1));
    fra->setCaption(QStringLiteral("Matching Options"));
    fra->move(120, 120, 2500, 1200);
    const QString captions[] = {QStringLiteral("Letters"), QStringLiteral("Connecting Lines"),
                                QStringLiteral("Letters and Lines")};
    const QString tips[] = {QStringLiteral("Match letters."), QStringLiteral("Connect lines."),
                            QStringLiteral("Matching letters and connecting lines.")};
    for (int i = 0; i < 3; ++i) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optAnswers"), i, fra);
        opt->setCaption(captions[i]);
        opt->setToolTipText(tips[i]);
        opt->move(120, 280 + i * 300, 2200, 280);
    }
    optAnswers = Bind<OptionButton>(u"optAnswers");
    // Chosen before the click handlers are attached, so setting the default cannot start
    // ApplyMatchingStyle while the window is still being built.
    optAnswers[2].setValue(true);
    for (int i = 0; i < 3; ++i) {
        optAnswers[i].onClick = [this](OptionButton&) {
            if (App().IsLoading)
                return;
            // ApplyMatchingStyle changes the tags of the key but not its visibility. Without this
            // call, lines or letters shown under the previous option would stay on the page.
            ClearAnswers();
            ApplyMatchingStyle();
        };
    }
    AddQuestionMix(1450);
    AddQuestionElements();
    AddChangeEditor();
}

QStringList frmBasicOpsMatching::questionArrays() const
{
    return {QStringLiteral("lblNumber"),   QStringLiteral("lblFirstNum"),  QStringLiteral("lblLastNum"),
            QStringLiteral("lblThirdNum"), QStringLiteral("lblFourthNum"), QStringLiteral("lblAnswer"),
            QStringLiteral("lblOperand"),  QStringLiteral("lblEqualSign"), QStringLiteral("linLine"),
            QStringLiteral("linHoriz"),    QStringLiteral("ALine"),        QStringLiteral("imgDot1"),
            QStringLiteral("imgDot2")};
}

void frmBasicOpsMatching::LoadControls()
{
    imgDot1[1].setTagValue(u"Print", QStringLiteral("True"));
    imgDot2[1].setTagValue(u"Print", QStringLiteral("True"));
    lblAnswer[1].setTagValue(u"AnswerColor", QStringLiteral("True"));
    lblFourthNum[1].setAlignment(Alignment::Right);
    LoadArrays(questionElements, kMaxQuestions);
}

void frmBasicOpsMatching::ClearControls()
{
    ShowArrays(questionElements, kMaxQuestions, false);
    const ElementArray<> tagged[] = {lblNumber, lblOperand, lblAnswer, linHoriz};
    for (int i = 1; i <= kMaxQuestions; ++i) {
        for (const ElementArray<>& array : tagged) {
            if (Element* e = array.at(i))
                e->setTag(QString());
        }
    }
}

void frmBasicOpsMatching::Questions()
{
    ClearAnswers();
    // With true, a drawn quotient of 0 becomes 2 as well: divisor 4 and quotient 0 are written as
    // 8 and 4.
    DrawQuestions(true);
    ComputeAnswers();
}

// Redraws only the question numbers. Running FinalLayout here would shuffle again and replace the
// saved order of the right column.
void frmBasicOpsMatching::RestoreLayout()
{
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    // The columns, letters, lines and dots stand as the file keeps them.
    runStep("SetupQuestionNumbers", [&] {
        auto& page = WS().Page();
        picWorksheet()->cls();
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, page.intQuestions,
                             page.intQuestionsPerRow, page.intNumbering, WS().Font().lngColor);
    });
}

void frmBasicOpsMatching::FinalLayout()
{
    auto& page = WS().Page();
    const int n = page.intQuestions;
    // ShuffleAnswers reads lblFourthNum(i) as the answer to question i and then rearranges those
    // captions in place. A repeated layout therefore needs them back in question order first.
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    // A row's answer line and its rule in the right column stand level, below the row's top
    // by `drop`: under the figures, and a point of paper clear of the right column's values
    // and letters, the tails of commas and of a Q too (those texts are given, not written on
    // the rule). The page takes the largest print size at which each rule also stands a point
    // clear of the texts of the row below it.
    double drop = 0;
    runStep("FinalLayout", [&] {
        const Line& rule = linLine[1];
        const double room = TextRoomFromRule(rule);
        FitBySize(ArrayLabels({lblFirstNum, lblOperand, lblLastNum, lblEqualSign, lblThirdNum, lblFourthNum, lblAnswer}),
                  [&] {
                      const Label& figures = lblFirstNum[1];
                      drop = figures.height() - 0.75;
                      for (int i = 1; i <= n; ++i) {
                          const Label& value = lblFourthNum[i];
                          const Label& letter = lblThirdNum[i];
                          // The letter is measured from GetLetter(i), not from its caption,
                          // because the captions are set only after the fitting. With figures 20
                          // high, a room of 2 and ink ending at 19, drop grows from 19.25 to 21.
                          drop = std::max({drop, textInk(value.caption(), value.font()).bottom() + room,
                                           textInk(GetLetter(i), letter.font()).bottom() + room});
                      }
                      // Distance from a row's top to where its ink begins, which the rule of the
                      // row above may use as well. With a pitch of 30, `below` 3 and room 2, a
                      // drop of up to 31 passes. A single row has nothing below it and always
                      // fits.
                      const double below = textInk(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabc"),
                                                   figures.font()).top();
                      return n < 2 || drop + room <= page.sngWrkSpcHeight / n + below;
                  });
    });
    // One question a row. A row's figures, its rule and the dots on the rule reach below
    // the row's top by `ink`; when that is more than the row pitch (a crowded page), the
    // rows close up so that the last row's ink still ends inside the question area.
    runStep("ArrangeQuestionGrid", [&] {
        const Single height = page.sngWrkSpcHeight;
        const int rows = std::max(n, 1);
        double ink = 0;
        if (const Label* figures = lblFirstNum.at(1)) {
            const Image* dot = imgDot1.at(1);
            ink = std::max(figures->height(), drop + (dot ? dot->height() / 2 : 0));
        }
        // Solves for the height at which the last row's top plus ink meets the real bottom. With
        // height 600, 20 rows and ink 49, the pitch of 30 is too small for the ink; 551 * 20 / 19
        // = 580 gives a pitch of 29, so the last row starts at 551 and ends at 600. A single row
        // is left out, which also avoids dividing by 0.
        if (rows > 1 && ink > height / rows)
            page.sngWrkSpcHeight = static_cast<Single>(std::max(0.0, (height - ink) * rows / (rows - 1)));
        ArrangeQuestionGrid();
        // The reduced height serves the grid alone; the page settings are shared, so the real
        // value goes back at once.
        page.sngWrkSpcHeight = height;
    });
    const Long answerColor = GetAnswerColor(App().OptionSettings.AnswerColor);
    // Measured before the shuffle, but still right after it, since the shuffle only exchanges
    // captions among the same labels.
    const double widest = GetMaxWidth(lblFourthNum, n);
    const double R = page.sngWrkSpcRight;
    const double L = page.sngWrkSpcLeft;
    const double W = page.sngWrkSpcWidth;
    // The questions' dots stand in one column, at 0.3 of the question area or, where a long
    // question reaches further, far enough right that every answer line still holds an
    // answer letter clear of its "=".
    double equalsRight = 0;
    double letterWidth = 0;
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            const Label* number = &lblNumber[i];
            Label* first = &lblFirstNum[i];
            Label* sign = &lblOperand[i];
            Label* second = &lblLastNum[i];
            Label* equals = &lblEqualSign[i];
            Label* letter = &lblThirdNum[i];
            const double y = number->top();
            // Each part starts from the right edge of the one before it, so this order of moves
            // has to stay.
            first->move(number->left() + number->width() / 2 + 9, y);
            sign->move(first->right() + 3, sign->caption() == QLatin1String(":") ? y - 0.75 : y);
            second->move(sign->right() + 3, y);
            equals->move(second->right() + 3, y);
            for (Label* l : {first, second, sign, equals})
                l->setVisible(true);
            letter->setCaption(GetLetter(i));
            equalsRight = std::max(equalsRight, equals->right());
            letterWidth = std::max(letterWidth, letter->width());
        });
    }
    // Needs the maxima over all rows, hence a second loop for the lines. With L = 36 and W = 540
    // the usual place is 198; an "=" ending at 190 and a letter 10 wide need 206.75, which wins.
    // The 3 on either side of the letter is the gap ShuffleAnswers leaves before the dot and the
    // gap after the line's start.
    const double dotX = std::max(L + 0.3 * W, equalsRight + 0.75 + 3 + letterWidth + 3);
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            Label* value = &lblFourthNum[i];
            Label* letter = &lblThirdNum[i];
            Line* aline = &ALine[i];
            Line* underline = &linLine[i];
            const double y = lblNumber[i].top();
            const double lineY = y + drop;
            aline->setPoints(lblEqualSign[i].right() + 0.75, lineY, dotX, lineY);
            aline->setVisible(true);
            value->setAlignment(Alignment::Right);
            value->move(R - value->width(), y);
            value->setVisible(true);
            // Every rule starts at the same x, so the right-hand dots form a column. The 18 beyond
            // the widest value makes room for the row letter, which stands 3 in from the start.
            underline->setPoints(R - widest - 18, lineY, R, lineY);
            underline->setVisible(true);
            letter->move(underline->x1() + 3, y);
            letter->setVisible(true);
        });
    }
    // Has to follow the loop above, because it takes the ends of the connecting lines from ALine
    // and linLine and the key letters from lblThirdNum.
    runStep("FinalLayout", [&] { ShuffleAnswers(answerColor); });
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            const Line* aline = &ALine[i];
            const Line* underline = &linLine[i];
            Image* dot1 = &imgDot1[i];
            Image* dot2 = &imgDot2[i];
            // The left dot begins where the answer line ends and the right dot ends where the rule
            // begins, both centred on their line. A connecting line, drawn between those same two
            // points, thus crosses both dots.
            dot1->move(aline->x2(), aline->y1() - dot1->height() / 2);
            dot2->move(underline->x1() - dot2->width(), underline->y1() - dot2->height() / 2);
            dot1->setVisible(true);
            dot2->setVisible(true);
        });
    }
    // The loop above made every row letter visible; this hides them again when only lines are
    // wanted.
    runStep("ApplyMatchingStyle", [&] { ApplyMatchingStyle(); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    picWorksheet()->setVisible(true);
}

void frmBasicOpsMatching::ShuffleAnswers(Long answerColor)
{
    const int n = WS().Page().intQuestions;
    ListBox* list = List1;
    list->clear();
    // The answers are copied first, as the loop below overwrites lblFourthNum while later
    // questions still need their values.
    QStringList answers;
    for (int i = 1; i <= n; ++i) {
        list->addItem(QString::number(i));
        answers << lblFourthNum[i].caption();
    }
    for (int i = 1; i <= n; ++i) {
        // Every row left is equally likely.
        const int c = list->listCount();
        const int k = DrawBelow(c);
        const int m = list->list(k).toInt();
        // Taking the row out means no row is used twice. For answers 7, 12, 5 and drawn rows 3, 1,
        // 2, the right column reads 12, 5, 7 and the keys are the letters of rows 3, 1 and 2.
        // Questions with equal answers still get separate rows.
        list->removeItem(k);
        lblFourthNum[m].setCaption(answers[i - 1]);
        Label& key = lblAnswer[i];
        const Line& aline = ALine[i];
        const Line& row = linLine[m];
        key.setCaption(lblThirdNum[m].caption());
        key.move(aline.x2() - key.width() - 3, lblNumber[i].top());
        key.setForeColor(answerColor);
        // Runs from question i to row m, its answer's row. Only the ends are set here; Answers
        // decides whether the line is shown.
        linHoriz[i].setPoints(aline.x2(), aline.y1(), row.x1(), row.y1());
    }
    // The value labels are right-aligned: each keeps its right edge at the work-space right.
    const double R = WS().Page().sngWrkSpcRight;
    for (int m = 1; m <= n; ++m) {
        Label& value = lblFourthNum[m];
        value.setLeft(R - value.width());
    }
    list->clear();
}

void frmBasicOpsMatching::ApplyMatchingStyle()
{
    const int n = WS().Page().intQuestions;
    // Option 0 gives letters only, option 1 lines only, and option 2 passes both tests.
    const bool letters = !optAnswers[1].value();
    const bool lines = !optAnswers[0].value();
    for (int i = 1; i <= n; ++i) {
        Element* key = lblAnswer.at(i);
        Element* line = linHoriz.at(i);
        Element* letter = lblThirdNum.at(i);
        if (!key || !line || !letter)
            continue;
        // The old tags go first, so that a part switched on by the previous option does not keep
        // its Status.
        key->setTag(QString());
        line->setTag(QString());
        if (letters)
            key->setTagValue(u"Status", QStringLiteral("On"));
        if (lines)
            line->setTagValue(u"Status", QStringLiteral("On"));
        letter->setVisible(letters);
    }
}

void frmBasicOpsMatching::Answers()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        for (Element* e : {static_cast<Element*>(linHoriz.at(i)), static_cast<Element*>(lblAnswer.at(i))}) {
            // Parts without the tag are left as they are, not hidden, so hiding them is up to
            // ClearAnswers.
            if (e && e->tagValue(u"Status") == QLatin1String("On"))
                e->setVisible(true);
        }
    }
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmBasicOpsMatching::ClearAnswers()
{
    // Hides lines and letters whatever their Status, so it also works after the option has
    // changed.
    ShowArrays({linHoriz, lblAnswer}, WS().Page().intQuestions, false);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

}  // namespace tv
