/*
 * Supplies a macro that expands to the whole main() of a test executable: platform setting,
 * application object, GoogleTest, with the test result as the exit code.
 */
#pragma once

// main() of test executables that run screens: a QApplication on the
// offscreen platform around GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

// The platform variable is set first because QApplication reads it while it is being constructed;
// the application object then outlives the test run.
#define KORVA_QT_TEST_MAIN()                                                                                   \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                             \
        QApplication app(argc, argv);                                                                        \
        ::testing::InitGoogleTest(&argc, argv);                                                              \
        return RUN_ALL_TESTS();                                                                              \
    }
