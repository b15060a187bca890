/*
 * Exercises the element host and the typed arrays bound to it, using two minimal element kinds
 * that differ in type and in what their clones carry. A template is placed at an index, further
 * elements are loaded from it by name and index, and later unloaded. Bindings check name and kind
 * when they are made, then follow the host's changes.
 */
#include <gtest/gtest.h>

#include "lib/runtime/VbError.h"
#include "platform/page/Element.h"

namespace {
class Dummy : public tv::Element {
public:
    QString typeName() const override { return QStringLiteral("Dummy"); }
    std::unique_ptr<tv::Element> cloneForLoad() const override
    {
        auto d = std::make_unique<Dummy>();
        // Only the payload is copied here, so the tag and size that the first test expects on a
        // loaded element have to come from the host's load, not from this clone.
        d->payload = payload;
        return d;
    }
    QString payload;
};
}  // namespace

TEST(ElementHost, LoadCopiesTemplateHiddenAndKeepsCreationOrder)
{
    tv::ElementHost host;
    auto* page = host.add<Dummy>("picWorksheet", nullptr);
    auto* t = host.addAt<Dummy>("lblAnswer", 1, page);
    t->payload = "0";
    t->setTag("|ANSWERCOLOR=True");
    // The third argument is the width: the loaded element is expected to report 7.
    t->move(5, 6, 7, 8);

    auto* e3 = dynamic_cast<Dummy*>(host.load("lblAnswer", 3));
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->payload, "0");
    EXPECT_EQ(e3->tag(), "|ANSWERCOLOR=True");
    EXPECT_FALSE(e3->visible());
    EXPECT_EQ(e3->container(), page);
    EXPECT_EQ(e3->index(), 3);
    EXPECT_EQ(e3->width(), 7);
    // Loading an existing index changes nothing.
    e3->payload = "changed";
    EXPECT_EQ(host.load("lblAnswer", 3), e3);
    EXPECT_EQ(e3->payload, "changed");

    EXPECT_EQ(host.lbound("lblAnswer"), 1);
    EXPECT_EQ(host.ubound("lblAnswer"), 3);
    EXPECT_EQ(host.loadedIndexes("lblAnswer"), (std::vector<int>{1, 3}));
    EXPECT_EQ(host.find("LBLANSWER", 1), t);  // names match case-insensitively
    // Page, template and loaded element make three. The assertion stops the test before the index
    // below could run past the end.
    ASSERT_EQ(host.elements().size(), 3u);
    EXPECT_EQ(host.elements()[2], e3);
    EXPECT_EQ(host.load("nothing", 2), nullptr);

    host.unload("lblAnswer", 3);
    EXPECT_FALSE(host.isLoaded("lblAnswer", 3));
    host.unload("lblAnswer", 1);  // the template stays
    EXPECT_TRUE(host.isLoaded("lblAnswer", 1));
}

TEST(ElementHost, SingleElementsAreNotArrays)
{
    tv::ElementHost host;
    host.add<Dummy>("lblSpacer", nullptr);
    // The element was added without an index, so there is no array to extend and load returns
    // nullptr instead of creating element 2.
    EXPECT_EQ(host.load("lblSpacer", 2), nullptr);
    EXPECT_FALSE(host.find("lblSpacer")->inArray());
}

namespace {
class Other : public tv::Element {
public:
    QString typeName() const override { return QStringLiteral("Other"); }
    std::unique_ptr<tv::Element> cloneForLoad() const override { return std::make_unique<Other>(); }
};
}  // namespace

TEST(ElementBinding, AMisspeltNameOrAnotherKindFailsWhenBound)
{
    tv::ElementHost host;
    host.addAt<Dummy>("lblAnswer", 1, nullptr);
    host.add<Other>("fraOptions", nullptr);
    // Two letters are swapped on purpose, so no element has this name.
    EXPECT_THROW(host.array<Dummy>("lblAnwser"), tv::ElementBindError);
    EXPECT_THROW(host.array<Other>("lblAnswer"), tv::ElementBindError);
    EXPECT_THROW(host.element<Dummy>("fraOptions"), tv::ElementBindError);
    // The kind is right, but only index 1 exists, so binding to index 2 fails too.
    EXPECT_THROW(host.element<Dummy>("lblAnswer", 2), tv::ElementBindError);
    EXPECT_NO_THROW(host.element<Other>("FRAOPTIONS"));
    // One name holds one kind.
    EXPECT_THROW(host.addAt<Other>("lblAnswer", 2, nullptr), tv::ElementBindError);
}

TEST(ElementBinding, ABoundArraySeesLoadsAndUnloadsWithoutLookingUpAgain)
{
    tv::ElementHost host;
    host.addAt<Dummy>("lblAnswer", 1, nullptr)->payload = "template";
    // Bound while only element 1 exists. Everything loaded below must show through this same
    // object.
    const tv::ElementArray<Dummy> answers = host.array<Dummy>("lblAnswer");
    EXPECT_EQ(answers.name(), "lblAnswer");
    EXPECT_EQ(answers.at(2), nullptr);
    host.load("lblAnswer", 2);
    ASSERT_NE(answers.at(2), nullptr);
    EXPECT_EQ(answers[2].payload, "template");
    // Loading through the array gives a reference, and its address must be the very element the
    // host finds.
    Dummy* third = &answers.load(3);
    EXPECT_EQ(third, host.find("lblAnswer", 3));
    EXPECT_EQ(answers.loadedIndexes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(answers.ubound(), 3);
    answers.unload(3);
    answers.unload(1);  // the template stays
    EXPECT_EQ(answers.loadedIndexes(), (std::vector<int>{1, 2}));
    // Element 9 is not loaded: error 9 naming it.
    try {
        // Unlike at(), which gives nullptr for a missing index, the subscript throws.
        answers[9];
        FAIL() << "no error for an element that is not loaded";
    } catch (const tv::VbError& e) {
        EXPECT_EQ(e.number, tv::vbErrSubscript);
        EXPECT_TRUE(e.description.contains("lblAnswer(9)")) << e.description.toStdString();
    }
    // An array bound to nothing answers nullptr and fails on [].
    const tv::ElementArray<Dummy> none;
    EXPECT_EQ(none.at(1), nullptr);
    EXPECT_THROW(none[1], tv::VbError);
    // An array of a derived kind serves as one of elements.
    const tv::ElementArray<> any = answers;
    EXPECT_EQ(any.at(2), answers.at(2));
}
