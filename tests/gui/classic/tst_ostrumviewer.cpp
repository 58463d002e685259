// The classic program's climate commands and output viewer: the climate file by its bare name in
// the working folder, and the viewer's size, font, dialogs and quiet closing.
#include <QAction>
#include <QPlainTextEdit>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "classic/core/OstrumRules.h"
#include "classic/gui/OstrumMainWindowEdition.h"
#include "core/engine/Session.h"
#include "gui/app/MainWindow.h"
#include "gui/results/TextViewerWindow.h"
#include "support/Named.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

// ostrum started in a fresh working folder; the constant test climate is copied in on request.
struct App {
    App() {
        s.State.InputFolder = dir.Path().string() + "/";
        form = std::make_unique<MainWindow>(s, prompts, classic::OstrumMainWindowEdition());
    }
    void AddClimate(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", folder / "CANADA.CLI");
    }

    TempDir dir;
    Session s{OstrumRules()};
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;
};

} // namespace

class TestOstrumViewer : public QObject {
    Q_OBJECT
private slots:
    void missingClimateFile_data();
    void missingClimateFile();
    void climateInTheWorkingFolder();
    void climateChoiceByBareName();
    void viewerLook();
    void viewCommandsSetNoFilter();
    void closingDropsChangesQuietly();
};

void TestOstrumViewer::missingClimateFile_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("validate") << "Validate1";
    QTest::newRow("view") << "Viewclimatefile1";
}

void TestOstrumViewer::missingClimateFile() {
    QFETCH(QString, command);
    App app;
    // A climate file in a folder that is not the working folder is not looked at.
    app.AddClimate(app.dir.Path() / "elsewhere");
    app.form->findChild<QAction*>(command)->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>{"Climate file CANADA.CLI does not exist!"});
    QCOMPARE(app.prompts.Messages[0].Kind, MsgKind::Information);
    QVERIFY(!Named<TextViewerWindow>(app.form.get(), "OutPutForm")->isVisible());
}

void TestOstrumViewer::climateInTheWorkingFolder() {
    App app;
    app.AddClimate(app.dir.Path());
    QVERIFY(Item(*app.form, "Validate1")->isEnabled());
    Item(*app.form, "Validate1")->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>{"Number of samples : 3 (Max=8761)"});

    Item(*app.form, "Viewclimatefile1")->trigger();
    TextViewerWindow& viewer = *Named<TextViewerWindow>(app.form.get(), "OutPutForm");
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.Editor1->toPlainText().startsWith(QStringLiteral("3 Constant test climate")));
    // Viewing sets neither the dialogs' default extension nor their filter entry.
    QCOMPARE(viewer.OpenDialogOptions().DefaultExtension, std::string("out"));
    QCOMPARE(viewer.OpenDialogOptions().SelectedFilter, 1);
    QCOMPARE(viewer.SaveDialogOptions().DefaultExtension, std::string("out"));
}

void TestOstrumViewer::climateChoiceByBareName() {
    App app;
    app.AddClimate(app.dir.Path());
    Item(*app.form, "Viewclimatefile1")->trigger();
    QVERIFY(Named<TextViewerWindow>(app.form.get(), "OutPutForm")->isVisible());
    const auto other = app.dir.Path() / "sub" / "north.cli";
    std::filesystem::create_directories(other.parent_path());
    app.prompts.Files.push_back(other.string());
    Item(*app.form, "Climatefile1")->trigger();
    // The dialog starts at the bare name; the choice keeps the upper-cased name without folder.
    QCOMPARE(app.prompts.Dialogs.at(0).FileName, std::string("CANADA.CLI"));
    QCOMPARE(app.s.Input.ClimateFileName, std::string("NORTH.CLI"));
    QCOMPARE(Item(*app.form, "Climatefile1")->text(),
             QStringLiteral("Change climate file name - [NORTH.CLI]"));
    QVERIFY(!app.s.State.DataSaved);
    // No window is hidden after the choice.
    QVERIFY(Named<TextViewerWindow>(app.form.get(), "OutPutForm")->isVisible());
}

void TestOstrumViewer::viewerLook() {
    App app;
    const TextViewerWindow& viewer = *Named<TextViewerWindow>(app.form.get(), "OutPutForm");
    QCOMPARE(viewer.size(), QSize(467, 305));
    QCOMPARE(viewer.Editor1->font().family(), QStringLiteral("Courier"));
    QCOMPARE(viewer.Editor1->font().pointSize(), 10);
    QCOMPARE(viewer.Editor1->palette().color(QPalette::Text), QColor(0, 0, 128));

    const FileDialogOptions& open = viewer.OpenDialogOptions();
    QCOMPARE(open.Title, std::string("Open output file"));
    QCOMPARE(open.DefaultExtension, std::string("out"));
    const Filters five = {{"*.MOI", "*.MOI"}, {"*.TEM", "*.TEM"}, {"*.TE2", "*.TE2"},
                          {"*.RH", "*.RH"},   {"*.BND", "*.BND"}, {"*.*", "*.*"}};
    QVERIFY(open.Filters == five);
    const FileDialogOptions& save = viewer.SaveDialogOptions();
    QVERIFY(save.Save);
    QCOMPARE(save.Title, std::string("Save output file"));
    QCOMPARE(save.DefaultExtension, std::string("out"));
    QVERIFY(save.Filters.empty());
    QVERIFY(!save.OverwritePrompt);
}

void TestOstrumViewer::viewCommandsSetNoFilter() {
    App app;
    app.dir.Write("DEFAULT.RH", "RH file\r\n");
    QVERIFY(Item(*app.form, "ViewRHfileRH1")->isEnabled());
    Item(*app.form, "ViewRHfileRH1")->trigger();
    TextViewerWindow& viewer = *Named<TextViewerWindow>(app.form.get(), "OutPutForm");
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.Editor1->toPlainText(), QStringLiteral("RH file\n"));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("DEFAULT.RH"));
    QCOMPARE(viewer.OpenDialogOptions().SelectedFilter, 1);
    QCOMPARE(viewer.OpenDialogOptions().DefaultExtension, std::string("out"));
    QCOMPARE(viewer.SaveDialogOptions().DefaultExtension, std::string("out"));
    QVERIFY(app.prompts.Messages.empty());
}

void TestOstrumViewer::closingDropsChangesQuietly() {
    App app;
    app.dir.Write("DEFAULT.MOI", "moisture\r\n");
    Item(*app.form, "Viewmoisturefile1")->trigger();
    TextViewerWindow& viewer = *Named<TextViewerWindow>(app.form.get(), "OutPutForm");
    viewer.setEditable(true);
    viewer.Editor1->appendPlainText(QStringLiteral("changed"));
    QVERIFY(viewer.TextChanged());
    QVERIFY(viewer.close());
    QVERIFY(!viewer.isVisible());
    QVERIFY(!viewer.TextChanged());
    QVERIFY(app.prompts.Messages.empty());
    QVERIFY(app.prompts.Dialogs.empty());
}

QTEST_MAIN(TestOstrumViewer)
#include "tst_ostrumviewer.moc"
