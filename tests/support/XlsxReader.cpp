/*
 * Reads an XLSX workbook in one pass inside the constructor, so the accessors afterwards answer
 * from memory. Parts of the zip are unpacked whole into byte arrays; the shared strings and style
 * formats are turned into lists first, because the sheet's cells refer to them by position. The
 * sheet XML is then streamed once, filling column widths, the row count and the cells keyed by
 * reference. A file that does not open as a zip, or has no first sheet, throws; other absent parts
 * leave their values empty.
 */
#include "support/XlsxReader.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace korva::test {

namespace {

// Closes the archive also when the constructor throws after opening it; unique_ptr skips the call
// for a null handle.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_close(z); }
};

// A missing entry, one that does not open and a failed read give an empty array, so callers cannot
// tell these from an empty entry.
QByteArray entry(zip_t* z, const char* name)
{
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) != 0)
        return {};
    zip_file_t* f = zip_fopen(z, name, 0);
    if (!f)
        return {};
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    // zip_fread answers -1 on error; the uninitialized buffer is cut to the bytes really read.
    data.resize(n < 0 ? 0 : qsizetype(n));
    return data;
}

// Cells point here by index, so an empty si is appended too. Text in several runs is joined: "ab"
// and "cd" inside one si become "abcd".
QStringList sharedStrings(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inSi = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si") {
            inSi = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == u"t" && inSi) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"si") {
            inSi = false;
            out.append(current);
        }
    }
    return out;
}

// The format code of each cell style (cellXfs order).
QStringList styleFormats(const QByteArray& xml)
{
    // Excel's built-in formats are not written out.
    QHash<int, QString> codes{{1, QStringLiteral("0")},          {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")},      {4, QStringLiteral("#,##0.00")},
                              {14, QStringLiteral("mm-dd-yy")},  {22, QStringLiteral("m/d/yy h:mm")}};
    QStringList out;
    QXmlStreamReader r(xml);
    // Elements named xf also stand in cellStyleXfs; counting those would shift the indexes the
    // cells use.
    bool inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"numFmt")
            codes[r.attributes().value(QLatin1String("numFmtId")).toInt()] = r.attributes().value(QLatin1String("formatCode")).toString();
        else if (r.isStartElement() && r.name() == u"cellXfs")
            inXfs = true;
        else if (r.isEndElement() && r.name() == u"cellXfs")
            inXfs = false;
        else if (inXfs && r.isStartElement() && r.name() == u"xf")
            out.append(codes.value(r.attributes().value(QLatin1String("numFmtId")).toInt()));
    }
    // An id without a known code, such as 0 (General), yields an empty string but keeps its place.
    return out;
}

} // namespace

XlsxReader::XlsxReader(const QString& fileName)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> z(zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error));
    if (!z)
        throw std::runtime_error("not a zip file: " + fileName.toStdString());
    const QByteArray sheet = entry(z.get(), "xl/worksheets/sheet1.xml");
    if (sheet.isEmpty())
        throw std::runtime_error("no first sheet in " + fileName.toStdString());
    const QStringList strings = sharedStrings(entry(z.get(), "xl/sharedStrings.xml"));
    const QStringList formats = styleFormats(entry(z.get(), "xl/styles.xml"));

    QXmlStreamReader book(entry(z.get(), "xl/workbook.xml"));
    while (!book.atEnd() && m_sheetName.isEmpty()) {
        book.readNext();
        if (book.isStartElement() && book.name() == u"sheet")
            m_sheetName = book.attributes().value(QLatin1String("name")).toString();
    }

    QXmlStreamReader r(sheet);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"col") {
            const auto a = r.attributes();
            // The file counts columns from 1 and gives ranges: min 2, max 4 fills keys 1, 2 and 3.
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                m_widths.insert(c - 1, a.value(QLatin1String("width")).toDouble());
        }
        // The highest row number, not a count: rows 1 and 7 alone give 7.
        if (r.isStartElement() && r.name() == u"row")
            m_rows = qMax(m_rows, r.attributes().value(QLatin1String("r")).toInt());
        if (!r.isStartElement() || r.name() != u"c")
            continue;
        const QString ref = r.attributes().value(QLatin1String("r")).toString();
        const QString t = r.attributes().value(QLatin1String("t")).toString();
        const int style = r.attributes().value(QLatin1String("s")).toInt();
        QString v;
        // Runs to the cell's end tag, passing over other children such as a formula; atEnd stops
        // it on broken XML.
        while (!(r.isEndElement() && r.name() == u"c") && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t"))
                v = r.readElementText();
        }
        Cell c;
        c.numberFormat = formats.value(style);
        if (t == u"s") {
            c.type = Type::String;
            // Here v is an index from 0: "3" takes the fourth shared string, and one out of range
            // gives an empty string.
            c.value = strings.value(v.toInt());
        } else if (t == u"b") {
            c.type = Type::Boolean;
            c.value = v == u"1";
        } else if (t == u"str" || t == u"inlineStr") {
            c.type = Type::String;
            c.value = v;
        } else {
            // A cell holding just a style has no v and is stored as the number 0.
            c.type = Type::Number;
            c.value = v.toDouble();
        }
        m_cells.insert(ref, c);
    }
}

} // namespace korva::test
