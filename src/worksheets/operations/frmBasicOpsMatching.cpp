#include "worksheets/operations/frmBasicOpsMatching.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {
double rightOf(const Element* e) { return e->left() + e->width(); }
}  // namespace

frmBasicOpsMatching::frmBasicOpsMatching(const WorksheetTypeInfo& type, QWidget* parent)
    : frmBasicOps(type, kMaxQuestions, parent)
{
    // The scratch list of the shuffle (empty between layouts).
    auto* list = host().add<ListBox>(QStringLiteral("List1"), fraTab(0));
    list->move(120, 6800, 600, 300);
    list->setVisible(false);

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
    host().get<OptionButton>(QStringLiteral("optAnswers"), 2)->setValue(true);
    for (int i = 0; i < 3; ++i) {
        host().get<OptionButton>(QStringLiteral("optAnswers"), i)->onClick = [this](OptionButton&) {
            if (App().IsLoading)
                return;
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
    SetTagValue(host().find(QStringLiteral("imgDot1"), 1), QStringLiteral("Print"), QStringLiteral("True"));
    SetTagValue(host().find(QStringLiteral("imgDot2"), 1), QStringLiteral("Print"), QStringLiteral("True"));
    SetTagValue(host().find(QStringLiteral("lblAnswer"), 1), QStringLiteral("AnswerColor"), QStringLiteral("True"));
    if (auto* values = host().get<Label>(QStringLiteral("lblFourthNum"), 1))
        values->setAlignment(Alignment::Right);
    LoadArrays(questionArrays(), kMaxQuestions);
}

void frmBasicOpsMatching::ClearControls()
{
    ShowArrays(questionArrays(), kMaxQuestions, false);
    for (int i = 1; i <= kMaxQuestions; ++i) {
        for (const char* name : {"lblNumber", "lblOperand", "lblAnswer", "linHoriz"}) {
            if (Element* e = host().find(QString::fromLatin1(name), i))
                e->setTag(QString());
        }
    }
}

void frmBasicOpsMatching::Questions()
{
    ClearAnswers();
    DrawQuestions(true);
    ComputeAnswers();
}

void frmBasicOpsMatching::RestoreLayout()
{
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    // The columns, letters, lines and dots stand as the file keeps them.
    runStep("SetupQuestionNumbers", [&] {
        auto& page = WS().Page();
        picWorksheet()->cls();
        SetupQuestionNumbers(host(), picWorksheet(), QStringLiteral("lblNumber"), page.intQuestions,
                             page.intQuestionsPerRow, page.intNumbering, WS().Font().lngColor);
    });
}

void frmBasicOpsMatching::FinalLayout()
{
    auto& page = WS().Page();
    const int n = page.intQuestions;
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    // One question a row. A row's figures, its rule and the dots on the rule reach below
    // the row's top by `ink`; when that is more than the row pitch (a crowded page), the
    // rows close up so that the last row's ink still ends inside the question area.
    runStep("ArrangeQuestionGrid", [&] {
        const Single height = page.sngWrkSpcHeight;
        const int rows = std::max(n, 1);
        double ink = 0;
        if (const Label* figures = host().get<Label>(QStringLiteral("lblFirstNum"), 1)) {
            const Image* dot = host().get<Image>(QStringLiteral("imgDot1"), 1);
            ink = std::max(figures->height(), figures->height() - 0.75 + (dot ? dot->height() / 2 : 0));
        }
        if (rows > 1 && ink > height / rows)
            page.sngWrkSpcHeight = static_cast<Single>(std::max(0.0, (height - ink) * rows / (rows - 1)));
        ArrangeQuestionGrid();
        page.sngWrkSpcHeight = height;
    });
    const Long answerColor = GetAnswerColor(App().OptionSettings.AnswerColor);
    const double widest = GetMaxWidth(host(), QStringLiteral("lblFourthNum"), n);
    const double R = page.sngWrkSpcRight;
    const double L = page.sngWrkSpcLeft;
    const double W = page.sngWrkSpcWidth;
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            auto label = [&](const char* name) { return host().get<Label>(QString::fromLatin1(name), i); };
            const Label* number = label("lblNumber");
            Label* first = label("lblFirstNum");
            Label* sign = label("lblOperand");
            Label* second = label("lblLastNum");
            Label* equals = label("lblEqualSign");
            Label* value = label("lblFourthNum");
            Label* letter = label("lblThirdNum");
            auto* aline = host().get<Line>(QStringLiteral("ALine"), i);
            auto* underline = host().get<Line>(QStringLiteral("linLine"), i);
            const double y = number->top();
            first->move(number->left() + number->width() / 2 + 9, y);
            sign->move(rightOf(first) + 3, sign->caption() == QLatin1String(":") ? y - 0.75 : y);
            second->move(rightOf(sign) + 3, y);
            equals->move(rightOf(second) + 3, y);
            const double lineY = first->top() + first->height() - 0.75;
            aline->setPoints(rightOf(equals) + 0.75, lineY, L + 0.3 * W, lineY);
            aline->setVisible(true);
            for (Label* l : {first, second, sign, equals})
                l->setVisible(true);
            value->setAlignment(Alignment::Right);
            value->move(R - value->width(), y);
            value->setVisible(true);
            underline->setPoints(R - widest - 18, lineY, R, lineY);
            underline->setVisible(true);
            letter->setCaption(GetLetter(i));
            letter->move(underline->x1() + 3, y);
            letter->setVisible(true);
        });
    }
    runStep("FinalLayout", [&] { ShuffleAnswers(answerColor); });
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            const Line* aline = host().get<Line>(QStringLiteral("ALine"), i);
            const Line* underline = host().get<Line>(QStringLiteral("linLine"), i);
            auto* dot1 = host().get<Image>(QStringLiteral("imgDot1"), i);
            auto* dot2 = host().get<Image>(QStringLiteral("imgDot2"), i);
            dot1->move(aline->x2(), aline->y1() - dot1->height() / 2);
            dot2->move(underline->x1() - dot2->width(), underline->y1() - dot2->height() / 2);
            dot1->setVisible(true);
            dot2->setVisible(true);
        });
    }
    runStep("ApplyMatchingStyle", [&] { ApplyMatchingStyle(); });
    picWorksheet()->setVisible(true);
}

void frmBasicOpsMatching::ShuffleAnswers(Long answerColor)
{
    const int n = WS().Page().intQuestions;
    auto* list = host().get<ListBox>(QStringLiteral("List1"));
    list->clear();
    QStringList answers;
    for (int i = 1; i <= n; ++i) {
        list->addItem(QString::number(i));
        answers << host().get<Label>(QStringLiteral("lblFourthNum"), i)->caption();
    }
    for (int i = 1; i <= n; ++i) {
        // Every row left is equally likely.
        const int c = list->listCount();
        const int k = std::min(c - 1, static_cast<int>(std::floor(c * static_cast<double>(rng().next()))));
        const int m = list->list(k).toInt();
        list->removeItem(k);
        host().get<Label>(QStringLiteral("lblFourthNum"), m)->setCaption(answers[i - 1]);
        auto* key = host().get<Label>(QStringLiteral("lblAnswer"), i);
        const Line* aline = host().get<Line>(QStringLiteral("ALine"), i);
        const Line* row = host().get<Line>(QStringLiteral("linLine"), m);
        key->setCaption(host().get<Label>(QStringLiteral("lblThirdNum"), m)->caption());
        key->move(aline->x2() - key->width() - 3, host().get<Label>(QStringLiteral("lblNumber"), i)->top());
        key->setForeColor(answerColor);
        host().get<Line>(QStringLiteral("linHoriz"), i)->setPoints(aline->x2(), aline->y1(), row->x1(), row->y1());
    }
    // The value labels are right-aligned: each keeps its right edge at the work-space right.
    const double R = WS().Page().sngWrkSpcRight;
    for (int m = 1; m <= n; ++m) {
        auto* value = host().get<Label>(QStringLiteral("lblFourthNum"), m);
        value->setLeft(R - value->width());
    }
    list->clear();
}

void frmBasicOpsMatching::ApplyMatchingStyle()
{
    const int n = WS().Page().intQuestions;
    const bool letters = !IsSelected(QStringLiteral("optAnswers"), 1);
    const bool lines = !IsSelected(QStringLiteral("optAnswers"), 0);
    for (int i = 1; i <= n; ++i) {
        Element* key = host().find(QStringLiteral("lblAnswer"), i);
        Element* line = host().find(QStringLiteral("linHoriz"), i);
        Element* letter = host().find(QStringLiteral("lblThirdNum"), i);
        if (!key || !line || !letter)
            continue;
        key->setTag(QString());
        line->setTag(QString());
        if (letters)
            SetTagValue(*key, QStringLiteral("Status"), QStringLiteral("On"));
        if (lines)
            SetTagValue(*line, QStringLiteral("Status"), QStringLiteral("On"));
        letter->setVisible(letters);
    }
}

void frmBasicOpsMatching::Answers()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        for (const char* name : {"linHoriz", "lblAnswer"}) {
            if (Element* e = host().find(QString::fromLatin1(name), i);
                e && GetTagValue(*e, QStringLiteral("Status")) == QLatin1String("On"))
                e->setVisible(true);
        }
    }
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmBasicOpsMatching::ClearAnswers()
{
    ShowArrays({QStringLiteral("linHoriz"), QStringLiteral("lblAnswer")}, WS().Page().intQuestions, false);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

}  // namespace tv
