// Every type of the catalogue is made through its factory, as the main window makes it,
// and loads: its elements are bound when it is made (a misspelt name fails here), and no
// step of its new path fails.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "platform/controls/MessageBox.h"
#include "worksheets/operations/TemplateFiles.h"
#include "worksheets/WorksheetTypes.h"

namespace test_catalogue_types {

using namespace tv;

namespace {

class CatalogueType : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        previousSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
        // The list types read the lists the program ships.
        App().OptionSettings.ListItemsPath = QStringLiteral(TV_SOURCE_DIR "/assets/Lists/itemlist.txt");
        App().OptionSettings.ListNamesPath = QStringLiteral(TV_SOURCE_DIR "/assets/Lists/namelist.txt");
        // The template types read their lists from these files.
        for (TemplateKind kind : {TemplateKind::Operations, TemplateKind::Equations}) {
            const QString path = store.filePath(kind == TemplateKind::Operations ? QStringLiteral("ops.txt")
                                                                                 : QStringLiteral("eqs.txt"));
            WriteTemplateFile(path, {QStringLiteral("n+n")});
            TemplateOptionPath(kind) = path;
        }
        RegisterWorksheetTypes(catalogue);
    }
    void TearDown() override
    {
        setMsgBoxSink(previousSink);
        TemplateOptionPath(TemplateKind::Operations).clear();
        TemplateOptionPath(TemplateKind::Equations).clear();
        setSettingsFile(QString());
        App() = AppState{};
    }
    QTemporaryDir store;
    Catalogue catalogue;
    MsgBoxSink previousSink;
    QStringList messages;
};

std::string typeName(const ::testing::TestParamInfo<int>& info)
{
    return Catalogue::types()[static_cast<std::size_t>(info.param)].className.toStdString();
}

}  // namespace

TEST_P(CatalogueType, IsMadeAndLoads)
{
    const WorksheetTypeInfo& type = Catalogue::types()[static_cast<std::size_t>(GetParam())];
    ASSERT_TRUE(catalogue.hasFactory(type.className));
    std::unique_ptr<WorksheetForm> form;
    try {
        form.reset(catalogue.create(type));
    } catch (const ElementBindError& e) {
        FAIL() << e.what();
    }
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(&form->typeInfo(), &type);
    form->Form_Load();
    form->Form_Activate();
    EXPECT_TRUE(form->failedSteps().isEmpty()) << form->failedSteps().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(App().IsLoading);
    EXPECT_FALSE(App().IsSyncingControls);
}

INSTANTIATE_TEST_SUITE_P(EveryType, CatalogueType,
                         ::testing::Range(0, static_cast<int>(Catalogue::types().size())), typeName);

}  // namespace test_catalogue_types
