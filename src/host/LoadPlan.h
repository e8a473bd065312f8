#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace korva::host {

// The files of one kind in db/plan ("module", "host" or "demo"), in the
// plan's order, as absolute paths. The plan is the only order: scripts/dbload
// reads it too. Throws when the plan or a file it names cannot be read.
inline QStringList loadPlanFiles(const QString& dbFolder, QStringView kind)
{
    QFile plan(dbFolder + QStringLiteral("/plan"));
    if (!plan.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + plan.fileName().toStdString());
    QStringList files;
    int number = 0;
    while (!plan.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(plan.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 2 || (fields[0] != u"module" && fields[0] != u"host" && fields[0] != u"demo"))
            throw std::runtime_error("db/plan line " + std::to_string(number) + " is not \"KIND PATH\"");
        if (fields[0] != kind)
            continue;
        const QString path = dbFolder + u'/' + fields[1];
        if (!QFileInfo(path).isFile())
            throw std::runtime_error("db/plan line " + std::to_string(number) + ": no file " + path.toStdString());
        files << path;
    }
    return files;
}

} // namespace korva::host
