/*
 * Checks SingleInstance. The first instance that claims a name keeps it, and a later claim of the
 * same name fails and makes the first instance's raise handler run. Destroying the first instance
 * frees the name. NameForFolder turns a program folder into a name, so spellings of one folder
 * give one name and different folders can both claim.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <memory>

#include "Offscreen_app.h"
#include "qt/Single_instance.h"
#include "support/Temp_dir.h"

TEST(SingleInstanceTest, ALaterStartAsksTheFirstForItsWindowAndEnds)
{
    OffscreenApp();
    // The process id keeps the name from clashing with other test runs on the same machine.
    const QString name = QStringLiteral("kestrovale-test-%1").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<SingleInstance>(name);
    int raised = 0;
    first->SetRaiseHandler([&] { ++raised; });
    ASSERT_TRUE(first->Claim());

    SingleInstance second(name);
    EXPECT_FALSE(second.Claim());
    // The raise request reaches the first instance through the event loop, so the test spins
    // events until the handler has counted it.
    ASSERT_TRUE(ProcessEventsUntil([&] { return raised == 1; }));

    // Once the first has ended, the next start runs.
    first.reset();
    SingleInstance third(name);
    EXPECT_TRUE(third.Claim());
}

TEST(SingleInstanceTest, TheNameFollowsTheProgramFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "a" / "b");
    std::filesystem::create_directory_symlink(dir.Path() / "a", dir.Path() / "link");
    const QString a = QString::fromStdString(dir.File("a"));
    const QString name = SingleInstance::NameForFolder(a);
    // A trailing slash, a ".." step and a symlink all lead to the same folder and must give the
    // same name. The subfolder b must not.
    EXPECT_EQ(SingleInstance::NameForFolder(a + QStringLiteral("/")), name);
    EXPECT_EQ(SingleInstance::NameForFolder(QString::fromStdString(dir.File("a/b/.."))), name);
    EXPECT_EQ(SingleInstance::NameForFolder(QString::fromStdString(dir.File("link"))), name);
    EXPECT_NE(SingleInstance::NameForFolder(QString::fromStdString(dir.File("a/b"))), name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Kestrovale.morvane-")));

    // Two program folders run side by side.
    OffscreenApp();
    SingleInstance first(name);
    SingleInstance other(SingleInstance::NameForFolder(QString::fromStdString(dir.File("a/b"))));
    EXPECT_TRUE(first.Claim());
    EXPECT_TRUE(other.Claim());
}
