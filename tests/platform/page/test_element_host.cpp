#include <gtest/gtest.h>

#include "platform/page/Element.h"

namespace {
class Dummy : public tv::Element {
public:
    QString typeName() const override { return QStringLiteral("Dummy"); }
    std::unique_ptr<tv::Element> cloneForLoad() const override
    {
        auto d = std::make_unique<Dummy>();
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
    EXPECT_EQ(host.load("lblSpacer", 2), nullptr);
    EXPECT_FALSE(host.find("lblSpacer")->inArray());
}
