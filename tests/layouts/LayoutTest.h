#pragma once

#include "print/CurrentPrinter.h"
#include "print/JobSink.h"
#include "support/Faturamento.h"
#include "support/TestDatabase.h"

#include <QString>

namespace korva::test {

// A layout test on company 1 with one configuration row of the given
// columns and values, every job going to the suite's sink.
class LayoutTest : public DbTest {
protected:
    LayoutTest(print::JobSink& sink, const char* colunas, const char* valores)
        : m_sink(sink), m_colunas(colunas), m_valores(valores)
    {
    }

    void SetUp() override
    {
        DbTest::SetUp();
        print::JobSink::setInstance(&m_sink);
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, %1) VALUES (1, %2)")
                 .arg(QLatin1String(m_colunas), QLatin1String(m_valores)));
    }

    void TearDown() override
    {
        print::JobSink::setInstance(nullptr);
        print::CurrentPrinter::reset();
        DbTest::TearDown();
    }

    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

private:
    print::JobSink& m_sink;
    const char* m_colunas;
    const char* m_valores;
};

} // namespace korva::test
