// The walk's screen: the offscreen platform with one screen of 1366x768, the
// smallest a user of the module has.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("tela.json"));
    QFile f(config);
    if (!folder.isValid() || !f.open(QIODevice::WriteOnly))
        return 2;
    f.write(R"({"windowFrameMargins": false, "screens": [{"name": "tela", "x": 0, "y": 0,
        "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
