#pragma once
// The built-in word-problem templates of the Number Problems worksheet. Each template has
// an id (1000 to 1045), a list text showing the problem's shape, and a builder that draws
// its numbers and writes one question and its answer. The table is kept in the order the
// template list shows it, which is not the order of the ids.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace tv {

// The range a generation draws from: the two range boxes as whole numbers and whether the
// low end is negative. A range number runs from Low to High, both ends included
// (Low + floor((High - Low + 1) x r)); boxes the wrong way round give the numbers between
// them, both ends included too.
struct ProblemRange {
    qint64 low = 2;
    qint64 high = 10;
    bool lowNegative = false;
};

struct ProblemText {
    QString question;
    QString answer;
};

// The uniform draws in [0, 1) a template takes, in order. The program's source reseeds from
// the clock before each template; tests hand a fixed list.
using ProblemDraw = std::function<double()>;

struct ProblemTemplate {
    int id;
    QString listText;
    ProblemText (*build)(const ProblemRange& range, const ProblemDraw& r);
};

// The 46 templates, in list order.
const std::vector<ProblemTemplate>& NumberProblemTemplates();
// The template with that id, or nullptr.
const ProblemTemplate* FindProblemTemplate(int id);

// One problem of the template with that id from the program's random source (reseeded from
// the clock first); an unknown id gives empty texts.
ProblemText MakeNumberProblem(int id, const ProblemRange& range);
// The same with the caller's draws.
ProblemText MakeNumberProblem(int id, const ProblemRange& range, const ProblemDraw& r);

// The number of draws a search template makes at most before it keeps its last numbers.
inline constexpr int kProblemSearchDraws = 51;

}  // namespace tv
