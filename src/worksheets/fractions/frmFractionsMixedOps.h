#pragma once
// The "Mixed Operations with Fractions" worksheet window: a count for each of the four
// operations (Addition, Subtraction, Multiplication, Division); the page holds their sum,
// at most 50 questions, shuffled or grouped by operation, each on one line: term,
// operator, term, "=". Differences are never below 0; term 3 is the answer.

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class frmFractionsMixedOps : public FractionForm {
public:
    explicit frmFractionsMixedOps(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    static constexpr int kMostQuestions = 50;

    // A sum of counts above 50 shows a message and leaves the page and its question count
    // as they were.
    void Generate() override;
    int leastQuestions() const override { return 0; }

    // The four counts as the boxes hold them.
    std::array<int, 4> Counts() const;

protected:
    Operation OperationOf(int format) const override;
    void ReadQuestionCount() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest question of each operation the page has.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;

private:
    CheckBox* chkOptions = nullptr;
    ElementArray<TextBox> txtNumQuestions;
};

}  // namespace tv
