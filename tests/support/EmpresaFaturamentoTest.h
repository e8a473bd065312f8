#pragma once

#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <memory>

namespace korva::test {

// A test of the invoicing routines in a company of its own (300 + its number)
// with keys of its own, so that the numbers and rows of one test never meet
// another's in the suite's database.
class EmpresaFaturamentoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        static int n = 0;
        ++n;
        m_empresa = 300 + n;
        m_cenario = std::make_unique<CenarioFaturamento>(session(), 700000.0 + n * 10000.0);
        c().empresa(m_empresa);
    }

    CenarioFaturamento& c() { return *m_cenario; }

    std::unique_ptr<CenarioFaturamento> m_cenario;
    double m_empresa = 0;
};

} // namespace korva::test
