#pragma once

#include "db/Params.h"

#include <QByteArray>
#include <QVariant>

namespace korva::db {

// Conversions between the server's text forms and the module's values.
class PgValue {
public:
    static constexpr unsigned int ByteaOid = 17;
    static constexpr unsigned int NumericTypeOid = 1700;

    // Field type of a result column of the given type OID.
    static DataType typeOfOid(unsigned int oid);
    // Reads a value in the server's text form (ISO dates, "." decimals).
    static QVariant decode(DataType type, const char* text, int length);

    // A parameter in the form it goes to the server.
    struct Wire {
        QByteArray bytes;
        bool null = true;
        bool binary = false; // a blob, sent as binary bytea
    };
    static Wire encode(const QVariant& value, DataType declared);
    // The same without a buffer per value (the update path encodes every
    // parameter of every changed row): the text is appended to out, whose
    // capacity the caller reuses, each ended by a NUL, except a QByteArray's,
    // which is not copied (direct points at the variant's own bytes, alive as
    // long as it is).
    struct WireRef {
        const char* direct = nullptr;
        qsizetype offset = 0; // into out, when not direct
        int length = 0;
        bool null = true;
        bool binary = false;
    };
    static WireRef encodeInto(const QVariant& value, DataType declared, QByteArray& out);

    // The shortest "."-decimal text that reads back as the same double.
    static QByteArray floatText(double v);
};

} // namespace korva::db
