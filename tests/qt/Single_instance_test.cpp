#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "Offscreen_app.h"
#include "qt/Single_instance.h"

TEST(SingleInstanceTest, ALaterStartAsksTheFirstForItsWindowAndEnds)
{
    OffscreenApp();
    const QString name = QStringLiteral("kestrovale-test-%1").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<SingleInstance>(name);
    int raised = 0;
    first->SetRaiseHandler([&] { ++raised; });
    ASSERT_TRUE(first->Claim());

    SingleInstance second(name);
    EXPECT_FALSE(second.Claim());
    ASSERT_TRUE(ProcessEventsUntil([&] { return raised == 1; }));

    // Once the first has ended, the next start runs.
    first.reset();
    SingleInstance third(name);
    EXPECT_TRUE(third.Claim());
}
